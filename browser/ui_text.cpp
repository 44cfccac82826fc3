/*
 * Turns byte strings into QString, as UTF-8 for language texts and as Latin-1 for what devices
 * report.
 */
#include "browser/ui_text.h"

#include <cstring>

#include "shell/language.h"

namespace browser {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString LangQ(std::string_view key) {
  return FromUtf8(shell::LangText(key));
}

QString DeviceText(const char* text) {
  // The text must end with a NUL, as strlen finds its length.
  return QString::fromLatin1(text, static_cast<qsizetype>(std::strlen(text)));
}

}  // namespace browser
