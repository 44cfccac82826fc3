/*
 * Keeps one radio button per item and makes sure at most one is checked. A change to the items
 * rebuilds the buttons; a change of size, font or columns just places them again. itemIndex_ holds
 * the choice and the buttons follow it, with setting_ telling the group's own changes from the
 * user's clicks.
 */
#include "vcl/controls/radio_group.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>

#include "vcl/core/dispatch.h"

namespace vcl {

TRadioGroup::TRadioGroup(TComponent* owner)
    : TGroupBox(owner),
      items_([this](TStrings::Change change, int index) { ItemsChanged(change, index); }) {}

void TRadioGroup::ItemsChanged(TStrings::Change change, int) {
  if (change == TStrings::Change::Cleared || change == TStrings::Change::Reset) itemIndex_ = -1;
  // Removing items can leave the choice past the end of the list; it then becomes no choice.
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  RebuildButtons();
}

void TRadioGroup::RebuildButtons() {
  for (QRadioButton* button : buttons_) delete button;
  buttons_.clear();
  for (int i = 0; i < items_.Count(); ++i) {
    auto* button = new QRadioButton(items_[i], box_);
    button->setAutoExclusive(false);  // the group keeps the one choice itself
    button->setFont(Font()->ToQFont());
    HookMouse(button);
    // The captured index stays right because a change to the items replaces all buttons. The
    // button is also the connection's context, so the handler goes away with it.
    QObject::connect(button, &QRadioButton::toggled, button, [this, i](bool checked) {
      if (setting_) return;
      if (!checked) {
        // A click on the checked button: it stays checked, nothing happens.
        setting_ = true;
        buttons_[i]->setChecked(itemIndex_ == i);
        setting_ = false;
        return;
      }
      // The index and the other buttons are settled before Click(), so a handler already sees the
      // new choice.
      itemIndex_ = i;
      CheckOnly(i);
      RunHandler(this, [this] { Click(); });
    });
    button->show();
    buttons_.push_back(button);
  }
  CheckOnly(itemIndex_);
  ArrangeButtons();
}

void TRadioGroup::CheckOnly(int index) {
  // setChecked emits toggled at once. Without the flag, these calls would be taken for clicks and
  // change itemIndex_ or run Click().
  setting_ = true;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setChecked(static_cast<int>(i) == index);
  }
  setting_ = false;
}

void TRadioGroup::SetItemIndex(int index) {
  // An index outside the list means no item. With 3 items, 3 and -2 both become -1.
  if (index < -1 || index >= items_.Count()) index = -1;
  if (index == itemIndex_) return;
  itemIndex_ = index;
  CheckOnly(index);
  if (index >= 0) Click();
}

void TRadioGroup::SetColumns(int columns) {
  columns_ = std::max(1, columns);
  ArrangeButtons();
}

void TRadioGroup::Resized() {
  TGroupBox::Resized();
  ArrangeButtons();
}

void TRadioGroup::ApplyFont() {
  TGroupBox::ApplyFont();
  for (QRadioButton* button : buttons_) button->setFont(Font()->ToQFont());
  ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
  if (buttons_.empty()) return;
  // Down each column first, as the window library places them.
  const int count = static_cast<int>(buttons_.size());
  // Rounds up so that no item is left over: 5 items in 2 columns give 3 per column, placed as 3
  // and 2.
  const int perColumn = (count + columns_ - 1) / columns_;
  const int textHeight = QFontMetrics(Font()->ToQFont()).height();
  const int columnWidth = std::max(1, (Width() - 10) / columns_);
  // The height that does not divide evenly is split, half of it going above the first row. At
  // height 105 with text 13 high, 87 is free; 4 rows get 21 each, and of the remaining 3 pixels 1
  // goes on top, so the rows start at 15.
  const int free = std::max(0, Height() - textHeight - 5);
  const int rowHeight = std::max(1, free / perColumn);
  const int topMargin = textHeight + 1 + (free % perColumn) / 2;
  for (int i = 0; i < count; ++i) {
    const int column = i / perColumn;
    const int row = i % perColumn;
    buttons_[i]->setGeometry(8 + column * columnWidth, topMargin + row * rowHeight,
                             std::max(1, columnWidth - 8), rowHeight);
  }
}

}  // namespace vcl
