/*
 * Changes the list first and then notifies, so the observer already sees the new contents. Changes
 * to the whole list report index -1.
 */
#include "vcl/core/strings.h"

namespace vcl {

void TStrings::Notify(Change change, int index) const {
  if (observer_) observer_(change, index);
}

void TStrings::SetStrings(int index, const QString& text) {
  items_[index] = text;
  Notify(Change::Replaced, index);
}

int TStrings::Add(const QString& text) {
  items_.append(text);
  Notify(Change::Added, Count() - 1);
  return Count() - 1;
}

void TStrings::Delete(int index) {
  items_.removeAt(index);
  // The index is the item's place before removal; what followed it has already moved up by one.
  Notify(Change::Removed, index);
}

void TStrings::Clear() {
  items_.clear();
  Notify(Change::Cleared, -1);
}

void TStrings::Assign(const QStringList& items) {
  items_ = items;
  Notify(Change::Reset, -1);
}

int TStrings::IndexOf(const QString& text) const {
  for (int i = 0; i < Count(); ++i) {
    if (items_[i].compare(text, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

}  // namespace vcl
