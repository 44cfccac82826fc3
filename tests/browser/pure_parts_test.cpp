// The parts of the main window that are plain functions: the source-id
// sequence, the version comparison, the MAC order, admission and grouping,
// the status text and the password dialog's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <vector>

#include "browser/device_admission.h"
#include "browser/device_sort.h"
#include "browser/login_texts.h"
#include "browser/random15.h"
#include "browser/status_text.h"
#include "browser/version_check.h"
#include "tests/browser/device_records.h"

namespace {

using browser::BrowseSwitches;
using browsertest::Device;

// Reduces the records to their sixth MAC byte in list order, so one comparison of vectors checks
// both which devices are there and how they are ordered. It tells devices apart only when a test
// gives each its own last byte.
std::vector<uint8_t> LastMacBytes(std::span<const devlink::DeviceRecord> records) {
  std::vector<uint8_t> bytes;
  for (const auto& r : records) bytes.push_back(r.probe.address.mac[5]);
  return bytes;
}

// A freshly made generator must begin with these same six numbers on each run; the source-id test
// below rebuilds the ids from such a sequence.
TEST(Random15, FixedSequenceOfFifteenBitValues) {
  browser::Random15 generator;
  std::vector<int> first;
  for (int i = 0; i < 6; ++i) first.push_back(generator.Next());
  EXPECT_EQ(first, (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724}));
  // Goes on with the same generator after the six values above. ASSERT ends the test at the first
  // value outside 0 to 32767 instead of reporting the rest of a long run.
  for (int i = 0; i < 100000; ++i) {
    const int value = generator.Next();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 32767);
  }
}

// Rebuilds the sequence with a generator of its own, finds where the first id lies in it and then
// checks that the second id comes from the very next pair. The result therefore does not depend on
// how many ids were drawn before.
TEST(Random15, SourceIdsPairTwoValuesOfTheProgramsSequence) {
  // Searches of other tests in this process may have used some ids already.
  browser::Random15 generator;
  std::vector<uint32_t> values;
  // 2000 values make 1000 ids. The search also needs the pair after a match, so it finds the first
  // id only if fewer than 999 were drawn earlier in this process.
  for (int i = 0; i < 2000; ++i) values.push_back(static_cast<uint32_t>(generator.Next()));
  const uint32_t first = browser::NextSourceId();
  const uint32_t second = browser::NextSourceId();
  bool found = false;
  // Steps by two because an id uses up two values; a step of one would also match ids made across
  // two pairs. The bound k + 3 keeps the following pair inside the vector.
  for (size_t k = 0; k + 3 < values.size() && !found; k += 2) {
    // The earlier value is the upper half. The later one is at most 32767, so the addition never
    // carries into it: 41 and 18467 give 41 * 65536 + 18467 = 2705443.
    if ((values[k] << 16) + values[k + 1] != first) continue;
    found = true;
    EXPECT_EQ(second, (values[k + 2] << 16) + values[k + 3]);
  }
  EXPECT_TRUE(found);
  // Holds only if no id was drawn before this test, for instance when it runs alone; then the
  // second id is fixed too.
  if (first == (41u << 16) + 18467u) {
    EXPECT_EQ(second, (6334u << 16) + 26500u);
  }
}

// The first differing character decides, whatever number it belongs to: 2.0.9 counts as greater
// than 2.0.10 because '9' is compared with '1'.
TEST(VersionCheck, ComparesAsTextNotAsNumbers) {
  struct Case {
    const char* product;
    const char* max;
    bool greater;
  };
  // In the last row the byte 0xE9 is 233 when unsigned and so lies above 'z' at 122. Read as a
  // signed char it would be -23 and the result would turn over.
  const Case cases[] = {
      {"2.0.15", "2.0.15", false},  // equal starts the program
      {"2.0.15", "2.0.2", false},   // '1' sorts before '2'
      {"2.0.9", "2.0.10", true},    // '9' sorts after '1'
      {"2.0.15", "", true},         // no MAX_VERSION: every version is greater
      {"2.0", "2.0.1", false},      // a prefix is the smaller
      {"2.0.1", "2.0", true},      {"2.0.\xe9", "2.0.z", true},  // bytes compare unsigned
  };
  for (const Case& c : cases) {
    EXPECT_EQ(browser::IsVersionGreater(c.product, c.max), c.greater)
        << c.product << " vs " << c.max;
  }
}

