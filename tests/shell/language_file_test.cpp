// Checks of the shipped language file Language/VL_ENGLISH.txt: its form, the texts the program
// relies on, and that it defines every key the program's code looks up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "shell/combo_texts.h"
#include "shell/language_table.h"
#include "shell/text_format.h"

namespace shell {
namespace {

// The build passes the source folder in, because the tests read the sources and the language file
// while they run.
const std::filesystem::path kSourceDir = VELMORA_SOURCE_DIR;

// A file that cannot be opened gives an empty string and no error, so callers need a check that
// notices empty input.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // The final newline adds no empty line. A carriage return would stay at the end of its line,
  // since files are read as binary.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const std::string& ShippedFile() {
  // Read once, on the first call, and then shared by the tests.
  static const std::string contents = ReadFile(kSourceDir / "Language" / "VL_ENGLISH.txt");
  return contents;
}

LanguageTable ShippedTable() {
  LanguageTable table;
  std::istringstream in(ShippedFile());
  table.ReadLines(in);
  return table;
}

bool IsLanguageKey(const std::string& text) {
  static const std::regex kKey(
      "(MAIN_|MENU_|SM_|MSG_|CMD_|BTN_|CBX_|PWD_|APL_|ABOUT_|APMAIN_|KQ640PLUS_|"
      "KQ640_ADVANCED_|KQ640_SNMP_|KQ642_)[A-Za-z0-9_]+|MSG|MAX_VERSION|PRODUCT_VERSION|"
      "COPYRIGHT");
  // The whole text has to match, and a prefix needs at least one more character. So MSG_ is no
  // key, while MSG is one because it is listed by itself.
  return std::regex_match(text, kKey);
}

// The string literals of a C++ source that have the form of a language key. Comments, character
// literals and escapes are stepped over; raw strings count as literals.
std::set<std::string> KeyLiteralsIn(std::string_view source) {
  std::set<std::string> keys;
  // One position moves through the source, and each branch steps over a whole comment or literal.
  // That keeps a quote inside a comment from opening a literal, and comment signs inside a literal
  // from hiding what follows.
  size_t i = 0;
  auto take = [&](std::string literal) {
    if (IsLanguageKey(literal)) keys.insert(std::move(literal));
  };
  while (i < source.size()) {
    if (source.compare(i, 2, "//") == 0) {
      // Without a newline, find returns npos, and the min turns that into the end of the source.
      i = std::min(source.find('\n', i), source.size());
    } else if (source.compare(i, 2, "/*") == 0) {
      // For a comment that is never closed the min gives size - 2, so adding 2 lands on the end
      // and npos cannot overflow.
      i = std::min(source.find("*/", i + 2), source.size() - 2) + 2;
    } else if (source.compare(i, 2, "R\"") == 0) {
      const size_t open = source.find('(', i);
      if (open == std::string_view::npos) break;
      // The text between the quote and the parenthesis belongs to the end mark as well: R"x( is
      // closed by )x", and a plain )" inside does not end it.
      const std::string close = ")" + std::string(source.substr(i + 2, open - i - 2)) + "\"";
      const size_t end = std::min(source.find(close, open), source.size());
      take(std::string(source.substr(open + 1, end - open - 1)));
      // This can go past the end when the literal is not closed, which the loop condition handles.
      i = end + close.size();
    } else if (source[i] == '"' || source[i] == '\'') {
      const char quote = source[i++];
      std::string literal;
      while (i < source.size() && source[i] != quote) {
        // Takes the backslash here and the character after it below, so an escaped quote does not
        // end the literal. The backslash stays in the text, which then cannot match as a key.
        if (source[i] == '\\' && i + 1 < source.size()) literal += source[i++];
        literal += source[i++];
      }
      ++i;
      // Character literals are read only to step over them; otherwise the quote in '"' would open
      // a string.
      if (quote == '"') take(literal);
    } else {
      ++i;
    }
  }
  return keys;
}

TEST(KeyLiteralScanTest, FindsKeysInLiteralsAndTablesButNotInComments) {
  const std::set<std::string> keys = KeyLiteralsIn(R"src(
    // LangText("MSG_IN_A_LINE_COMMENT")
    /* "MSG_IN_A_BLOCK_COMMENT" */
    const char quote = '"';  "MSG_AFTER_A_QUOTE_CHARACTER";
    constexpr std::array kTable = {"CBX_ONE", "CBX_TWO"};
    LangText("MSG");  LangText("KQ640_SNMP_ReadOnly");
    "text with \"MSG_ESCAPED\" quotes";  "MSG_" ; "KQ642";  "Message";
    R"x(KQ642_RAW)x";
  )src");
  // The escaped name is missing here because it is only a part of a longer literal, and a literal
  // counts only as a whole.
  EXPECT_EQ(keys, (std::set<std::string>{"CBX_ONE", "CBX_TWO", "KQ640_SNMP_ReadOnly", "KQ642_RAW",
                                         "MSG", "MSG_AFTER_A_QUOTE_CHARACTER"}));
}

TEST(LanguageFileTest, DefinesEveryKeyThatTheCodeLooksUp) {
  const LanguageTable table = ShippedTable();
  // emplace keeps the first entry, so a key used in several files is reported once.
  std::map<std::string, std::string> missing;  // key -> first file using it
  size_t found = 0;
  for (const char* area : {"shell", "browser", "config", "link"}) {
    // A folder that does not exist is passed over, so the count after the loops has to notice a
    // scan that found too little.
    if (!std::filesystem::exists(kSourceDir / area)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSourceDir / area)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() ||
          (extension != ".cpp" && extension != ".h" && extension != ".hpp" && extension != ".cc")) {
        continue;
      }
      for (const std::string& key : KeyLiteralsIn(ReadFile(entry.path()))) {
        // Counts uses and not different keys: a key that two files mention adds two.
        ++found;
        if (table.Text(key).empty()) missing.emplace(key, entry.path().string());
      }
    }
  }
  // Without this lower bound a wrong source folder would find no keys, and the test would pass
  // with nothing checked.
  EXPECT_GE(found, kLanguageFormats.size() + 54);  // at least the combo and format keys
  for (const auto& [key, file] : missing) {
    ADD_FAILURE() << key << " (used in " << file << ") is missing from Language/VL_ENGLISH.txt";
  }
}

