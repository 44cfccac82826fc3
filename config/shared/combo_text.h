// Looking up an item of a combo box by its text, as both configuration
// windows do when they keep a channel across a rebuilt list.
#pragma once

#include <QString>

namespace vcl {
class TComboBox;
}

namespace config {

// The index of the first item whose whole text equals `text` without regard
// to letter case; -1 when there is none.
int ComboTextIndex(vcl::TComboBox* combo, const QString& text);

// True when the combo box holds such an item. Changes nothing.
bool ComboHasText(vcl::TComboBox* combo, const QString& text);

}  // namespace config
