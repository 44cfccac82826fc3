// Turning the program's 8-bit texts (language texts, device names and other texts a device
// reports) into the text a window shows, and back for what the user types.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace shell {

// The bytes read as UTF-8; each byte of a sequence that is not valid UTF-8 (a stray
// continuation byte, a cut or overlong sequence, a surrogate, a value above U+10FFFF) stands
// for its Latin-1 character, so texts written in a legacy 8-bit code page stay readable.
QString DisplayText(std::string_view bytes);

// DisplayText of the language text of `key` (empty when the key is missing).
QString LangDisplayText(std::string_view key);

// A text typed by the user as the bytes the program keeps: UTF-8.
std::string TypedBytes(const QString& text);

}  // namespace shell
