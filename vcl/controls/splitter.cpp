/*
 * Turns mouse drags on a thin bar into a new size for the control beside it. The widget passes on
 * press, move and release as BeginDrag, Drag and EndDrag. BeginDrag picks the control and notes
 * where the drag began and how large the control was; dragged_ stays set until EndDrag, and while
 * it is null the other two do nothing.
 */
#include "vcl/controls/splitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "vcl/controls/panel.h"
#include "vcl/core/dispatch.h"
#include "vcl/core/win_control.h"

namespace vcl {
namespace {

class SplitterWidget : public QWidget {
 public:
  explicit SplitterWidget(TSplitter* splitter) : splitter_(splitter) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    splitter_->Paint(painter);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) splitter_->BeginDrag(Along(event));
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    // A move event names no single button, so the held buttons are tested here.
    if (event->buttons() & Qt::LeftButton) {
      RunHandler(splitter_, [&] { splitter_->Drag(Along(event)); });
    }
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) RunHandler(splitter_, [&] { splitter_->EndDrag(); });
  }

 private:
  int Along(const QMouseEvent* event) const {
    // Screen coordinates, because the bar itself can move as its neighbour is resized, which would
    // shift positions measured within it.
    const QPointF at = event->globalPosition();
    return static_cast<int>(splitter_->Align() == alTop || splitter_->Align() == alBottom ? at.y()
                                                                                          : at.x());
  }
  TSplitter* splitter_;
};

}  // namespace

TSplitter::TSplitter(TComponent* owner) : TControl(owner) {
  auto* widget = new SplitterWidget(this);
  AttachWidget(widget);
  widget->setCursor(Qt::SplitHCursor);
  SetAlign(alLeft);
  SetBounds(0, 0, 3, 100);
}

void TSplitter::SetBeveled(bool beveled) {
  beveled_ = beveled;
  Invalidate();
}

void TSplitter::Paint(QPainter& painter) {
  if (beveled_) DrawBevel(painter, QRect(0, 0, Width(), Height()), bvRaised, 1);
}

TControl* TSplitter::ResizedControl() const {
  if (Parent() == nullptr) return nullptr;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    TControl* control = Parent()->Controls(i);
    // Looks for a visible sibling of the same alignment whose edge touches the bar exactly: for
    // alLeft, one at 0 that is 100 wide matches a bar at Left 100.
    if (control == this || !control->Visible() || control->Align() != Align()) continue;
    const QRect r = control->BoundsRect();
    switch (Align()) {
      case alLeft:
        if (r.x() + r.width() == Left()) return control;
        break;
      case alRight:
        if (r.x() == Left() + Width()) return control;
        break;
      case alTop:
        if (r.y() + r.height() == Top()) return control;
        break;
      case alBottom:
        if (r.y() == Top() + Height()) return control;
        break;
      default:
        break;
    }
  }
  return nullptr;
}

void TSplitter::BeginDrag(int globalPos) {
  // Chosen once at the press, so the drag keeps to one control. If nothing touches the bar, the
  // drag does nothing.
  dragged_ = ResizedControl();
  if (dragged_ == nullptr) return;
  dragStart_ = globalPos;
  sizeStart_ = Horizontal() ? dragged_->Width() : dragged_->Height();
}

void TSplitter::Drag(int globalPos) {
  if (dragged_ == nullptr) return;
  int delta = globalPos - dragStart_;
  // A control on the right or at the bottom grows as the pointer moves towards the left or top.
  // One of width 200, dragged from 500 to 480, becomes 220.
  if (Align() == alRight || Align() == alBottom) delta = -delta;
  // Counts from the size at the start, not the last one, so pointer and edge stay together after
  // the minimum held it back. The minimum applies before OnCanResize, which has the last word on
  // the size.
  int newSize = std::max(minSize_, sizeStart_ + delta);
  bool accept = true;
  if (OnCanResize) OnCanResize(this, newSize, accept);
  // The handler may have ended the drag, so dragged_ is tested again.
  if (!accept || dragged_ == nullptr) return;
  if (Horizontal()) {
    dragged_->SetWidth(newSize);
  } else {
    dragged_->SetHeight(newSize);
  }
}

void TSplitter::EndDrag() {
  if (dragged_ == nullptr) return;
  // Cleared before OnMoved, so the drag is already over for the handler. OnMoved also runs after a
  // press without any movement.
  dragged_ = nullptr;
  if (OnMoved) OnMoved(this);
}

}  // namespace vcl