TEST(LanguageFileTest, DefinesEveryKeyOfTheWindowsAndMessages) {
  const LanguageTable table = ShippedTable();
  int keys = 0;
  for (const std::string& line :
       Lines(ReadFile(kSourceDir / "tests/shell/data/required_language_keys.txt"))) {
    if (line.empty() || line[0] == '#') continue;
    ++keys;
    EXPECT_FALSE(table.Text(line).empty()) << line;
  }
  // The exact count makes a missing or shortened list fail, as the loop alone would pass on an
  // empty file. It has to change together with the list.
  EXPECT_EQ(keys, 398);
}

TEST(LanguageFileTest, EveryLineIsACommentAnEmptyLineOrOneWellFormedEntry) {
  const std::vector<std::string> lines = Lines(ShippedFile());
  EXPECT_LE(lines.size(), static_cast<size_t>(kMaxLanguageLines));
  std::set<std::string> keys;
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (line.empty() || line[0] == '/') continue;
    // Lines removes the newline, so it is put back for the parser. The ASSERT after it guards the
    // uses of entry below.
    const auto entry = ParseLanguageLine(line + "\n");
    ASSERT_TRUE(entry.has_value()) << "line " << n + 1 << ": " << line;
    EXPECT_EQ(line.back(), '"') << "line " << n + 1 << " does not end with its closing quote";
    // insert reports false for a key that is already in the set, which is how a repeated key is
    // found.
    EXPECT_TRUE(keys.insert(entry->first).second)
        << "line " << n + 1 << " repeats " << entry->first;
    EXPECT_TRUE(IsLanguageKey(entry->first)) << "line " << n + 1 << ": " << entry->first;
    EXPECT_FALSE(entry->second.empty()) << "line " << n + 1 << ": " << entry->first;
  }
}

TEST(LanguageFileTest, GivesTheVersionTextsTheProgramChecksAndShows) {
  const LanguageTable table = ShippedTable();
  EXPECT_EQ(table.Text("MAX_VERSION"), "2.0.15");
  const std::string productVersion = table.Text("PRODUCT_VERSION");
  // Has to be an ASSERT, because back() on an empty string is undefined.
  ASSERT_FALSE(productVersion.empty());
  EXPECT_EQ(productVersion.back(), ' ');
  // The separators the menus use as hidden switches must look like separators.
  EXPECT_EQ(table.Text("MENU_SEPARATOR"), "-");
}

