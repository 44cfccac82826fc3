// TRadioGroup: a group box of radio buttons made from Items, laid out in
// Columns. OnClick runs once when ItemIndex changes to an item, by the
// program or by a click; -1 (no item) raises nothing, and clearing the
// items leaves no item selected.
#pragma once

#include <vector>

#include "vcl/controls/group_box.h"
#include "vcl/core/strings.h"

class QRadioButton;

namespace vcl {

class TRadioGroup : public TGroupBox {
 public:
  explicit TRadioGroup(TComponent* owner);

  TStrings* Items() { return &items_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns);

 protected:
  void Resized() override;
  void ApplyFont() override;

 private:
  void ItemsChanged(TStrings::Change change, int index);
  void RebuildButtons();
  void ArrangeButtons();
  void CheckOnly(int index);

  TStrings items_;
  std::vector<QRadioButton*> buttons_;
  int itemIndex_ = -1;
  int columns_ = 1;
  bool setting_ = false;
};

}  // namespace vcl
