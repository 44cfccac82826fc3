// Splits the text of a window description into tokens (format in
// form_description.h).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vcl::dfm {

// A fault in a description, at a place in its text.
class DfmSyntaxError : public std::runtime_error {
 public:
  DfmSyntaxError(int line, int column, const std::string& message)
      : std::runtime_error(message), line_(line), column_(column) {}
  int line() const { return line_; }
  int column() const { return column_; }

 private:
  int line_;
  int column_;
};

struct DfmToken {
  enum class Kind {
    kName,     // text: a name, possibly dotted ("Font.Height")
    kInteger,  // integer
    kString,   // text: one literal, its quoted and #n parts joined
    kSymbol,   // symbol: one of = : , + [ ] ( ) < >
    kEnd,      // the end of the text
  };
  Kind kind = Kind::kEnd;
  std::string text;
  std::int64_t integer = 0;
  char symbol = 0;
  int line = 1;
  int column = 1;
};

class DfmLexer {
 public:
  explicit DfmLexer(std::string_view text);

  // The next token; throws DfmSyntaxError on text that is no token.
  DfmToken Next();

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek(size_t ahead = 0) const;
  void Advance();
  void SkipBlanksAndComments();
  DfmToken ReadName();
  DfmToken ReadInteger();
  DfmToken ReadString();
  void ReadQuoted(std::string& out);
  void ReadCharCode(std::string& out);
  [[noreturn]] void Fail(const std::string& message) const;

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
};

}  // namespace vcl::dfm
