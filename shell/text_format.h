// Filling the placeholders of texts that come from the language file. A language text is data,
// never a printf format: only "%s" and "%d" are placeholders, each takes the argument of its
// position when the argument is of its kind, and everything else ("%n", "%x", surplus
// placeholders) stays as it stands. "%%" gives "%".
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "shell/language.h"

namespace shell {

class FormatArg {
 public:
  static FormatArg Text(std::string_view text) { return FormatArg(text, 0, true); }
  static FormatArg Number(long long number) { return FormatArg({}, number, false); }

  bool IsText() const { return isText_; }
  std::string_view text() const { return text_; }
  long long number() const { return number_; }

 private:
  FormatArg(std::string_view text, long long number, bool isText)
      : text_(text), number_(number), isText_(isText) {}
  std::string_view text_;
  long long number_;
  bool isText_;
};

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);

// The placeholders of a text in order: 's' for each "%s", 'd' for each "%d".
std::string PlaceholdersOf(std::string_view text);

// The language texts that are used as formats, with the placeholders each must carry.
struct LanguageFormat {
  std::string_view key;
  std::string_view placeholders;
};
inline constexpr std::array<LanguageFormat, 4> kLanguageFormats = {{
    {"SM_PROBING", "s"},      // the adapter's name
    {"APMAIN_CAPTION", "s"},  // the device's model
    {"MSG_WEP1", "dd"},       // key number, required length of an ASCII key
    {"MSG_WEP2", "dd"},       // key number, required length of a hexadecimal key
}};

// The status text while an adapter is searched.
std::string ProbingStatusText(std::string_view adapterName,
                              const LanguageTable& texts = LanguageTexts());
// What follows the device name in a configuration window's caption.
std::string ModelCaptionText(std::string_view model, const LanguageTable& texts = LanguageTexts());
// The message for a WEP key of the wrong length (ASCII or hexadecimal form).
enum class WepKeyForm { kAscii, kHex };
std::string WepKeyLengthText(WepKeyForm form, int keyNumber, int requiredLength,
                             const LanguageTable& texts = LanguageTexts());

}  // namespace shell
