// TComboBox (drop-down list). The program's ItemIndex and Items changes raise
// nothing; an index out of range selects no item, and adding to an empty list
// selects nothing. A pick by the user raises OnSelect, or OnChange when there
// is no OnSelect handler, also when the item picked was selected already.
#pragma once

#include "vcl/core/strings.h"
#include "vcl/core/win_control.h"

class QComboBox;

namespace vcl {

class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* owner);

  TStrings* Items() { return &items_; }
  int ItemIndex() const;
  void SetItemIndex(int index);
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style) { style_ = style; }

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;

 protected:
  QString GetText() const override;
  void ApplyColor() override;

 private:
  void ItemsChanged(TStrings::Change change, int index);
  void UserPicked();

  QComboBox* combo_;
  TStrings items_;
  TComboBoxStyle style_ = csDropDownList;
};

}  // namespace vcl
