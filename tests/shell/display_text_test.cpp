// The 8-bit texts of the language file and of the devices as windows show them: UTF-8 where the
// bytes are valid UTF-8, Latin-1 for each byte of a sequence that is not.
#include "shell/display_text.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

struct DisplayCase {
  const char* name;
  // A std::string and not a char pointer, because one case holds a zero byte that would end a C
  // string.
  std::string bytes;
  QString shown;
  // Prints the name because the bytes of many cases are not readable text.
  friend void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }
};

class DisplayTextTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayTextTest, ShowsUtf8AndFallsBackToLatin1ByteByByte) {
  EXPECT_EQ(DisplayText(GetParam().bytes), GetParam().shown);
}

// In E9 74 C3 A9 the E9 announces a longer sequence, but 74 does not continue it. So E9 alone
// becomes a Latin-1 letter, and decoding goes on at the next byte, where C3 A9 is valid again. The
// overlong, surrogate and above U+10FFFF cases have the right bit patterns but are not valid
// UTF-8, so each of their bytes becomes a character.
INSTANTIATE_TEST_SUITE_P(
    Texts, DisplayTextTest,
    ::testing::Values(
        DisplayCase{"Ascii", "Device: ", QStringLiteral("Device: ")},
        DisplayCase{"Empty", "", QString()},
        DisplayCase{"Utf8TwoBytes", "Ger\xC3\xA4t", QStringLiteral("Gerät")},
        DisplayCase{"Utf8ThreeBytes", "\xE2\x82\xAC 5", QStringLiteral("€ 5")},
        DisplayCase{"Utf8FourBytes", "\xF0\x9F\x93\xB6", QString::fromUtf8("\xF0\x9F\x93\xB6")},
        DisplayCase{"Latin1Letter", "caf\xE9", QStringLiteral("café")},
        DisplayCase{"Latin1BeforeValidUtf8", "\xE9t\xC3\xA9", QStringLiteral("été")},
        DisplayCase{"StrayContinuation", "a\x80z", QString("a") + QChar(0x80) + "z"},
        DisplayCase{"CutSequenceAtTheEnd", "\xE2\x82", QString(QChar(0xE2)) + QChar(0x82)},
        DisplayCase{"Overlong", "\xC0\xAF", QString(QChar(0xC0)) + QChar(0xAF)},
        DisplayCase{"Surrogate", "\xED\xA0\x80", QString(QChar(0xED)) + QChar(0xA0) + QChar(0x80)},
        DisplayCase{"AboveU10FFFF", "\xF4\x90\x80\x80",
                    QString(QChar(0xF4)) + QChar(0x90) + QChar(0x80) + QChar(0x80)},
        DisplayCase{"ZeroByteKept", std::string("a\0b", 3), QString("a") + QChar(0) + "b"}));

TEST(TypedBytesTest, KeepsWhatTheUserTypedAsUtf8) {
  EXPECT_EQ(TypedBytes(QStringLiteral("admin")), "admin");
  EXPECT_EQ(TypedBytes(QStringLiteral("pässwörd")), "p\xC3\xA4ssw\xC3\xB6rd");
  // The way back must give the typed text, not two Latin-1 characters for each umlaut.
  EXPECT_EQ(DisplayText(TypedBytes(QStringLiteral("pässwörd"))), QStringLiteral("pässwörd"));
}

}  // namespace
}  // namespace shell