TEST(VersionCheck, MessageNamesBothVersionsAndTakesNoFormatFromThem) {
  // The maximum comes first here and the product second, the reverse of IsVersionGreater. The %s
  // inside the maximum must come out as it stands; used as a format it would ask for an argument
  // nobody passed.
  EXPECT_EQ(browser::VersionMismatchText("2.0.%s", "2.0.15"),
            "The language dismatches the product.\nThe Max_Version supports 2.0.%s and "
            "lower,while the product version is 2.0.15");
}

// The fixed seed makes a failure repeatable. The last byte has seven possible values and the first
// byte two, so the larger lists are sure to repeat combinations and the sort must cope with equal
// keys.
TEST(QuickSortDevices, SortsAnyRangeByMacAsUnsignedBytes) {
  std::mt19937 random(7);
  for (int size = 0; size < 40; ++size) {
    std::vector<devlink::DeviceRecord> records;
    for (int i = 0; i < size; ++i) {
      auto record = Device("KQ640", static_cast<uint8_t>(random() % 7));
      // 0xF0 is 240 as an unsigned byte but -16 as a signed one. If the sort and MacLess read it
      // differently, the list would fail the order check.
      record.probe.address.mac[0] = static_cast<uint8_t>(random() % 2 == 0 ? 0x02 : 0xF0);
      records.push_back(record);
    }
    // Both bounds are inclusive indexes, so the last is size - 1; the empty list has no such index
    // and is left out.
    if (size > 0) browser::QuickSortDevices(records, 0, size - 1);
    EXPECT_TRUE(std::is_sorted(records.begin(), records.end(), browser::MacLess)) << size;
  }
}

TEST(QuickSortDevices, LeavesOutsideTheRangeAndShortRangesAlone) {
  std::vector<devlink::DeviceRecord> records = {Device("KQ640", 9), Device("KQ640", 5),
                                                Device("KQ640", 7), Device("KQ640", 1)};
  // Elements 1 and 2 hold 5 and 7 and are in order already, so nothing may move. A sort that
  // reached past its range would shift the 9 or the 1.
  browser::QuickSortDevices(records, 1, 2);
  EXPECT_EQ(LastMacBytes(records), (std::vector<uint8_t>{9, 5, 7, 1}));
  // One element, a reversed range and a range beyond both ends of the vector must each leave the
  // list as it was.
  browser::QuickSortDevices(records, 2, 2);
  browser::QuickSortDevices(records, 3, 2);
  browser::QuickSortDevices(records, -1, 9);
  EXPECT_EQ(LastMacBytes(records), (std::vector<uint8_t>{9, 5, 7, 1}));
  // The same list with its full range does change, so the unchanged results above are not those of
  // a sort that does nothing.
  browser::QuickSortDevices(records, 0, 3);
  EXPECT_EQ(LastMacBytes(records), (std::vector<uint8_t>{1, 5, 7, 9}));
}

