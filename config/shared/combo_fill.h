// Filling the configuration windows' drop-down lists from the combo texts.
#pragma once

#include <span>
#include <string>

namespace vcl {
class TComboBox;
}

namespace config {

// The texts added at the end of the list, in order (an empty text gives an
// empty item).
void AddComboTexts(vcl::TComboBox* combo, std::span<const std::string> texts);
// The list emptied, then the texts added.
void FillCombo(vcl::TComboBox* combo, std::span<const std::string> texts);
// Selects the item, or the first one when the list lacks it.
void SelectItemOrFirst(vcl::TComboBox* combo, int item);

}  // namespace config
