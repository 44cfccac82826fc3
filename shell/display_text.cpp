/*
 * Converts between 8-bit texts and QString. DisplayText goes through the bytes from the left,
 * takes ASCII directly, tries DecodeSequence on the others and falls back to Latin-1 for a byte
 * that starts no valid sequence. LangDisplayText applies this to a language text.
 */
#include "shell/display_text.h"

#include "shell/language.h"

namespace shell {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The code point of the valid UTF-8 sequence at bytes[i] and its length; 0 when none starts
// there.
int DecodeSequence(std::string_view bytes, size_t i, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  int length = 0;
  char32_t minimum = 0;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    minimum = 0x10000;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) return 0;
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(bytes[i + k]);
    if (!IsContinuation(next)) return 0;
    // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // The lead byte alone does not settle the range: E0 80 80 decodes to 0, below 0x800, and F4 90
  // 80 80 to 0x110000.
  if (codePoint < minimum || codePoint > 0x10FFFF) return 0;
  if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
  return length;
}

}  // namespace

QString DisplayText(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  size_t i = 0;
  while (i < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    char32_t codePoint = 0;
    if (byte < 0x80) {
      text += QChar(byte);
      ++i;
    } else if (const int length = DecodeSequence(bytes, i, codePoint); length > 0) {
      // fromUcs4 makes a surrogate pair of a code point above U+FFFF, which one QChar cannot hold.
      text += QString::fromUcs4(&codePoint, 1);
      i += length;
    } else {
      text += QChar(byte);  // Latin-1
      // Only one byte is consumed, so a valid sequence right behind a bad byte is still
      // recognised.
      ++i;
    }
  }
  return text;
}

QString LangDisplayText(std::string_view key) {
  return DisplayText(LangText(key));
}

std::string TypedBytes(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace shell
