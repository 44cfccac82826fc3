/*
 * Loads display-converted texts into a drop-down list and picks its selection, falling back to
 * index 0 when the wanted one is out of range.
 */
#include "config/shared/combo_fill.h"

#include "shell/display_text.h"
#include "vcl/controls/combo_box.h"

namespace config {

void AddComboTexts(vcl::TComboBox* combo, std::span<const std::string> texts) {
  for (const std::string& text : texts) combo->Items()->Add(shell::DisplayText(text));
}

void FillCombo(vcl::TComboBox* combo, std::span<const std::string> texts) {
  combo->Items()->Clear();
  AddComboTexts(combo, texts);
}

void SelectItemOrFirst(vcl::TComboBox* combo, int item) {
  // With 4 items, 4 and -1 both select item 0.
  combo->SetItemIndex(item >= 0 && item < combo->Items()->Count() ? item : 0);
}

}  // namespace config
