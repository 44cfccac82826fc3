/*
 * Builds the object tree by recursive descent over the lexer's tokens, with a single token of
 * lookahead in current_. A parse method starts with its first token current and leaves the token
 * after its construct current, which is what lets the methods be chained. Faults travel as
 * DfmSyntaxError from lexer and parser alike, and ParseFormDescription turns the first one into
 * the error of its result.
 */
#include "vcl/dfm/dfm_parser.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vcl/dfm/dfm_lexer.h"

namespace vcl::dfm {
namespace {

// Names that a value cannot be: they start or end a part of the structure.
bool IsKeyword(std::string_view name) {
  return name == "object" || name == "end" || name == "item" || name == "file";
}

class Parser {
 public:
  // Loads the first token, so construction can already throw on bad text.
  explicit Parser(std::string_view text) : lexer_(text) { Advance(); }

  DfmObject ParseFile() {
    if (!IsName("object")) Fail("expected 'object' at the start of the description");
    DfmObject root = ParseObject();
    // A description holds exactly one root object; a second one after it is an error.
    if (current_.kind != DfmToken::Kind::kEnd) {
      Fail("unexpected " + Describe(current_) + " after the end of object '" + root.name + "'");
    }
    return root;
  }

 private:
  void Advance() { current_ = lexer_.Next(); }

  bool IsName(std::string_view text) const {
    return current_.kind == DfmToken::Kind::kName && current_.text == text;
  }
  bool IsSymbol(char c) const {
    return current_.kind == DfmToken::Kind::kSymbol && current_.symbol == c;
  }

  [[noreturn]] void Fail(const std::string& message) const {
    // The fault is placed at the current token, which the message also names. Where the fault
    // belongs to an earlier token, FailAt takes the saved position instead.
    throw DfmSyntaxError(current_.line, current_.column, message + Found());
  }
  [[noreturn]] static void FailAt(int line, int column, const std::string& message) {
    throw DfmSyntaxError(line, column, message);
  }

  std::string Found() const { return ", found " + Describe(current_); }

  static std::string Describe(const DfmToken& token) {
    switch (token.kind) {
      case DfmToken::Kind::kName:
        return "'" + token.text + "'";
      case DfmToken::Kind::kInteger:
        return "the number " + std::to_string(token.integer);
      case DfmToken::Kind::kString:
        return "a string";
      case DfmToken::Kind::kSymbol:
        return std::string("'") + token.symbol + "'";
      case DfmToken::Kind::kEnd:
        return "the end of the text";
    }
    return "something else";
  }

  // A name without dots: an object, class or set member name. Object and set
  // member names may be keywords, where they cannot be taken for structure.
  std::string ExpectPlainName(const std::string& what, bool keywordAllowed = true) {
    // The lexer delivers "Font.Height" as one name token, so dotted names have to be refused here.
    if (current_.kind != DfmToken::Kind::kName || current_.text.find('.') != std::string::npos ||
        (!keywordAllowed && IsKeyword(current_.text))) {
      Fail("expected " + what);
    }
    std::string name = current_.text;
    Advance();
    return name;
  }

  void ExpectSymbol(char symbol, const std::string& where) {
    if (!IsSymbol(symbol)) Fail(std::string("expected '") + symbol + "' " + where);
    Advance();
  }

  // Current token: 'object'.
  DfmObject ParseObject() {
    DfmObject object;
    object.line = current_.line;
    object.column = current_.column;
    Advance();
    // Saved before the name is consumed, because the duplicate check comes after the class name
    // has been read.
    const int nameLine = current_.line;
    const int nameColumn = current_.column;
    object.name = ExpectPlainName("an object name after 'object'");
    ExpectSymbol(':', "after the object name '" + object.name + "'");
    object.className = ExpectPlainName("a class name after '" + object.name + ":'", false);
    // Names must be unique in the whole tree, not just among siblings, as the map belongs to the
    // parser. On a duplicate, emplace leaves the first entry alone, so its line can be reported.
    const auto [it, added] = objectLines_.emplace(object.name, nameLine);
    if (!added) {
      FailAt(nameLine, nameColumn,
             "object name '" + object.name + "' is used twice (first at line " +
                 std::to_string(it->second) + ")");
    }
    for (;;) {
      // The structure words are tested before the general name case; otherwise 'end' and 'object'
      // would be read as property names.
      if (IsName("end")) {
        Advance();
        return object;
      }
      if (IsName("object")) {
        // The nested call consumes the child's own 'end', so the next 'end' seen here closes this
        // object.
        object.children.push_back(ParseObject());
      } else if (current_.kind == DfmToken::Kind::kName) {
        AddProperty(object.properties, ParseProperty());
      } else if (current_.kind == DfmToken::Kind::kEnd) {
        Fail("missing 'end' of object '" + object.name + "' (opened at line " +
             std::to_string(object.line) + ")");
      } else {
        Fail("expected a property, 'object' or 'end' in object '" + object.name + "'");
      }
    }
  }

  static void AddProperty(std::vector<DfmProperty>& properties, DfmProperty property) {
    for (const DfmProperty& earlier : properties) {
      // Compares the full dotted name, so Font.Height and Font.Name may stand together while a
      // second Font.Height fails.
      if (earlier.name == property.name) {
        FailAt(property.line, property.column,
               "property '" + property.name + "' is set twice (first at line " +
                   std::to_string(earlier.line) + ")");
      }
    }
    properties.push_back(std::move(property));
  }

  // Current token: the property's name.
  DfmProperty ParseProperty() {
    DfmProperty property;
    property.name = current_.text;
    property.line = current_.line;
    property.column = current_.column;
    Advance();
    ExpectSymbol('=', "after '" + property.name + "'");
    property.value = ParseValue(property.name);
    return property;
  }

