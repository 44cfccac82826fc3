/*
 * Turns description text into tokens in one forward pass, without backtracking. Next skips blanks
 * and // comments, then picks a reader by the first character; the reader consumes the token
 * through Advance, which alone keeps line and column in step with the position. Any fault ends the
 * scan with a DfmSyntaxError. The text is held as a view, so it must outlive the lexer.
 */
#include "vcl/dfm/dfm_lexer.h"

#include <cstdio>
#include <limits>
#include <string>

namespace vcl::dfm {
namespace {

bool IsNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsNameChar(char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
bool IsContinuationByte(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// The branch picks one to four bytes by the size of the code. For 0xE9 the two-byte branch gives
// 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29). The caller must rule out surrogates and codes above
// 0x10FFFF.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The length of the well-formed UTF-8 sequence at the start of s, or 0.
size_t Utf8SequenceLength(std::string_view s) {
  // Reads the first byte unchecked, so s must not be empty.
  const auto b0 = static_cast<unsigned char>(s[0]);
  size_t length;
  std::uint32_t code;
  if (b0 < 0x80) return 1;
  // Lead bytes 0xC0 and 0xC1 could only start overlong forms, and those above 0xF4 only codes past
  // 0x10FFFF, so they fall through to 0.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    code = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    code = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    code = b0 & 0x07;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (!IsContinuationByte(b)) return 0;
    code = (code << 6) | (b & 0x3F);
  }
  // Longer forms need the decoded value to be judged: E0 80 80 decodes to 0, which is below 0x800
  // and therefore overlong.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

DfmLexer::DfmLexer(std::string_view text) : text_(text) {
  // A UTF-8 byte order mark is stepped over without Advance, so the first real character is still
  // at column 1.
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

char DfmLexer::Peek(size_t ahead) const {
  // Past the end this yields '\0', which lets callers look ahead without a bounds check. A NUL in
  // the text looks the same, so the end itself is told by AtEnd.
  return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
}

void DfmLexer::Advance() {
  // Must not be called at the end of the text.
  const char c = text_[pos_++];
  if (c == '\n') {
    ++line_;
    column_ = 1;
  } else if (!IsContinuationByte(static_cast<unsigned char>(c))) {
    // Continuation bytes do not count, so columns are in characters: a two-byte letter moves the
    // column by one.
    ++column_;
  }
}

void DfmLexer::Fail(const std::string& message) const {
  throw DfmSyntaxError(line_, column_, message);
}

void DfmLexer::SkipBlanksAndComments() {
  while (!AtEnd()) {
    const char c = Peek();
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      Advance();
    } else if (c == '/' && Peek(1) == '/') {
      while (!AtEnd() && Peek() != '\n') Advance();
    } else {
      return;
    }
  }
}

DfmToken DfmLexer::Next() {
  SkipBlanksAndComments();
  DfmToken token;
  token.line = line_;
  token.column = column_;
  // The token's default kind is kEnd, so further calls at the end keep returning it.
  if (AtEnd()) return token;
  const char c = Peek();
  if (IsNameStart(c)) return ReadName();
  // A minus belongs to the number only when a digit or '$' follows directly; otherwise it is
  // reported as unexpected.
  if (IsDigit(c) || c == '$' || (c == '-' && (IsDigit(Peek(1)) || Peek(1) == '$'))) {
    return ReadInteger();
  }
  if (c == '\'' || c == '#') return ReadString();
  if (std::string_view("=:,+[]()<>").find(c) != std::string_view::npos) {
    Advance();
    token.kind = DfmToken::Kind::kSymbol;
    token.symbol = c;
    return token;
  }
  // Control and non-ASCII bytes are shown in hex, since a single byte of a longer sequence would
  // make the message invalid text.
  if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
    char code[8];
    std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(c));
    Fail(std::string("unexpected character ") + code);
  }
  Fail(std::string("unexpected character '") + c + "'");
}

DfmToken DfmLexer::ReadName() {
  DfmToken token;
  token.kind = DfmToken::Kind::kName;
  token.line = line_;
  token.column = column_;
  for (;;) {
    while (!AtEnd() && IsNameChar(Peek())) {
      token.text += Peek();
      Advance();
    }
    if (Peek() != '.') break;
    token.text += '.';
    Advance();
    // A dot must be followed directly by a name part, so "Font." and "Font.9" both fail here.
    if (!IsNameStart(Peek())) Fail("expected a name part after '.' in '" + token.text + "'");
  }
  return token;
}

DfmToken DfmLexer::ReadInteger() {
  DfmToken token;
  token.kind = DfmToken::Kind::kInteger;
  token.line = line_;
  token.column = column_;
  const bool negative = Peek() == '-';
  if (negative) Advance();
  const bool hex = Peek() == '$';
  if (hex) Advance();
  const int base = hex ? 16 : 10;
  // Gathered as a negative number, so that the lowest value fits too.
  constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
  std::int64_t value = 0;
  int digits = 0;
  while (!AtEnd() && HexValue(Peek()) >= 0 && (hex || IsDigit(Peek()))) {
    const int digit = HexValue(Peek());
    // Tested before multiplying, because signed overflow is undefined. Division rounds toward
    // zero, which makes the limit exact: in decimal, after -922337203685477580 a digit 8 still
    // fits and a 9 is refused.
    if (value < (kLowest + digit) / base) {
      throw DfmSyntaxError(token.line, token.column, "integer out of range");
    }
    value = value * base - digit;
    ++digits;
    Advance();
  }
  if (digits == 0) Fail("expected hexadecimal digits after '$'");
  // Rejects "12ab" as a whole instead of splitting it into a number and a name.
  if (IsNameChar(Peek())) Fail(std::string("unexpected character '") + Peek() + "' in a number");
  if (!negative) {
    // The lowest value has no positive counterpart in 64 bits, so it is accepted only with a minus
    // sign.
    if (value == kLowest) throw DfmSyntaxError(token.line, token.column, "integer out of range");
    value = -value;
  }
  token.integer = value;
  return token;
}

DfmToken DfmLexer::ReadString() {
  DfmToken token;
  token.kind = DfmToken::Kind::kString;
  token.line = line_;
  token.column = column_;
  // Parts join only when they touch: 'a'#13'b' is one token, while a blank between two literals
  // makes two.
  while (Peek() == '\'' || Peek() == '#') {
    if (Peek() == '\'') {
      ReadQuoted(token.text);
    } else {
      ReadCharCode(token.text);
    }
  }
  return token;
}

void DfmLexer::ReadQuoted(std::string& out) {
  const int startLine = line_;
  const int startColumn = column_;
  Advance();  // the opening quote
  for (;;) {
    if (AtEnd() || Peek() == '\n' || Peek() == '\r') {
      throw DfmSyntaxError(startLine, startColumn, "unterminated string");
    }
    if (Peek() == '\'') {
      // Two quotes in a row stand for one: 'It''s' yields It's.
      if (Peek(1) != '\'') break;
      out += '\'';
      Advance();
      Advance();
      continue;
    }
    const size_t length = Utf8SequenceLength(text_.substr(pos_));
    if (length == 0) Fail("invalid UTF-8 in a string");
    out.append(text_.substr(pos_, length));
    // Advances byte by byte so that the column is counted in one place.
    for (size_t i = 0; i < length; ++i) Advance();
  }
  Advance();  // the closing quote
}

void DfmLexer::ReadCharCode(std::string& out) {
  const int startLine = line_;
  const int startColumn = column_;
  Advance();  // '#'
  std::uint32_t code = 0;
  int digits = 0;
  while (IsDigit(Peek())) {
    code = code * 10 + static_cast<std::uint32_t>(Peek() - '0');
    // Checked after each digit, so code never exceeds 11141119 and cannot wrap around, however
    // many digits follow.
    if (code > 0x10FFFF)
      throw DfmSyntaxError(startLine, startColumn, "character code out of range");
    ++digits;
    Advance();
  }
  if (digits == 0) Fail("expected a decimal character code after '#'");
  // Surrogates are not characters and have no valid UTF-8 form.
  if (code >= 0xD800 && code <= 0xDFFF) {
    throw DfmSyntaxError(startLine, startColumn, "character code out of range");
  }
  AppendUtf8(out, code);
}

}  // namespace vcl::dfm
