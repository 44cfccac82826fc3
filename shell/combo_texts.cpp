/*
 * Looks up the texts of the fixed choice lists and keeps them in one table for the whole program.
 * BuildComboTexts fills that table from the language texts, so these must be loaded first;
 * ComboTexts then hands out a reference to it.
 */
#include "shell/combo_texts.h"

#include "shell/language.h"

namespace shell {
namespace {

// Both arrays share the size N, so a list whose length differs from its keys' does not compile.
template <size_t N>
void Fill(std::array<std::string, N>& entries, const std::array<std::string_view, N>& keys,
          const LanguageTable& texts) {
  for (size_t i = 0; i < N; ++i) entries[i] = texts.Text(keys[i]);
}

ComboTextTable& ProgramComboTexts() {
  static ComboTextTable table;
  return table;
}

}  // namespace

ComboTextTable MakeComboTexts(const LanguageTable& texts) {
  ComboTextTable table;
  Fill(table.wirelessModes, kWirelessModeKeys, texts);
  Fill(table.networkTypes, kNetworkTypeKeys, texts);
  Fill(table.channels, kChannelKeys, texts);
  Fill(table.bgModes, kBgModeKeys, texts);
  Fill(table.transmitRates, kTransmitRateKeys, texts);
  Fill(table.countries, kCountryKeys, texts);
  Fill(table.securityModes, kSecurityModeKeys, texts);
  Fill(table.authenticationTypes, kAuthenticationTypeKeys, texts);
  return table;
}

void BuildComboTexts() {
  ProgramComboTexts() = MakeComboTexts(LanguageTexts());
}

const ComboTextTable& ComboTexts() {
  return ProgramComboTexts();
}

}  // namespace shell
