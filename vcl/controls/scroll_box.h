// TScrollBox: a container that scrolls when its unaligned children reach
// beyond it. Client-aligned children fill the visible area.
#pragma once

#include "vcl/core/win_control.h"

class QScrollArea;

namespace vcl {

class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* owner);

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);

  int ClientWidth() const override;
  int ClientHeight() const override;
  QWidget* Container() const override { return content_; }

 protected:
  void Realigned() override;

 private:
  int Frame() const { return borderStyle_ == bsSingle ? 2 : 0; }
  int BarExtent() const;

  QScrollArea* area_;
  QWidget* content_;
  TBorderStyle borderStyle_ = bsSingle;
  bool horizontalBar_ = false;
  bool verticalBar_ = false;
};

}  // namespace vcl