// The group is 0 for KQ640 and KQ640S, 1 for the two models with a plus, 2 for KQ642 and -1 for a
// device that is not admitted. With allMode off only KQ642 remains; allOem lets the maker 4VANE in
// beside Y-ARC.
TEST(SortBrowseShow, AdmitsByModelAndMakerAsTheSwitchesSay) {
  struct Case {
    const char* model;
    const char* maker;
    BrowseSwitches switches;
    int group;
  };
  // Model and maker must match exactly: a small letter or a trailing blank is enough for -1, even
  // with both switches on.
  const Case cases[] = {
      {"KQ640", "Y-ARC", {1, 0}, 0},  {"KQ640S", "Y-ARC", {1, 0}, 0},
      {"KQ640+", "Y-ARC", {1, 0}, 1}, {"KQ640S+", "Y-ARC", {1, 0}, 1},
      {"KQ642", "Y-ARC", {1, 0}, 2},  {"KQ640", "Y-ARC", {0, 0}, -1},
      {"KQ642", "Y-ARC", {0, 0}, 2},  {"KQ640", "4VANE", {1, 0}, -1},
      {"KQ640", "4VANE", {1, 1}, 0},  {"KQ640", "ACME", {1, 1}, -1},
      {"kq640", "Y-ARC", {1, 1}, -1}, {"KQ641", "Y-ARC", {1, 1}, -1},
      {"KQ642", "y-arc", {1, 1}, -1}, {"KQ642 ", "Y-ARC", {1, 1}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(browser::AdmittedGroup(Device(c.model, 1, c.maker).probe, c.switches), c.group)
        << c.model << " " << c.maker << " mode " << int(c.switches.allMode) << " oem "
        << int(c.switches.allOem);
  }
}

TEST(SortBrowseShow, ListsGroupsInOrderEachByAscendingMac) {
  // The devices come mixed, as a search may deliver them. The 4VANE one is dropped because the
  // default switches leave allOem off, so eight found become seven listed.
  const std::vector<devlink::DeviceRecord> found = {Device("KQ642", 0x30, "Y-ARC", 1),
                                                    Device("KQ640+", 0x22),
                                                    Device("KQ640", 0x12),
                                                    Device("KQ640S+", 0x21),
                                                    Device("KQ642", 0x05, "Y-ARC", 2),
                                                    Device("KQ640S", 0x11),
                                                    Device("KQ640", 0x40, "4VANE"),
                                                    Device("KQ642", 0x31, "Y-ARC", 3)};
  std::array<devlink::DeviceRecord, 250> list{};
  const browser::ListingCounts counts = browser::SortBrowseShow(found, BrowseSwitches{}, list);
  ASSERT_EQ(counts.listed, 7);
  // 0x05 stands after 0x22 because the group decides first and the MAC orders only within it.
  EXPECT_EQ(LastMacBytes(std::span(list.data(), 7)),
            (std::vector<uint8_t>{0x11, 0x12, 0x21, 0x22, 0x05, 0x30, 0x31}));
  EXPECT_EQ(counts.groupCount, (std::array<int, 3>{2, 2, 3}));
  EXPECT_EQ(counts.groupListed, (std::array<int, 3>{2, 2, 3}));
  // KQ642 in role 2 is a station; roles 1 and 3 count as access points.
  EXPECT_EQ(counts.stationCount, 3);
  // The four are the two plus models and the KQ642 devices ending in 0x30 and 0x31; the three
  // stations are 0x11, 0x12 and 0x05.
  EXPECT_EQ(counts.apCount, 4);
}

TEST(SortBrowseShow, SkipsARepeatedMacWithinAGroupAndKeepsEqualNames) {
  auto twin = Device("KQ640", 0x12);
  auto sameName = Device("KQ640", 0x13);
  // Gives the third device the name of the first but leaves its MAC different, to show that a
  // repeat is recognised by the MAC and not by the name.
  std::strcpy(sameName.probe.deviceName, twin.probe.deviceName);
  const std::vector<devlink::DeviceRecord> found = {twin, Device("KQ640", 0x12), sameName};
  std::array<devlink::DeviceRecord, 250> list{};
  const browser::ListingCounts counts = browser::SortBrowseShow(found, BrowseSwitches{}, list);
  EXPECT_EQ(counts.listed, 2);
  // groupCount takes in admitted devices before repeats are dropped, groupListed only those that
  // reach the list: 3 against 2 here.
  EXPECT_EQ(counts.groupCount[0], 3);
  EXPECT_EQ(counts.groupListed[0], 2);
  EXPECT_STREQ(list[0].probe.deviceName, list[1].probe.deviceName);
}

TEST(SortBrowseShow, OnlyKq642WhenAllModeIsOff) {
  const std::vector<devlink::DeviceRecord> found = {
      Device("KQ640", 1), Device("KQ642", 2, "Y-ARC", 2), Device("KQ640+", 3)};
  std::array<devlink::DeviceRecord, 250> list{};
  const auto counts = browser::SortBrowseShow(found, BrowseSwitches{0, 0}, list);
  ASSERT_EQ(counts.listed, 1);
  EXPECT_STREQ(list[0].probe.model, "KQ642");
  EXPECT_EQ(counts.stationCount, 1);
  EXPECT_EQ(counts.apCount, 0);
}

TEST(SortBrowseShow, NothingAdmittedListsNothing) {
  const std::vector<devlink::DeviceRecord> found = {Device("KQ640", 1, "4VANE")};
  std::array<devlink::DeviceRecord, 250> list{};
  const auto counts = browser::SortBrowseShow(found, BrowseSwitches{}, list);
  EXPECT_EQ(counts.listed, 0);
  EXPECT_EQ(counts.apCount + counts.stationCount, 0);
}

// Fills the table through its own line reader. The leading blanks in " and" and " found" are part
// of the texts, and the expected status lines rely on them.
shell::LanguageTable EnglishTexts() {
  shell::LanguageTable texts;
  std::istringstream file(
      "MAIN_TYPE_AP \"Access Point\"\nMAIN_TYPE_STATION \"Station\"\n"
      "MAIN_TYPE_DEVICE \"Device\"\nMAIN_TYPE_COMPLEX \"(s)\"\nMAIN_TYPE_AND \" and\"\n"
      "SM_FINDDEVICES \" found\"\nPWD_PWDSTR1 \"AP text\"\nPWD_PWDSTR2 \"Device: \"\n"
      "PWD_PWDSTR3 \"Station text\"\n");
  texts.ReadLines(file);
  return texts;
}

TEST(StatusText, CountsAccessPointsStationsOrDevices) {
  const shell::LanguageTable texts = EnglishTexts();
  struct Case {
    int listed, aps, stations;
    const char* text;
  };
  // The number stands between two blanks on each side. With 1 and 2 the line is "  1  ", "Access
  // Point", "(s)", " and", "  2  ", "Station", "(s)", " found"; a kind with count 0 is left out,
  // and with neither kind the listed count is shown as devices.
  const Case cases[] = {
      {3, 1, 2, "  1  Access Point(s) and  2  Station(s) found"},
      {2, 0, 2, "  2  Station(s) found"},
      {4, 4, 0, "  4  Access Point(s) found"},
      {0, 0, 0, "  0  Device(s) found"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(browser::DiscoveryStatusText(c.listed, c.aps, c.stations, texts), c.text);
  }
}

TEST(StatusText, NeverExceedsItsBufferWhateverTheLanguageTexts) {
  shell::LanguageTable texts;
  // Uncut, the line would have at least 2020 characters: 7 for the number and 1000 for the type on
  // each side, with 6 for the joining text between them.
  std::istringstream file("MAIN_TYPE_AP \"" + std::string(500, 'a') + "\"\nMAIN_TYPE_STATION \"" +
                          std::string(500, 's') + "\"\nMAIN_TYPE_COMPLEX \"" +
                          std::string(500, 'c') + "\"\nMAIN_TYPE_AND \"%s%n%d\"\n");
  texts.ReadLines(file);
  const std::string text = browser::DiscoveryStatusText(250, 125, 125, texts);
  // One place of the capacity is kept for the terminating zero, so the cut text is exactly one
  // shorter.
  EXPECT_EQ(text.size(), browser::kStatusTextCapacity - 1);
  EXPECT_EQ(text.substr(0, 9), "  125  aa");
  EXPECT_NE(text.find("%s%n%d"), std::string::npos);  // a language text is no format
}

TEST(PasswordTexts, ExplanationFollowsModelAndRole) {
  const shell::LanguageTable texts = EnglishTexts();
  struct Case {
    const char* model;
    uint8_t pattern;
    const char* text;
  };
  // The role matters for KQ642 alone: 2 is a station, 1 an access point, and another value falls
  // back to the device line. KQ640 stays a station even with role 1, and KQ640+ an access point
  // even with role 2.
  const Case cases[] = {
      {"KQ640", 1, "Station text"},    {"KQ640S", 2, "Station text"},   {"KQ640+", 2, "AP text"},
      {"KQ640S+", 0, "AP text"},       {"KQ642", 2, "Station text"},    {"KQ642", 1, "AP text"},
      {"KQ642", 0, "Device: KQ642-9"}, {"KQ642", 7, "Device: KQ642-9"},
  };
  for (const Case& c : cases) {
    const auto device = Device(c.model, 9, "Y-ARC", c.pattern);
    EXPECT_EQ(browser::PasswordExplanation(device.probe, texts), c.text)
        << c.model << " " << int(c.pattern);
  }
  EXPECT_EQ(browser::PasswordDeviceLine(Device("KQ640+", 4).probe, texts), "Device: KQ640+-4");
}

}  // namespace
