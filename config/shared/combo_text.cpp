/*
 * Finds an item by a linear scan over whole texts; the yes-or-no test reuses that scan, so both
 * share one notion of equality.
 */
#include "config/shared/combo_text.h"

#include "vcl/controls/combo_box.h"

namespace config {

int ComboTextIndex(vcl::TComboBox* combo, const QString& text) {
  vcl::TStrings* items = combo->Items();
  for (int i = 0; i < items->Count(); ++i) {
    if (items->Strings(i).compare(text, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

bool ComboHasText(vcl::TComboBox* combo, const QString& text) {
  return ComboTextIndex(combo, text) >= 0;
}

}  // namespace config
