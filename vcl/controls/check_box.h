// TCheckBox: OnClick runs once for every change of Checked, whether the user
// clicked or the program set it; setting the state it has raises nothing.
#pragma once

#include "vcl/core/win_control.h"

class QCheckBox;

namespace vcl {

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* owner);

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

 protected:
  void SetTextValue(const QString& text) override;

 private:
  QCheckBox* box_;
  bool checked_ = false;
  bool setting_ = false;
};

}  // namespace vcl
