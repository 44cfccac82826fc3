/*
 * Shows scroll bars when the visible children reach past the box. Children live in an inner widget
 * inside a QScrollArea. Realigned measures how far they extend, decides on the bars and sizes the
 * inner widget; the client size then shrinks by the bars shown.
 */
#include "vcl/controls/scroll_box.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace vcl {

TScrollBox::TScrollBox(TComponent* owner) : TWinControl(owner) {
  area_ = new QScrollArea;
  content_ = new QWidget;
  // Realigned sets the size of the inner widget; the scroll area must not resize it.
  area_->setWidgetResizable(false);
  area_->setWidget(content_);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area_->setFrameShape(QFrame::StyledPanel);
  AttachWinWidget(area_);
  area_->setFocusPolicy(Qt::NoFocus);
  // The viewport and the inner widget cover the area, so mouse events reach them rather than the
  // scroll area itself.
  HookMouse(area_->viewport());
  HookMouse(content_);
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style == bsNone ? bsNone : bsSingle;
  area_->setFrameShape(borderStyle_ == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
  Realign();
}

int TScrollBox::BarExtent() const {
  return area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int TScrollBox::ClientWidth() const {
  return std::max(0, Width() - 2 * Frame() - (verticalBar_ ? BarExtent() : 0));
}

int TScrollBox::ClientHeight() const {
  return std::max(0, Height() - 2 * Frame() - (horizontalBar_ ? BarExtent() : 0));
}

void TScrollBox::Realigned() {
  // An empty QRect has right and bottom at -1, so without visible children the extent plus one is
  // 0 and no bar is needed.
  QRect extent;
  for (int i = 0; i < ControlCount(); ++i) {
    if (Controls(i)->Visible()) extent |= Controls(i)->BoundsRect();
  }
  // Which bars are needed; a bar narrows the room for the other direction.
  const int fullWidth = std::max(0, Width() - 2 * Frame());
  const int fullHeight = std::max(0, Height() - 2 * Frame());
  bool vertical = extent.bottom() + 1 > fullHeight;
  bool horizontal = extent.right() + 1 > fullWidth - (vertical ? BarExtent() : 0);
  // A horizontal bar takes height and can make a vertical one necessary. No third check is needed,
  // as the horizontal bar is then already on.
  if (!vertical && horizontal) vertical = extent.bottom() + 1 > fullHeight - BarExtent();
  const bool changed = vertical != verticalBar_ || horizontal != horizontalBar_;
  // The flags must be set before the resize below, because ClientWidth and ClientHeight read them.
  verticalBar_ = vertical;
  horizontalBar_ = horizontal;
  area_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  area_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  content_->resize(std::max(ClientWidth(), extent.right() + 1),
                   std::max(ClientHeight(), extent.bottom() + 1));
  // A bar that came or went changed the client size, so the children are aligned again; without
  // the condition this could repeat with no end.
  if (changed) Realign();
}

}  // namespace vcl
