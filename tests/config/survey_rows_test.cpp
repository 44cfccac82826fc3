// The AP browser's rows: which survey entries a station lists, and the texts
// of a row.
#include "config/shared/survey_rows.h"

#include <gtest/gtest.h>

#include <cstring>

namespace config {
namespace {

// Checks the texts and the selection behind the AP browser's rows. Entry makes a survey entry with
// just its capability and security set for the capability texts, while the table tests fill a
// whole record and run it through BuildSurveyRows. A row carries the index of its table entry, so
// a filtered list still leads back to the record.
devlink::SurveyEntry Entry(uint16_t capability, uint8_t security = 0) {
  devlink::SurveyEntry entry;
  entry.capability = capability;
  entry.security = security;
  return entry;
}

TEST(SurveyRowsTest, CapabilityNamesTheKindAndTheSecurity) {
  struct Case {
    uint16_t capability;
    uint8_t security;
    const char* kq640;  // WPA PSK or WPA
    const char* kq642;  // WPA PSK for either
  };
  // Bit 0x0001 gives AP, 0x0002 Ad Hoc and 0x0010 WEP On. A security value the wording knows
  // replaces the WEP part: security 3 is unknown to the first wording, which falls back to the WEP
  // bit, but reads as WPA PSK in the second.
  const Case cases[] = {
      {0x0011, 0, " AP,WEP On", " AP,WEP On"},
      {0x0002, 1, " Ad Hoc,WPA PSK", " Ad Hoc,WPA PSK"},
      {0x0001, 2, " AP,WPA", " AP,WPA PSK"},
      {0x0003, 0, " AP,WEP Off", " AP,WEP Off"},  // ESS wins over IBSS
      {0x0010, 3, " Unknown,WEP On", " Unknown,WPA PSK"},
      {0x0000, 0, " Unknown,WEP Off", " Unknown,WEP Off"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SurveyCapabilityText(Entry(c.capability, c.security), WpaWording::kPskOrWpa), c.kq640)
        << c.capability << "/" << int(c.security);
    EXPECT_EQ(SurveyCapabilityText(Entry(c.capability, c.security), WpaWording::kPskForAny),
              c.kq642)
        << c.capability << "/" << int(c.security);
  }
}

TEST(SurveyRowsTest, RatesSignalChannelAndBssid) {
  // Units of 500 kbit/s with the top bit masked off: 0x82 is 2, hence 1, and 0x0B is 11, hence
  // 5.5. The 0x00 gives no text but does not end the list, and 0x05 (2.5) gives none either.
  const uint8_t rates[] = {0x82, 0x84, 0x0B, 0x16, 0x00, 0x0C, 0x6C, 0x30, 0x05};
  EXPECT_EQ(SurveyRatesText(std::span(rates).first(5)), "1,2,5.5,11");
  EXPECT_EQ(SurveyRatesText(rates), "1,2,5.5,11,6,54,24");
  EXPECT_EQ(SurveyRatesText({}), "");
  struct Signal {
    uint8_t value;
    const char* text;
  };
  // Percent of 80, rounded down: 79 * 100 / 80 is 98.75 and shows 98. Zero is raised to 1, and
  // values above 80 stay at 100.
  for (const Signal s :
       {Signal{0, "  1%"}, {1, "  1%"}, {40, " 50%"}, {79, " 98%"}, {80, "100%"}, {200, "100%"}}) {
    EXPECT_EQ(SurveySignalText(s.value), s.text) << int(s.value);
  }
  EXPECT_EQ(SurveyChannelText(6), " 6");
  EXPECT_EQ(SurveyChannelText(11), "11");
  EXPECT_EQ(SurveyBssidText({0x02, 0x4B, 0x51, 0x00, 0xAB, 0x0F}), "024b5100ab0f");
}

TEST(SurveyRowsTest, NetworkTypeFilterKeepsTheEntryOfEachRow) {
  devlink::SurveyTableRecord table;
  // In order: ad hoc, AP with WEP, neither kind, both kinds, AP.
  const uint16_t capabilities[] = {0x0002, 0x0011, 0x0000, 0x0003, 0x0001};
  table.count = std::size(capabilities);
  for (size_t i = 0; i < std::size(capabilities); ++i) {
    table.entries[i].capability = capabilities[i];
    std::snprintf(table.entries[i].essid, sizeof table.entries[i].essid, "net%zu", i);
  }
  auto entries = [&](uint8_t networkType) {
    std::vector<int> shown;
    for (const SurveyRow& row : BuildSurveyRows(table, networkType, WpaWording::kPskOrWpa)) {
      shown.push_back(row.entry);
    }
    return shown;
  };
  // Neither bit: both types; both bits: neither type; another type: all.
  EXPECT_EQ(entries(1), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(entries(2), (std::vector<int>{0, 2}));
  EXPECT_EQ(entries(0), (std::vector<int>{0, 1, 2, 3, 4}));
  const std::vector<SurveyRow> rows = BuildSurveyRows(table, 1, WpaWording::kPskOrWpa);
  // Row 1 is entry 2 here, because the ad hoc entry 0 dropped out; an index into the rows is not
  // an index into the table.
  EXPECT_EQ(rows[1].essid, "net2");
  EXPECT_EQ(rows[1].capability, " Unknown,WEP Off");
}

TEST(SurveyRowsTest, AtMostThirtyTwoEntriesAndEssidsBoundedByTheirField) {
  devlink::SurveyTableRecord table;
  table.count = 255;  // more than the table holds
  for (devlink::SurveyEntry& entry : table.entries) entry.capability = 0x0001;
  // An ESSID without its NUL ends with its field.
  std::memset(table.entries[31].essid, 'x', sizeof table.entries[31].essid);
  const std::vector<SurveyRow> rows = BuildSurveyRows(table, 1, WpaWording::kPskOrWpa);
  ASSERT_EQ(rows.size(), 32u);
  EXPECT_EQ(rows.back().entry, 31);
  EXPECT_EQ(rows.back().essid, QString(devlink::kSurveyEssidSize, 'x'));
}

}  // namespace
}  // namespace config
