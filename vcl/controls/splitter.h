// TSplitter: a bar between an aligned control and the rest; dragging it
// resizes that control. OnCanResize may change or refuse each proposed size;
// OnMoved runs when the drag ends.
#pragma once

#include "vcl/core/control.h"

namespace vcl {

class TSplitter : public TControl {
 public:
  explicit TSplitter(TComponent* owner);

  bool Beveled() const { return beveled_; }
  void SetBeveled(bool beveled);
  int MinSize() const { return minSize_; }
  void SetMinSize(int minSize) { minSize_ = minSize; }

  TCanResizeSplitterEvent OnCanResize;
  TNotifyEvent OnMoved;

  // For the widget: the drag.
  void BeginDrag(int globalPos);
  void Drag(int globalPos);
  void EndDrag();
  void Paint(class QPainter& painter);

 private:
  // The sibling control the splitter resizes.
  TControl* ResizedControl() const;
  bool Horizontal() const { return Align() == alLeft || Align() == alRight; }

  bool beveled_ = false;
  int minSize_ = 30;
  TControl* dragged_ = nullptr;
  int dragStart_ = 0;
  int sizeStart_ = 0;
};

}  // namespace vcl
