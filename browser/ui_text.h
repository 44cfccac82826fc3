// Texts of the language file and of devices as window texts.
#pragma once

#include <QString>
#include <string_view>

namespace browser {

// The text of a language key (the files are UTF-8).
QString LangQ(std::string_view key);
QString FromUtf8(std::string_view text);
// A text a device reported (bytes of ASCII, taken one character each).
QString DeviceText(const char* text);

}  // namespace browser
