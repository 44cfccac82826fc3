/*
 * Checks the form description parser by turning its result into one line of text and comparing
 * that with an expected string. One table holds texts that must parse, another holds texts that
 * must fail, with the position and part of the message. The text form leaves out line and column
 * numbers, so the separate tests at the end check those on a parsed tree, along with the full
 * wording of an error.
 */
#include "vcl/dfm/dfm_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace vcl::dfm {
namespace {

// A canonical text of a value, so that expected trees read as one string.
std::string Dump(const DfmValue& value);

// Calls Dump for each value, which calls back here for collection items, so nesting of any depth
// is written out. Each property ends with a semicolon, the last one too: two properties give
// A=1;B=2; in the expected text.
std::string DumpProperties(const std::vector<DfmProperty>& properties) {
  std::string out;
  for (const DfmProperty& p : properties) out += p.name + "=" + Dump(p.value) + ";";
  return out;
}

// Each kind gets its own marks, so a value parsed as the wrong kind changes the text even when its
// characters are the same. The string '12' keeps its quotes while the integer 12 has none.
// Separators follow each element, which is why expected sets end in a comma and lists in a space.
std::string Dump(const DfmValue& value) {
  std::string out;
  switch (value.kind) {
    case DfmValue::Kind::kInteger:
      return std::to_string(value.integer);
    case DfmValue::Kind::kString:
      // Quotes inside the text are not doubled, so a string that holds a single quote appears as
      // three quotes.
      return "'" + value.text + "'";
    case DfmValue::Kind::kIdentifier:
      return value.text;
    case DfmValue::Kind::kBoolean:
      // The angle brackets keep a parsed truth value apart from an identifier spelled true or
      // false.
      return value.boolean ? "<true>" : "<false>";
    case DfmValue::Kind::kFileReference:
      return "file:" + value.text;
    case DfmValue::Kind::kSet:
      out = "[";
      for (const std::string& name : value.names) out += name + ",";
      return out + "]";
    case DfmValue::Kind::kList:
      out = "(";
      for (const DfmValue& element : value.list) out += Dump(element) + " ";
      return out + ")";
    case DfmValue::Kind::kCollection:
      out = "<";
      for (const DfmItem& item : value.items) out += "{" + DumpProperties(item.properties) + "}";
      return out + ">";
  }
  return "?";
}

// Properties are written before children, whatever their order in the source. In
// NestedObjectsKeepOrder, B = 2 follows the object P but appears before it in the expected text.
// Order within the properties and within the children is kept.
std::string Dump(const DfmObject& object) {
  std::string out = object.name + ":" + object.className + "{" + DumpProperties(object.properties);
  for (const DfmObject& child : object.children) out += Dump(child);
  return out + "}";
}

struct GoodCase {
  // Becomes part of the test's name, so it must be unique in the table and use only letters,
  // digits and underscores.
  const char* title;
  const char* text;
  const char* tree;
};

class DfmParserGoodTest : public testing::TestWithParam<GoodCase> {};

TEST_P(DfmParserGoodTest, BuildsTheTree) {
  const DfmParseResult result = ParseFormDescription(GetParam().text);
  // Must stop the test on failure, because the next line dereferences root.
  ASSERT_TRUE(result.ok()) << result.error.ToString();
  EXPECT_EQ(Dump(*result.root), GetParam().tree);
}

// Integers cover both ends of the 64-bit range and hexadecimal: $00FF8000 is 255 * 65536 + 128 *
// 256 = 16744448. Character codes join a neighbouring string without a plus sign and are written
// as UTF-8, so #8364 gives the euro sign. Two strings side by side in a list stay two elements,
// while 'b' + 'c' becomes one. The words file and item are still allowed as an object name and a
// property name. Two slashes inside quotes are text, not a comment.
INSTANTIATE_TEST_SUITE_P(
    Cases, DfmParserGoodTest,
    testing::Values(
        GoodCase{"Empty", "object F: TForm end", "F:TForm{}"},
        GoodCase{"Integers",
                 "object F: TForm\n A = 375\n B = -11\n C = $00FF8000\n D = -$10\n"
                 " E = 9223372036854775807\n G = -9223372036854775808\nend",
                 "F:TForm{A=375;B=-11;C=16744448;D=-16;E=9223372036854775807;"
                 "G=-9223372036854775808;}"},
        GoodCase{"Strings",
                 "object F: TForm\n A = 'It''s'\n B = ''\n C = 'a'#13#10'b'\n"
                 " D = 'one ' +\n   'two'\n E = #39\nend",
                 "F:TForm{A='It's';B='';C='a\r\nb';D='one two';E=''';}"},
        GoodCase{"Utf8Text", "object F: TForm\n Caption = 'Grüße – 設定'\n K = #228#8364\nend",
                 "F:TForm{Caption='Grüße – 設定';K='ä€';}"},
        GoodCase{"IdentifiersAndTruth",
                 "object F: TForm\n Align = alClient\n Visible = False\n Enabled = True\n"
                 " OnClick = bbnApplyClick\n Images = fmBrowse.ImageList1\nend",
                 "F:TForm{Align=alClient;Visible=<false>;Enabled=<true>;OnClick=bbnApplyClick;"
                 "Images=fmBrowse.ImageList1;}"},
        GoodCase{"DottedNames",
                 "object F: TForm\n Font.Height = -11\n Font.Name = 'MS Sans Serif'\nend",
                 "F:TForm{Font.Height=-11;Font.Name='MS Sans Serif';}"},
        GoodCase{"Sets",
                 "object F: TForm\n BorderIcons = []\n Anchors = [akLeft, akTop]\n"
                 " Style = [ fsBold ]\nend",
                 "F:TForm{BorderIcons=[];Anchors=[akLeft,akTop,];Style=[fsBold,];}"},
        GoodCase{"Lists",
                 "object F: TForm\n Items.Strings = (\n  'Open'\n  'Allow' 'Deny')\n"
                 " Empty = ()\n Mixed = ('a' 12 clRed 'b' + 'c')\nend",
                 "F:TForm{Items.Strings=('Open' 'Allow' 'Deny' );Empty=();"
                 "Mixed=('a' 12 clRed 'bc' );}"},
        GoodCase{"Collections",
                 "object L: TListView\n Columns = <\n  item\n   Caption = 'Name'\n   Width = 80\n"
                 "  end\n  item\n  end>\n None = <>\nend",
                 "L:TListView{Columns=<{Caption='Name';Width=80;}{}>;None=<>;}"},
        GoodCase{"NestedCollections",
                 "object T: TTreeView\n Items = <\n  item\n   Text = 'Information'\n"
                 "   ImageIndex = 1\n   StateIndex = -1\n   Nodes = <\n    item\n"
                 "     Text = 'General'\n    end>\n  end>\nend",
                 "T:TTreeView{Items=<{Text='Information';ImageIndex=1;StateIndex=-1;"
                 "Nodes=<{Text='General';}>;}>;}"},
        GoodCase{"FileReference",
                 "object I: TImage\n Picture.Data = file 'pictures/splash.jpg'\nend",
                 "I:TImage{Picture.Data=file:pictures/splash.jpg;}"},
        GoodCase{"NestedObjectsKeepOrder",
                 "object F: TForm\n A = 1\n object P: TPanel\n  object L: TLabel\n  end\n end\n"
                 " B = 2\n object file: TMenuItem\n  item = 3\n end\nend",
                 "F:TForm{A=1;B=2;P:TPanel{L:TLabel{}}file:TMenuItem{item=3;}}"},
        GoodCase{"CommentsBlanksAndBom",
                 "\xEF\xBB\xBF// header\r\nobject F: TForm // the form\r\n\tCaption = 'a // b'\r\n"
                 "end // done\r\n",
                 "F:TForm{Caption='a // b';}"}),
    [](const testing::TestParamInfo<GoodCase>& info) { return info.param.title; });

struct BadCase {
  const char* title;
  const char* text;
  // Lines and columns count from 1.
  int line;
  // Counted in characters, not bytes, so text before the error that is not ASCII does not shift
  // it.
  int column;
  const char* message;  // a part of the message
};

class DfmParserBadTest : public testing::TestWithParam<BadCase> {};

// Compares the position exactly but searches for only a part of the message, so a case need not
// repeat the full wording.
TEST_P(DfmParserBadTest, ReportsWhereAndWhat) {
  const DfmParseResult result = ParseFormDescription(GetParam().text);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error.line, GetParam().line) << result.error.ToString();
  EXPECT_EQ(result.error.column, GetParam().column) << result.error.ToString();
  EXPECT_NE(result.error.message.find(GetParam().message), std::string::npos)
      << result.error.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DfmParserBadTest,
    testing::Values(
        BadCase{"EmptyText", "", 1, 1, "expected 'object' at the start"},
        BadCase{"NoObject", "form F: TForm end", 1, 1, "found 'form'"},
        BadCase{"MissingColon", "object F TForm\nend", 1, 10,
                "expected ':' after the object name 'F'"},
        BadCase{"MissingClass", "object F:\nend", 2, 1, "expected a class name"},
        BadCase{"DottedObjectName", "object A.B: TForm end", 1, 8, "expected an object name"},
        BadCase{"MissingEnd", "object F: TForm\n  A = 1\n", 3, 1,
                "missing 'end' of object 'F' (opened at line 1)"},
        BadCase{"MissingInnerEnd", "object F: TForm\n object P: TPanel\n  A = 1\nend\n", 5, 1,
                "missing 'end' of object 'F'"},
        BadCase{"TextAfterEnd", "object F: TForm\nend\nend\n", 3, 1, "after the end of object 'F'"},
        BadCase{"MissingEquals", "object F: TForm\n  Caption 'x'\nend", 2, 11,
                "expected '=' after 'Caption'"},
        BadCase{"MissingValue", "object F: TForm\n  Caption =\nend", 3, 1,
                "expected a value for 'Caption', found 'end'"},
        BadCase{"UnterminatedString", "object F: TForm\n  Caption = 'abc\nend", 2, 13,
                "unterminated string"},
        BadCase{"StringPlusNothing", "object F: TForm\n  Caption = 'a' + 5\nend", 2, 19,
                "expected a string after '+'"},
        BadCase{"BadCharacter", "object F: TForm\n  Width = 1 %\nend", 2, 13,
                "unexpected character '%'"},
        BadCase{"NonAsciiOutsideString", "object F: TForm\n  W\xC3\xA4 = 1\nend", 2, 4,
                "unexpected character 0xC3"},
        BadCase{"InvalidUtf8", "object F: TForm\n  Caption = '\xC3\xA4\xFF'\nend", 2, 15,
                "invalid UTF-8"},
        BadCase{"ColumnsCountCharacters", "object F: TForm\n  A = 'äöü' 'x'\nend", 2, 13,
                "in object 'F', found a string"},
        BadCase{"IntegerOverflow", "object F: TForm\n  Width = 9223372036854775808\nend", 2, 11,
                "integer out of range"},
        BadCase{"NegativeOverflow", "object F: TForm\n  W = -9223372036854775809\nend", 2, 7,
                "integer out of range"},
        BadCase{"DigitsThenLetters", "object F: TForm\n  Width = 12px\nend", 2, 13,
                "unexpected character 'p' in a number"},
        BadCase{"EmptyHex", "object F: TForm\n  Color = $\nend", 2, 12, "hexadecimal digits"},
        BadCase{"CharCodeTooLarge", "object F: TForm\n  C = #1114112\nend", 2, 7,
                "character code out of range"},
        BadCase{"SetWithoutComma", "object F: TForm\n  A = [akLeft akTop]\nend", 2, 15,
                "expected ',' or ']' in the set"},
        BadCase{"SetWithString", "object F: TForm\n  A = ['x']\nend", 2, 8,
                "expected a name in the set"},
        BadCase{"UnclosedList", "object F: TForm\n  Items = ('a'\nend", 3, 1,
                "expected a string, number, name or ')' in the list"},
        BadCase{"CollectionWithoutItem", "object F: TForm\n  C = <\n   Caption = 'x'\n  >\nend", 3,
                4, "expected 'item' or '>'"},
        BadCase{"ItemWithoutEnd", "object F: TForm\n  C = <\n   item\n    A = 1\n", 5, 1,
                "missing 'end' of the item opened at line 3"},
        BadCase{"ObjectInItem", "object F: TForm\n  C = <\n   item\n    object P: TPanel end\n", 4,
                5, "expected a property or 'end' in the item"},
        BadCase{"FileWithoutPath", "object F: TImage\n  Picture.Data = file pictures\nend", 2, 23,
                "expected a file path in quotes after 'file'"},
        BadCase{"FileWithEmptyPath", "object F: TImage\n  Picture.Data = file ''\nend", 2, 23,
                "empty file path"},
        BadCase{"KeywordAsValue", "object F: TForm\n  A = item\nend", 2, 7,
                "expected a value for 'A'"},
        BadCase{"DuplicateProperty", "object F: TForm\n  Width = 1\n  Width = 2\nend", 3, 3,
                "property 'Width' is set twice (first at line 2)"},
        BadCase{"DuplicateItemProperty",
                "object F: TForm\n C = <\n item\n A = 1\n A = 2\n end>\nend", 5, 2,
                "property 'A' is set twice"},
        BadCase{"DuplicateObjectName",
                "object F: TForm\n object L: TLabel\n end\n object P: TPanel\n  object L: TLabel\n"
                "  end\n end\nend",
                5, 10, "object name 'L' is used twice (first at line 2)"},
        BadCase{"DanglingDot", "object F: TForm\n  Font. = 1\nend", 2, 8,
                "expected a name part after '.'"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.title; });

// Each piece of the text below is one source line, so the expected line numbers can be counted off
// directly. The tree goes three levels deep, from form to panel to collection item, to show that
// positions are kept for nested nodes as well.
TEST(DfmParserTest, RecordsLinesAndColumnsOfNodes) {
  const DfmParseResult result = ParseFormDescription(
      "object F: TForm\n"
      "  Caption = 'x'\n"
      "  object P: TPanel\n"
      "    Columns = <\n"
      "      item\n"
      "        Width = 5\n"
      "      end>\n"
      "  end\n"
      "end\n");
  ASSERT_TRUE(result.ok()) << result.error.ToString();
  const DfmObject& form = *result.root;
  EXPECT_EQ(form.line, 1);
  // A null result must end the test here, since the lines below use the pointer without asking
  // again.
  ASSERT_NE(form.Find("Caption"), nullptr);
  EXPECT_EQ(form.Find("Caption")->line, 2);
  EXPECT_EQ(form.Find("Caption")->column, 3);
  // The value has a position of its own: after two spaces, Caption fills columns 3 to 9, the
  // equals sign is at 11 and the opening quote at 13.
  EXPECT_EQ(form.Find("Caption")->value.column, 13);
  ASSERT_EQ(form.children.size(), 1u);
  const DfmObject& panel = form.children[0];
  EXPECT_EQ(panel.line, 3);
  // Indentation counts, so the column is that of the word object and not of the line's start.
  EXPECT_EQ(panel.column, 3);
  const DfmProperty* columns = panel.Find("Columns");
  ASSERT_NE(columns, nullptr);
  ASSERT_EQ(columns->value.items.size(), 1u);
  EXPECT_EQ(columns->value.items[0].line, 5);
  ASSERT_NE(columns->value.items[0].Find("Width"), nullptr);
  EXPECT_EQ(columns->value.items[0].Find("Width")->line, 6);
  // A name that is not set gives null and not an empty property.
  EXPECT_EQ(panel.Find("Missing"), nullptr);
}

// Fixes the complete text, with the position in front and what was found at the end. The table of
// bad cases looks at only a part of each message, so a change in this layout would show here.
TEST(DfmParserTest, ErrorTextNamesLineAndColumn) {
  const DfmParseResult result = ParseFormDescription("object F: TForm\n  Caption 'x'\nend");
  ASSERT_FALSE(result.ok());
  // Two spaces, the seven letters of Caption and one more space put the string at column 11.
  EXPECT_EQ(result.error.ToString(),
            "line 2, column 11: expected '=' after 'Caption', found a string");
}

}  // namespace
}  // namespace vcl::dfm
