/*
 * Fills the placeholders of language texts and lists which ones a text carries. FormatText walks
 * the format once and takes its arguments in order; the three functions for particular texts look
 * theirs up by key and hand their values to it.
 */
#include "shell/text_format.h"

namespace shell {

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  size_t next = 0;  // the argument of the next placeholder
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // A zero kind stands for a "%" at the very end, which falls through to the last branch and is
    // copied.
    const char kind = i + 1 < format.size() ? format[i + 1] : '\0';
    if (c != '%') {
      out += c;
    } else if (kind == '%') {
      out += '%';
      ++i;
    } else if (kind == 's' || kind == 'd') {
      const FormatArg* arg = next < args.size() ? args.begin() + next : nullptr;
      // Advances even when the argument is missing or of the other kind, so later placeholders
      // keep their own position: "%d %s" with the texts "a" and "b" gives "%d b".
      ++next;
      if (arg != nullptr && kind == 's' && arg->IsText()) {
        out += arg->text();
      } else if (arg != nullptr && kind == 'd' && !arg->IsText()) {
        out += std::to_string(arg->number());
      } else {
        out.append(format.substr(i, 2));
      }
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string PlaceholdersOf(std::string_view text) {
  std::string kinds;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%') continue;
    if (text[i + 1] == 's' || text[i + 1] == 'd') kinds += text[i + 1];
    // Steps over the character after "%" as well, so "%%s" counts as a percent sign and a plain s,
    // in agreement with FormatText.
    ++i;
  }
  return kinds;
}

std::string ProbingStatusText(std::string_view adapterName, const LanguageTable& texts) {
  return FormatText(texts.Text("SM_PROBING"), {FormatArg::Text(adapterName)});
}

std::string ModelCaptionText(std::string_view model, const LanguageTable& texts) {
  return FormatText(texts.Text("APMAIN_CAPTION"), {FormatArg::Text(model)});
}

std::string WepKeyLengthText(WepKeyForm form, int keyNumber, int requiredLength,
                             const LanguageTable& texts) {
  const std::string_view key = form == WepKeyForm::kAscii ? "MSG_WEP1" : "MSG_WEP2";
  return FormatText(texts.Text(key),
                    {FormatArg::Number(keyNumber), FormatArg::Number(requiredLength)});
}

}  // namespace shell
