/*
 * Mirrors the Qt check box in a state of its own, so that toggles by the user and by the program
 * both end in one Click.
 */
#include "vcl/controls/check_box.h"

#include <QCheckBox>

#include "vcl/core/dispatch.h"

namespace vcl {

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  box_ = new QCheckBox;
  AttachWinWidget(box_);
  SetBounds(0, 0, 97, 17);
  QObject::connect(box_, &QCheckBox::toggled, box_, [this](bool checked) {
    if (setting_) return;
    checked_ = checked;
    RunHandler(this, [this] { Click(); });
  });
}

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  // setChecked emits toggled before it returns; without the flag Click would run twice.
  setting_ = true;
  box_->setChecked(checked);
  setting_ = false;
  Click();
}

void TCheckBox::SetTextValue(const QString& text) {
  text_ = text;
  box_->setText(text);
}

}  // namespace vcl