TEST(LanguageFileTest, FormatTextsCarryExactlyTheirPlaceholdersAndOtherTextsNone) {
  const LanguageTable table = ShippedTable();
  for (const LanguageFormat& format : kLanguageFormats) {
    // The first loop starts from the known format keys, so a format text that is missing from the
    // file is compared as well. The second loop starts from the file and covers the remaining
    // texts.
    EXPECT_EQ(PlaceholdersOf(table.Text(format.key)), format.placeholders) << format.key;
  }
  for (const std::string& line : Lines(ShippedFile())) {
    const auto entry = ParseLanguageLine(line);
    if (!entry) continue;
    const bool isFormat =
        std::any_of(kLanguageFormats.begin(), kLanguageFormats.end(),
                    [&](const LanguageFormat& f) { return f.key == entry->first; });
    // A stray percent sign in an ordinary text fails here.
    if (!isFormat) {
      EXPECT_EQ(entry->second.find('%'), std::string::npos) << entry->first;
    }
  }
}

TEST(LanguageFileTest, FillsEveryComboText) {
  const ComboTextTable texts = MakeComboTexts(ShippedTable());
  // A generic lambda, because the lists have different lengths and so different types.
  auto allFilled = [](const auto& entries) {
    return std::none_of(entries.begin(), entries.end(), [](const auto& e) { return e.empty(); });
  };
  EXPECT_TRUE(allFilled(texts.wirelessModes));
  EXPECT_TRUE(allFilled(texts.networkTypes));
  EXPECT_TRUE(allFilled(texts.channels));
  EXPECT_TRUE(allFilled(texts.bgModes));
  EXPECT_TRUE(allFilled(texts.transmitRates));
  EXPECT_TRUE(allFilled(texts.countries));
  EXPECT_TRUE(allFilled(texts.securityModes));
  EXPECT_TRUE(allFilled(texts.authenticationTypes));
}

// The configuration windows find the tree nodes they add and remove by their texts.
struct TreeOfWindow {
  std::string prefix;
  std::vector<std::string> nodes;
  // The nodes whose text must be unique within their window. Each name is also in nodes, and
  // prefix plus name gives the language key, such as KQ640PLUS_TVW_WDS.
  std::vector<std::string> foundByText;
};

TEST(LanguageFileTest, TreeNodesThatAreFoundByTextHaveTextsOfTheirOwn) {
  const LanguageTable table = ShippedTable();
  const std::vector<TreeOfWindow> windows = {
      {"KQ640PLUS_TVW_",
       {"INFORMATION", "GENERAL", "CONFIGURATION", "ENCRYPTION", "WDS", "ACCESSCONTROL", "SNMP",
        "PARAMETER", "ADVANCED", "TCPIP", "STATISTICS", "APBROWSER", "ADVANCE", "UPGRADE",
        "PASSWORD", "LOGOUT"},
       {"WDS", "ACCESSCONTROL", "SNMP", "PARAMETER", "ADVANCED"}},
      {"KQ642_TVW_",
       {"INFORMATION", "GENERAL", "CONFIGURATION", "ENCRYPTION", "ADVANCED", "ACCESSCONTROL",
        "STATISTICS", "APBROWSER", "ADVANCE", "UPGRADE", "PASSWORD", "LOGOUT"},
       {"ACCESSCONTROL"}}};
  for (const TreeOfWindow& window : windows) {
    // Compares each searched node with the other nodes of the same window, 5 x 15 = 75 pairs for
    // the first. If two texts were equal, a search by text could hit the wrong node. Texts may
    // repeat between the two windows, and between nodes that are not searched for.
    for (const std::string& searched : window.foundByText) {
      for (const std::string& other : window.nodes) {
        if (other == searched) continue;
        EXPECT_NE(table.Text(window.prefix + searched), table.Text(window.prefix + other))
            << window.prefix << searched << " and " << window.prefix << other;
      }
    }
  }
}

}  // namespace
}  // namespace shell