  // Must be called before the value's first token is consumed, since it takes the position from
  // current_.
  DfmValue StartValue(DfmValue::Kind kind) const {
    DfmValue value;
    value.kind = kind;
    value.line = current_.line;
    value.column = current_.column;
    return value;
  }

  DfmValue ParseValue(const std::string& propertyName) {
    if (IsSymbol('[')) return ParseSet();
    if (IsSymbol('(')) return ParseList();
    if (IsSymbol('<')) return ParseCollection();
    // Tested before the scalars because 'file' is a keyword, which ParseScalar refuses as an
    // identifier.
    if (IsName("file")) return ParseFileReference();
    if (DfmValue value; ParseScalar(value)) return value;
    // Reached with the offending token still current, as ParseScalar consumes nothing when it
    // returns false.
    Fail("expected a value for '" + propertyName + "'");
  }

  // An integer, string, truth value or identifier; false when the current
  // token starts none of them.
  bool ParseScalar(DfmValue& value) {
    switch (current_.kind) {
      case DfmToken::Kind::kInteger:
        value = StartValue(DfmValue::Kind::kInteger);
        value.integer = current_.integer;
        Advance();
        return true;
      case DfmToken::Kind::kString:
        value = StartValue(DfmValue::Kind::kString);
        value.text = ParseStringExpression();
        return true;
      case DfmToken::Kind::kName:
        // Without this, a forgotten value before 'end' would take 'end' as an identifier, and the
        // fault would show up much later.
        if (IsKeyword(current_.text)) return false;
        // The case must match: "true" becomes an identifier, not a truth value.
        if (current_.text == "True" || current_.text == "False") {
          value = StartValue(DfmValue::Kind::kBoolean);
          value.boolean = current_.text == "True";
        } else {
          value = StartValue(DfmValue::Kind::kIdentifier);
          value.text = current_.text;
        }
        Advance();
        return true;
      default:
        return false;
    }
  }

  // Current token: a string; joins the parts of 'a' + 'b'.
  std::string ParseStringExpression() {
    std::string text = current_.text;
    Advance();
    // Line breaks are skipped as blanks, so a long string may be continued on the next line after
    // or before the '+'.
    while (IsSymbol('+')) {
      Advance();
      if (current_.kind != DfmToken::Kind::kString) Fail("expected a string after '+'");
      text += current_.text;
      Advance();
    }
    return text;
  }

  DfmValue ParseSet() {
    DfmValue value = StartValue(DfmValue::Kind::kSet);
    Advance();  // '['
    // The empty set is handled apart, because the loop below demands a name first. That also makes
    // a trailing comma, as in [a,], an error.
    if (IsSymbol(']')) {
      Advance();
      return value;
    }
    for (;;) {
      value.names.push_back(ExpectPlainName("a name in the set"));
      if (IsSymbol(']')) {
        Advance();
        return value;
      }
      ExpectSymbol(',', "or ']' in the set");
    }
  }

  DfmValue ParseList() {
    DfmValue value = StartValue(DfmValue::Kind::kList);
    Advance();  // '('
    // Elements follow each other without commas, so ('a' 'b') has two and ('a' + 'b') has one.
    // Lists do not nest, and a missing ')' ends in the failure below, as the end of the text is no
    // scalar.
    while (!IsSymbol(')')) {
      DfmValue element;
      if (!ParseScalar(element)) Fail("expected a string, number, name or ')' in the list");
      value.list.push_back(std::move(element));
    }
    Advance();
    return value;
  }

  DfmValue ParseCollection() {
    DfmValue value = StartValue(DfmValue::Kind::kCollection);
    Advance();  // '<'
    while (!IsSymbol('>')) {
      if (!IsName("item")) Fail("expected 'item' or '>' in the collection");
      DfmItem item;
      item.line = current_.line;
      Advance();
      // An item has its own 'end', and its properties go through ParseProperty, so an item's
      // property may itself hold a collection.
      while (!IsName("end")) {
        // Tested first so that a missing 'end' is reported with the line of the item it belongs
        // to.
        if (current_.kind == DfmToken::Kind::kEnd) {
          Fail("missing 'end' of the item opened at line " + std::to_string(item.line));
        }
        if (current_.kind != DfmToken::Kind::kName || IsName("object")) {
          Fail("expected a property or 'end' in the item");
        }
        // Duplicates are checked within this item alone; other items may set the same property.
        AddProperty(item.properties, ParseProperty());
      }
      Advance();
      value.items.push_back(std::move(item));
    }
    Advance();
    return value;
  }

  DfmValue ParseFileReference() {
    DfmValue value = StartValue(DfmValue::Kind::kFileReference);
    Advance();  // 'file'
    // An identifier or number is not accepted as a path, only a string, which may be joined with
    // '+'.
    if (current_.kind != DfmToken::Kind::kString)
      Fail("expected a file path in quotes after 'file'");
    if (current_.text.empty()) FailAt(current_.line, current_.column, "empty file path");
    value.text = ParseStringExpression();
    return value;
  }

  DfmLexer lexer_;
  DfmToken current_;
  // Object name to the line of its first use, for the whole description.
  std::map<std::string, int> objectLines_;
};

}  // namespace

std::string DfmError::ToString() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

// Does not throw for faulty text: root stays empty and error holds the place and message.
// Exceptions of other types, such as a failed allocation, pass through. The text is needed just
// for the duration of the call, because the tree holds its own strings.
DfmParseResult ParseFormDescription(std::string_view text) {
  DfmParseResult result;
  try {
    result.root = Parser(text).ParseFile();
  } catch (const DfmSyntaxError& e) {
    result.error = {e.line(), e.column(), e.what()};
  }
  return result;
}

}  // namespace vcl::dfm
