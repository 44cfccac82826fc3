#include "vcl/controls/combo_box.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "vcl/core/dispatch.h"

namespace vcl {
namespace {

// A drop-down list takes the wheel only while it has the focus: the pages sit
// in a scroll box, and scrolling over a list must not change a setting.
class ComboWidget : public QComboBox {
 protected:
  void wheelEvent(QWheelEvent* event) override {
    if (hasFocus()) {
      QComboBox::wheelEvent(event);
    } else {
      event->ignore();
    }
  }
};

}  // namespace

TComboBox::TComboBox(TComponent* owner)
    : TWinControl(owner),
      items_([this](TStrings::Change change, int index) { ItemsChanged(change, index); }) {
  combo_ = new ComboWidget;
  AttachWinWidget(combo_);
  SetColor(clWindow);
  SetBounds(0, 0, 145, 21);
  QObject::connect(combo_, &QComboBox::activated, combo_,
                   [this](int) { RunHandler(this, [this] { UserPicked(); }); });
}

void TComboBox::UserPicked() {
  if (OnSelect) {
    OnSelect(this);
  } else if (OnChange) {
    OnChange(this);
  }
}

void TComboBox::ItemsChanged(TStrings::Change change, int index) {
  const QSignalBlocker blocker(combo_);
  const int selected = combo_->currentIndex();
  switch (change) {
    case TStrings::Change::Added:
      combo_->insertItem(index, items_[index]);
      break;
    case TStrings::Change::Removed:
      combo_->removeItem(index);
      break;
    case TStrings::Change::Replaced:
      combo_->setItemText(index, items_[index]);
      break;
    case TStrings::Change::Cleared:
    case TStrings::Change::Reset:
      combo_->clear();
      combo_->addItems(items_.List());
      break;
  }
  // Qt selects the first item added to an empty list; the list keeps none.
  if (change == TStrings::Change::Added && selected < 0) combo_->setCurrentIndex(-1);
  if (change == TStrings::Change::Reset) combo_->setCurrentIndex(-1);
}

int TComboBox::ItemIndex() const {
  return combo_->currentIndex();
}

void TComboBox::SetItemIndex(int index) {
  const QSignalBlocker blocker(combo_);
  combo_->setCurrentIndex(index >= 0 && index < items_.Count() ? index : -1);
}

QString TComboBox::GetText() const {
  return combo_->currentText();
}

void TComboBox::ApplyColor() {
  TWinControl::ApplyColor();
  QPalette palette = combo_->palette();
  const QColor color = ToQColor(EffectiveColor());
  palette.setColor(QPalette::Base, color);
  palette.setColor(QPalette::Button, color);
  palette.setColor(QPalette::Window, color);
  combo_->setPalette(palette);
}

}  // namespace vcl
