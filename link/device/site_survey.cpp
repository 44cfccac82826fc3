/*
 * Fills SurveyTable from the device's answers to two survey commands and answers questions about
 * its entries. FetchSiteSurvey clears the table, gets the first page through AskFirstPage and asks
 * for the second when the device counts more than 16 access points. StorePage limits each page to
 * the entries it really holds, and StoreEntry turns one 58-byte wire entry into a SurveyEntry.
 * Both pages append to the same table, so the duplicate check also works across them.
 */
#include "link/device/site_survey.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "link/codec/byte_order.h"
#include "link/device/device_command_request.h"
#include "link/device/device_commands.h"
#include "link/device/reply_timeout_scope.h"
#include "link/device/window_hooks.h"
#include "link/state/link_state.h"

namespace devlink {
namespace {

constexpr int kEntriesPerPage = 16;
constexpr size_t kWireEntrySize = 58;
// Offsets in an entry on the wire.
constexpr size_t kWireEssid = 6;
constexpr size_t kWireChannel = 39;
constexpr size_t kWireSignal = 40;
constexpr size_t kWireCapability = 41;  // little-endian
constexpr size_t kWireRates = 43;
constexpr size_t kWireSecurity = 57;

constexpr int kMaxSessionRounds = 3;
constexpr uint8_t kBasicRateBit = 0x80;
constexpr uint16_t kPrivacyBit = 0x10;
constexpr uint8_t kRate6Mbit = 12;
constexpr uint8_t kRate11Mbit = 22;

void StoreEntry(const uint8_t* wire) {
  // Takes the next slot without a bound check of its own; StorePage compares the count with
  // kSurveyCapacity before each call.
  SurveyEntry& entry = SurveyTable.entries[SurveyTable.count++];
  std::copy_n(wire, entry.bssid.size(), entry.bssid.begin());
  std::memcpy(entry.essid, wire + kWireEssid, kSurveyEssidSize);
  entry.essid[kSurveyEssidSize - 1] = '\0';  // an ESSID of 33 bytes has no NUL of its own
  entry.channel = wire[kWireChannel];
  entry.signal = wire[kWireSignal];
  entry.capability = ReadLe16(wire + kWireCapability);
  for (int i = 0; i < kSurveyRateCount; ++i) {
    // The basic-rate mark is cleared so that equal speeds compare equal: 0x96 becomes 0x16, the 22
    // that SortRateList looks for.
    entry.rates[i] = wire[kWireRates + i] & static_cast<uint8_t>(~kBasicRateBit);
  }
  SortRateList(entry.rates);
  entry.security = wire[kWireSecurity];
}

// Stores up to wanted entries of the page, as far as the page holds them,
// skipping those without ESSID and those whose BSSID is stored already.
void StorePage(std::span<const uint8_t> page, int wanted) {
  if (page.empty()) return;
  // One count byte precedes the entries and a cut-off last entry is dropped: a page of 120 bytes
  // holds (120 - 1) / 58 = 2.
  const int held = static_cast<int>((page.size() - 1) / kWireEntrySize);
  const int count = std::min(wanted, held);
  for (int i = 0; i < count && SurveyTable.count < kSurveyCapacity; ++i) {
    const uint8_t* wire = page.data() + 1 + i * kWireEntrySize;
    std::array<uint8_t, 6> bssid;
    std::copy_n(wire, bssid.size(), bssid.begin());
    // A skipped entry still uses up one of the wanted positions, so the table can end up shorter
    // than the device's count.
    if (wire[kWireEssid] == 0 || SurveyHasBssid(SurveyTable.count, bssid)) continue;
    StoreEntry(wire);
  }
}

// The reply to the first page; none when a login fails or the device keeps
// calling the session invalid.
std::optional<CommandOutcome> AskFirstPage() {
  for (int round = 0; round < kMaxSessionRounds; ++round) {
    if (!LoginDevice()) return std::nullopt;
    CommandOutcome outcome = SendCommand(kCommandSurveyFirstPage, false);
    if (outcome.result != kMgmtSessionInvalid) return outcome;
  }
  return std::nullopt;
}

}  // namespace

bool FetchSiteSurvey(uint16_t replyTimeoutMs) {
  const ReplyTimeoutScope timeout(replyTimeoutMs);
  SurveyTable = {};
  const std::optional<CommandOutcome> first = AskFirstPage();
  if (!first || first->data.empty()) return false;
  const int found = first->data[0];
  StorePage(first->data, std::min(found, kEntriesPerPage));

  if (found > kEntriesPerPage) {
    CommandOutcome second = SendCommand(kCommandSurveySecondPage, false);
    // The second page gets one new login at most. If it still fails, the entries of the first page
    // stay and the survey counts as successful.
    if (second.result == kMgmtSessionInvalid && LoginDevice()) {
      second = SendCommand(kCommandSurveySecondPage, false);
    }
    if (!second.data.empty()) {
      // The count byte covers both pages: with 20 found, 20 - 16 = 4 entries are wanted here. A
      // second count of 10 gives -6, for which StorePage stores nothing.
      StorePage(second.data, std::min<int>(second.data[0], found) - kEntriesPerPage);
    }
  }
  return true;
}

bool SurveyHasBssid(int count, const std::array<uint8_t, 6>& bssid) {
  const int checked = std::clamp(count, 0, kSurveyCapacity);
  return std::any_of(SurveyTable.entries.begin(), SurveyTable.entries.begin() + checked,
                     [&](const SurveyEntry& entry) { return entry.bssid == bssid; });
}

bool IsSurveyEntryEncrypted(int index) {
  if (index < 0 || index >= kSurveyCapacity) return false;
  const SurveyEntry& entry = SurveyTable.entries[index];
  return entry.security != 0 || (entry.capability & kPrivacyBit) != 0;
}

void SortRateList(std::span<uint8_t> rates) {
  std::sort(rates.begin(), rates.end());
  std::optional<size_t> last6Mbit;
  for (size_t i = 0; i < rates.size(); ++i) {
    if (rates[i] == kRate6Mbit) last6Mbit = i;
    if (rates[i] != kRate11Mbit) continue;
    // Moves the 11 Mbit/s rate forward and shifts the rates between by one: 2 4 11 12 18 22 24
    // becomes 2 4 11 22 12 18 24.
    if (last6Mbit)
      std::rotate(rates.begin() + *last6Mbit, rates.begin() + i, rates.begin() + i + 1);
    return;
  }
}

}  // namespace devlink
