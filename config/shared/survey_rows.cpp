/*
 * Turns a site survey into AP browser rows: entries are first filtered by the station's network
 * type, then each field of a kept entry is formatted on its own. Filtering leaves gaps, so a row's
 * position can differ from its table index, and each row carries that index. The capability text
 * joins network kind and security, worded as the caller chooses.
 */
#include "config/shared/survey_rows.h"

#include <QStringList>
#include <algorithm>
#include <cstring>
#include <string_view>

#include "shell/display_text.h"

namespace config {
namespace {

constexpr uint16_t kCapabilityEss = 0x0001;
constexpr uint16_t kCapabilityIbss = 0x0002;
constexpr uint16_t kCapabilityPrivacy = 0x0010;
constexpr uint8_t kNetworkInfrastructure = 1;
constexpr uint8_t kNetworkAdHoc = 2;
constexpr uint8_t kSecurityWpaPsk = 1;
constexpr uint8_t kSecurityWpa = 2;
constexpr int kSignalFull = 80;

struct RateText {
  uint8_t code;
  const char* text;
};
constexpr RateText kRateTexts[] = {{2, "1"},   {4, "2"},   {11, "5.5"}, {12, "6"},
                                   {18, "9"},  {22, "11"}, {24, "12"},  {36, "18"},
                                   {48, "24"}, {72, "36"}, {96, "48"},  {108, "54"}};

QString SecurityText(const devlink::SurveyEntry& entry, WpaWording wording) {
  // Under kPskForAny a security byte of 2 already returns here; under kPskOrWpa a value other than
  // 1 or 2 falls through to the privacy bit.
  if (wording == WpaWording::kPskForAny ? entry.security != 0 : entry.security == kSecurityWpaPsk) {
    return QStringLiteral("WPA PSK");
  }
  if (wording == WpaWording::kPskOrWpa && entry.security == kSecurityWpa) {
    return QStringLiteral("WPA");
  }
  return (entry.capability & kCapabilityPrivacy) != 0 ? QStringLiteral("WEP On")
                                                      : QStringLiteral("WEP Off");
}

}  // namespace

bool IsSurveyEntryShown(uint16_t capability, uint8_t networkType) {
  // An entry with neither the ESS nor the IBSS bit is shown for both network types.
  if (networkType == kNetworkAdHoc) return (capability & kCapabilityEss) == 0;
  if (networkType == kNetworkInfrastructure) return (capability & kCapabilityIbss) == 0;
  return true;
}

QString SurveyBssidText(const std::array<uint8_t, 6>& bssid) {
  QString text;
  for (uint8_t byte : bssid) text += QString::asprintf("%02x", byte);
  return text;
}

QString SurveyChannelText(uint8_t channel) {
  return QString::asprintf("%2d", channel);
}

QString SurveySignalText(uint8_t signal) {
  // Clamping keeps the percentage within 1 to 100: signal 0 gives 1 * 100 / 80 = 1, 40 gives 50,
  // and 200 gives 100.
  const int limited = std::clamp<int>(signal, 1, kSignalFull);
  return QString::asprintf("%3d%%", limited * 100 / kSignalFull);
}

QString SurveyRatesText(std::span<const uint8_t> rates) {
  QStringList texts;
  for (uint8_t rate : rates) {
    // Bit 7 marks a basic rate in 802.11 and is dropped for the lookup, so 0x82 and 0x02 both give
    // "1".
    const uint8_t code = rate & 0x7F;
    for (const RateText& known : kRateTexts) {
      if (known.code == code) texts << QString::fromLatin1(known.text);
    }
  }
  return texts.join(QChar(','));
}

QString SurveyCapabilityText(const devlink::SurveyEntry& entry, WpaWording wording) {
  QString kind = QStringLiteral("Unknown");
  // ESS is tested first, so an entry with both bits set reads "AP".
  if ((entry.capability & kCapabilityEss) != 0) {
    kind = QStringLiteral("AP");
  } else if ((entry.capability & kCapabilityIbss) != 0) {
    kind = QStringLiteral("Ad Hoc");
  }
  return QChar(' ') + kind + QChar(',') + SecurityText(entry, wording);
}

std::vector<SurveyRow> BuildSurveyRows(const devlink::SurveyTableRecord& table, uint8_t networkType,
                                       WpaWording wording) {
  std::vector<SurveyRow> rows;
  // The limit applies before filtering, so hidden entries use it up too.
  const int count = std::min<int>({table.count, kSurveyRowCapacity, devlink::kSurveyCapacity});
  for (int j = 0; j < count; ++j) {
    const devlink::SurveyEntry& entry = table.entries[j];
    if (!IsSurveyEntryShown(entry.capability, networkType)) continue;
    SurveyRow row;
    row.entry = j;
    row.bssid = SurveyBssidText(entry.bssid);
    // The text ends at its NUL or at the end of the field.
    row.essid =
        shell::DisplayText(std::string_view(entry.essid, strnlen(entry.essid, sizeof entry.essid)));
    row.channel = SurveyChannelText(entry.channel);
    row.signal = SurveySignalText(entry.signal);
    row.rates = SurveyRatesText(entry.rates);
    row.capability = SurveyCapabilityText(entry, wording);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace config
