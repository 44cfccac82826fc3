/*
 * Tests the site survey, which asks the device for up to two pages of access points and gathers
 * them in the global SurveyTable. Page builds the raw bytes of a page, Pages makes the simulated
 * device answer with them, and StoredEssids reads back what FetchSiteSurvey kept. The session
 * statuses queued in the fixture are used up before page data is given, which lets a test play
 * through refused sessions and new logins. The last tests call the table lookups and the rate
 * sorting directly, and the lookup tests reset the shared table when they finish.
 */
#include "link/device/site_survey.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "link/device/device_commands.h"
#include "link/requests/link_params.h"
#include "link/state/link_state.h"
#include "tests/link/device_fixture.h"

namespace devlink {
namespace {

using namespace devlink::testing;

// An access point as a survey page carries it.
struct AccessPoint {
  Mac bssid{};
  std::string essid;  // up to 33 bytes, NUL-padded on the wire
  uint8_t channel = 6;
  uint8_t signal = 70;
  uint16_t capability = 0x0001;
  // The top bit is set in these rates and is removed when they are stored: 82 becomes 2 and 96
  // becomes 22.
  Bytes rates = Hex("82 84 8B 96");
  uint8_t security = 0;
};

// Number, address and name go together, so a stored name tells which entry it came from. An empty
// essid argument selects the default name; a test that needs an empty one has to clear the field
// afterwards.
AccessPoint Ap(int number, std::string essid = {}) {
  AccessPoint ap;
  ap.bssid = {0x00, 0x50, 0x00, 0x00, 0x00, static_cast<uint8_t>(number)};
  ap.essid = essid.empty() ? "net" + std::to_string(number) : essid;
  // Keeps the channel within 1 to 14; number 16 gets 16 % 14 + 1 = 3.
  ap.channel = static_cast<uint8_t>(number % 14 + 1);
  return ap;
}

std::vector<AccessPoint> Aps(int first, int last) {
  std::vector<AccessPoint> aps;
  for (int i = first; i <= last; ++i) aps.push_back(Ap(i));
  return aps;
}

// Byte 0 is the number of access points found, given separately from the entries so that the two
// can disagree. Each entry takes 58 bytes: address at 0, name at 6, channel at 39, signal at 40,
// capability at 41, rates at 43 and security at 57. Sixteen entries make 1 + 16 × 58 = 929 bytes.
Bytes Page(int found, const std::vector<AccessPoint>& aps) {
  Bytes page{static_cast<uint8_t>(found)};
  for (const AccessPoint& ap : aps) {
    Bytes entry(58, 0);
    std::copy(ap.bssid.begin(), ap.bssid.end(), entry.begin());
    std::memcpy(entry.data() + 6, ap.essid.data(), std::min<size_t>(ap.essid.size(), 33));
    entry[39] = ap.channel;
    entry[40] = ap.signal;
    // The capability is sent low byte first.
    entry[41] = static_cast<uint8_t>(ap.capability);
    entry[42] = static_cast<uint8_t>(ap.capability >> 8);
    // There is room for 14 rates, up to byte 56; a longer list would run into the security byte.
    std::copy(ap.rates.begin(), ap.rates.end(), entry.begin() + 43);
    entry[57] = ap.security;
    page.insert(page.end(), entry.begin(), entry.end());
  }
  return page;
}

std::vector<std::string> StoredEssids() {
  std::vector<std::string> essids;
  for (int i = 0; i < SurveyTable.count; ++i) essids.emplace_back(SurveyTable.entries[i].essid);
  return essids;
}

std::vector<std::string> Essids(int first, int last) {
  std::vector<std::string> essids;
  for (int i = first; i <= last; ++i) essids.push_back("net" + std::to_string(i));
  return essids;
}

class SurveyTest : public DeviceTest {
 protected:
  // The device answers the first page and the second with these data (or
  // with the status alone, when given).
  void Pages(Bytes first, Bytes second = {}) {
    // The pages are copied into the function because it runs after Pages has returned. The status
    // queues are reached through this, so they can be filled before or after the call.
    onCommand = [this, first, second](const SentPacket& request) -> std::vector<Bytes> {
      const Bytes code = CommandData(request);
      // 10 02 asks for the first page; any other command is answered as the second.
      const bool isFirst = code == Hex("10 02");
      if (isFirst && !firstStatuses.empty()) {
        const uint16_t status = firstStatuses.front();
        firstStatuses.pop_front();
        return {CommandAnswer(request, status, {})};
      }
      if (!isFirst && !secondStatuses.empty()) {
        const uint16_t status = secondStatuses.front();
        secondStatuses.pop_front();
        return {CommandAnswer(request, status, {})};
      }
      return {CommandAnswer(request, 0, isFirst ? first : second)};
    };
  }
  std::deque<uint16_t> firstStatuses;
  std::deque<uint16_t> secondStatuses;
};

// With 16 found, the first page holds them all and 10 04 is not sent. The 10000 passed in does not
// remain as the reply timeout, which is 3000 again afterwards.
TEST_F(SurveyTest, SixteenAccessPointsNeedOnlyTheFirstPage) {
  Pages(Page(16, Aps(1, 16)));
  EXPECT_TRUE(FetchSiteSurvey(10000));
  EXPECT_EQ(CommandsSent(), std::vector<Bytes>{Hex("10 02")});
  EXPECT_EQ(StoredEssids(), Essids(1, 16));
  EXPECT_EQ(loginDeviceCalls, 1);
  EXPECT_EQ(GetReplyTimeout(), 3000);
}

TEST_F(SurveyTest, TwentyAccessPointsComeInTwoPages) {
  Pages(Page(20, Aps(1, 16)), Page(20, Aps(17, 20)));
  EXPECT_TRUE(FetchSiteSurvey(10000));
  EXPECT_EQ(CommandsSent(), (std::vector<Bytes>{Hex("10 02"), Hex("10 04")}));
  EXPECT_EQ(StoredEssids(), Essids(1, 20));
}

// net3 has no name, net5 repeats the address of net1, and net18 repeats that of net2 from the
// first page. The entries after a skipped one move up, so five are stored in a row.
TEST_F(SurveyTest, EmptyEssidsAndRepeatedBssidsAreSkippedWithoutGaps) {
  std::vector<AccessPoint> aps = Aps(1, 6);
  aps[2].essid = "";
  aps[4].bssid = aps[0].bssid;
  std::vector<AccessPoint> second = Aps(17, 18);
  second[1].bssid = aps[1].bssid;  // also across the pages
  Pages(Page(18, aps), Page(18, second));
  EXPECT_TRUE(FetchSiteSurvey(10000));
  EXPECT_EQ(StoredEssids(), (std::vector<std::string>{"net1", "net2", "net4", "net6", "net17"}));
}

TEST_F(SurveyTest, AnEntryIsStoredFieldByField) {
  AccessPoint ap = Ap(1, "office");
  ap.channel = 11;
  ap.signal = 42;
  ap.capability = 0x0411;  // on the wire 11 04
  ap.rates = Hex("82 84 8B 96 0C 12 18 24 30 48 60 6C 00 00");
  ap.security = 1;
  Pages(Page(1, {ap}));
  ASSERT_TRUE(FetchSiteSurvey(10000));
  ASSERT_EQ(SurveyTable.count, 1);
  const SurveyEntry& entry = SurveyTable.entries[0];
  EXPECT_EQ(entry.bssid, ap.bssid);
  EXPECT_STREQ(entry.essid, "office");
  EXPECT_EQ(entry.channel, 11);
  EXPECT_EQ(entry.signal, 42);
  EXPECT_EQ(entry.capability, 0x0411);
  // The rates are stored without their top bit and sorted, with unused zeros in front. 22 stands
  // before 12 because SortRateList puts the 802.11b rates first.
  EXPECT_EQ(ToHex(entry.rates.data(), entry.rates.size()),
            ToHex(Bytes{0, 0, 2, 4, 11, 22, 12, 18, 24, 36, 48, 72, 96, 108}));
  EXPECT_EQ(entry.security, 1);
}

// The name fills all 33 bytes and leaves no zero at the end, so the stored text is cut to leave
// room for one.
TEST_F(SurveyTest, AThirtyThreeByteEssidIsCutToThirtyTwoCharacters) {
  const std::string essid(33, 'E');
  Pages(Page(1, {Ap(1, essid)}));
  ASSERT_TRUE(FetchSiteSurvey(10000));
  EXPECT_EQ(std::string(SurveyTable.entries[0].essid), std::string(32, 'E'));
}

// The page announces 10 but its length covers three entries, and the length decides.
TEST_F(SurveyTest, OnlyTheEntriesAPageHoldsAreTaken) {
  Pages(Page(10, Aps(1, 3)));
  EXPECT_TRUE(FetchSiteSurvey(10000));
  EXPECT_EQ(StoredEssids(), Essids(1, 3));
}

struct SecondPageCase {
  const char* name;
  int found;        // byte 0 of the first page
  int secondFound;  // byte 0 of the second page
  int secondHeld;   // entries the second page carries
  int expected;     // entries stored
};

// The second page adds its own count less the 16 of the first page, and nothing when that is
// negative: 10 - 16 adds 0. The first page's count is a limit too, so 20 against 30 gives 20. With
// 40 found, the table is full at 32 and the seventeenth entry is dropped. Each case starts from
// the table left by the one before, so the fetch has to empty it.
TEST_F(SurveyTest, TheSecondPageCountNeverUnderflowsAndTheTableHoldsThirtyTwo) {
  const SecondPageCase cases[] = {
      {"as announced", 20, 20, 4, 20},
      {"second page says fewer than 16", 20, 10, 4, 16},
      {"second page says 0", 20, 0, 4, 16},
      {"second page says more than the first", 20, 30, 10, 20},
      {"more than 32 found", 40, 40, 17, 32},
  };
  for (const SecondPageCase& c : cases) {
    SCOPED_TRACE(c.name);
    driver.sent.clear();
    Pages(Page(c.found, Aps(1, 16)), Page(c.secondFound, Aps(17, 16 + c.secondHeld)));
    EXPECT_TRUE(FetchSiteSurvey(10000));
    EXPECT_EQ(StoredEssids(), Essids(1, c.expected));
  }
}

TEST_F(SurveyTest, AFirstPageWithoutDataAnswersFalseWithAnEmptyTable) {
  // Left over from an earlier survey; a failed fetch must clear the entries as well as the count.
  SurveyTable.count = 3;
  SurveyTable.entries[0].channel = 9;
  Pages(Bytes{});  // a reply without data
  EXPECT_FALSE(FetchSiteSurvey(10000));
  EXPECT_EQ(SurveyTable.count, 0);
  EXPECT_EQ(SurveyTable.entries[0].channel, 0);
  EXPECT_EQ(GetReplyTimeout(), 3000);
}

// A first page that is too long fails the survey. A second page that is too long only adds
// nothing: the 16 entries already stored remain and the result is true.
TEST_F(SurveyTest, AReplyOf1024BytesOrMoreCountsAsOneWithoutData) {
  Bytes huge = Page(16, Aps(1, 16));
  huge.resize(1024, 0);
  Pages(huge);
  EXPECT_FALSE(FetchSiteSurvey(10000));
  EXPECT_EQ(SurveyTable.count, 0);

  Bytes second = Page(20, Aps(17, 20));
  second.resize(1100, 0);
  Pages(Page(20, Aps(1, 16)), second);
  EXPECT_TRUE(FetchSiteSurvey(10000));
  EXPECT_EQ(StoredEssids(), Essids(1, 16));
}

// One login comes before the first command and one after each refusal: 1 + 2 + 1 = 4. The first
// page is asked for three times and the second twice.
TEST_F(SurveyTest, AnInvalidSessionIsLoggedInAgainAndAskedAgain) {
  firstStatuses = {kMgmtSessionInvalid, kMgmtSessionInvalid};
  secondStatuses = {kMgmtSessionInvalid};
  Pages(Page(20, Aps(1, 16)), Page(20, Aps(17, 20)));
  EXPECT_TRUE(FetchSiteSurvey(10000));
  EXPECT_EQ(CommandsSent(), (std::vector<Bytes>{Hex("10 02"), Hex("10 02"), Hex("10 02"),
                                                Hex("10 04"), Hex("10 04")}));
  EXPECT_EQ(loginDeviceCalls, 4);
  EXPECT_EQ(StoredEssids(), Essids(1, 20));
}

TEST_F(SurveyTest, ADeviceThatKeepsCallingTheSessionInvalidEndsTheSurveyAfterThreeRounds) {
  // Six refusals are queued but only three are used, so it is the limit on rounds that ends the
  // survey.
  firstStatuses = {6, 6, 6, 6, 6, 6};
  Pages(Page(16, Aps(1, 16)));
  EXPECT_FALSE(FetchSiteSurvey(10000));
  EXPECT_EQ(CommandsSent().size(), 3u);
  EXPECT_EQ(loginDeviceCalls, 3);
  EXPECT_EQ(SurveyTable.count, 0);
  EXPECT_EQ(GetReplyTimeout(), 3000);
}

TEST_F(SurveyTest, AFailedLoginEndsTheSurvey) {
  Pages(Page(16, Aps(1, 16)));
  // The login answers are used in order. Here the first one fails, so not even the first page is
  // asked for.
  loginDeviceAnswers = {false};
  EXPECT_FALSE(FetchSiteSurvey(10000));
  EXPECT_TRUE(driver.sent.empty());

  firstStatuses = {kMgmtSessionInvalid};
  // The first login succeeds and the device refuses the session; the failed second login then ends
  // the survey after one command.
  loginDeviceAnswers = {true, false};
  EXPECT_FALSE(FetchSiteSurvey(10000));
  EXPECT_EQ(CommandsSent().size(), 1u);
  EXPECT_EQ(SurveyTable.count, 0);
}

// Once the first page is stored, a failure on the second no longer makes the survey fail.
TEST_F(SurveyTest, ASecondPageRefusedAfterAFailedLoginKeepsTheFirstPage) {
  secondStatuses = {kMgmtSessionInvalid};
  loginDeviceAnswers = {true, false};
  Pages(Page(20, Aps(1, 16)), Page(20, Aps(17, 20)));
  EXPECT_TRUE(FetchSiteSurvey(10000));
  EXPECT_EQ(CommandsSent().size(), 2u);
  EXPECT_EQ(StoredEssids(), Essids(1, 16));
}

// The first argument limits the search: with 1 the address in entry 1 is not seen, and 0 or a
// negative count finds nothing. The all-zero address is found with 1000 because entry 2 is still
// empty.
TEST(SurveyTableTest, SurveyHasBssidLooksAtTheFirstCountEntriesOnly) {
  SurveyTable = {};
  SurveyTable.entries[0].bssid = {1, 1, 1, 1, 1, 1};
  SurveyTable.entries[1].bssid = {2, 2, 2, 2, 2, 2};
  const std::array<uint8_t, 6> second = {2, 2, 2, 2, 2, 2};
  EXPECT_FALSE(SurveyHasBssid(1, second));
  EXPECT_TRUE(SurveyHasBssid(2, second));
  EXPECT_FALSE(SurveyHasBssid(-1, second));
  EXPECT_FALSE(SurveyHasBssid(0, {0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(SurveyHasBssid(1000, {0, 0, 0, 0, 0, 0}));  // the unused entries are zero
  SurveyTable = {};
}

// Any nonzero security value counts, and so does bit 0x0010 of the capability: 0x0011 has it,
// 0x0001 and 0x0100 do not.
TEST(SurveyTableTest, AnEntryIsEncryptedByItsSecurityOrThePrivacyBit) {
  struct Case {
    uint8_t security;
    uint16_t capability;
    bool encrypted;
  };
  const Case cases[] = {
      {0, 0x0001, false}, {1, 0x0001, true}, {2, 0, true}, {0, 0x0011, true}, {0, 0x0100, false}};
  for (const Case& c : cases) {
    SurveyTable.entries[3].security = c.security;
    SurveyTable.entries[3].capability = c.capability;
    EXPECT_EQ(IsSurveyEntryEncrypted(3), c.encrypted) << int(c.security) << " " << c.capability;
  }
  // Entry 0 is made encrypted so that an index out of range cannot pass by being read as entry 0.
  SurveyTable.entries[0].security = 1;
  EXPECT_FALSE(IsSurveyEntryEncrypted(-1));
  EXPECT_FALSE(IsSurveyEntryEncrypted(32));
  SurveyTable = {};
}

// The list is sorted in ascending order, then the first 0x16 (11 Mbit/s) is moved in front of the
// last 0x0C (6 Mbit/s). For 16 0C 0C 02 that gives 02 0C 0C 16 and then 02 0C 16 0C. If either
// value is missing, the sorted order stays.
TEST(SortRateListTest, The80211bRatesComeBeforeThe80211gRates) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"6C 60 48 30 24 18 16 12 0C 0B 04 02", "02 04 0B 16 0C 12 18 24 30 48 60 6C"},
      {"00 16 0B 04 02 00", "00 00 02 04 0B 16"},  // no 6 Mbit/s: sorted only
      {"0C 24 12", "0C 12 24"},                    // no 11 Mbit/s
      {"16 0C 0C 02", "02 0C 16 0C"},              // before the last 6 Mbit/s
      {"16 16 0C", "16 0C 16"},                    // the first 11 Mbit/s only
      {"", ""},
  };
  for (const Case& c : cases) {
    Bytes rates = Hex(c.in);
    SortRateList(rates);
    EXPECT_EQ(ToHex(rates), c.out) << c.in;
  }
}

}  // namespace
}  // namespace devlink
