/*
 * Paints a container from the outside in: border line, outer bevel, inner bevel, then the caption
 * in what is left. DrawBevel hands back the rect inside its ring, so each step starts where the
 * last one ended. Inset() adds up the same widths to tell where aligned children may go, so it and
 * Paint must change together.
 */
#include "vcl/controls/panel.h"

#include <QPainter>
#include <QWidget>

#include "vcl/controls/label.h"

namespace vcl {

class PanelWidget : public QWidget {
 public:
  // Qt fills the background before the paint event, so Paint adds just the edges and the caption.
  explicit PanelWidget(TPanel* panel) : panel_(panel) { setAutoFillBackground(true); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    panel_->Paint(painter);
  }

 private:
  TPanel* panel_;
};

QRect DrawBevel(QPainter& painter, const QRect& rect, TBevelCut cut, int width) {
  if (cut == bvNone || width <= 0) return rect;
  QRect r = rect;
  const QColor light = ToQColor(clBtnHighlight);
  const QColor dark = ToQColor(clBtnShadow);
  const QColor topLeft = cut == bvLowered ? dark : light;
  const QColor bottomRight = cut == bvLowered ? light : dark;
  // Each pass draws a ring one pixel wide and steps inward. The bottom and right lines come second
  // and so own the corners they share with the top and left ones.
  for (int i = 0; i < width; ++i) {
    // bvSpace takes up its width but draws nothing.
    if (cut != bvSpace) {
      painter.setPen(topLeft);
      painter.drawLine(r.left(), r.top(), r.right(), r.top());
      painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
      painter.setPen(bottomRight);
      painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
      painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    }
    r.adjust(1, 1, -1, -1);
  }
  return r;
}

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  panel_ = new PanelWidget(this);
  AttachWinWidget(panel_);
  panel_->setFocusPolicy(Qt::NoFocus);
  SetTabStop(false);
  SetBounds(0, 0, 185, 41);
}

// With a single border and two bevels of width 2 the inset is 1 + 2 + 2 = 5, which leaves 175 by
// 31 of a 185 by 41 panel.
int TPanel::Inset() const {
  int inset = borderStyle_ == bsSingle ? 1 : 0;
  if (bevelOuter_ != bvNone) inset += bevelWidth_;
  if (bevelInner_ != bvNone) inset += bevelWidth_;
  return inset;
}

QRect TPanel::AlignArea() const {
  const int inset = Inset();
  return QRect(inset, inset, std::max(0, Width() - 2 * inset), std::max(0, Height() - 2 * inset));
}

void TPanel::SetBevelInner(TBevelCut bevel) {
  if (bevel == bevelInner_) return;
  bevelInner_ = bevel;
  // The repaint shows the new bevel; Realign is needed as well because the inset, and with it the
  // room for children, may have changed.
  panel_->update();
  Realign();
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  if (bevel == bevelOuter_) return;
  bevelOuter_ = bevel;
  panel_->update();
  Realign();
}

void TPanel::SetBevelWidth(int width) {
  // Widths below 1 are raised to 1; a bevel is turned off with bvNone, not with width 0.
  bevelWidth_ = std::max(1, width);
  panel_->update();
  Realign();
}

void TPanel::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style == bsSingle ? bsSingle : bsNone;
  panel_->update();
  Realign();
}

void TPanel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  // The caption takes no room from the children, so a repaint is enough.
  panel_->update();
}

void TPanel::SetTextValue(const QString& text) {
  text_ = text;
  panel_->update();
}

void TPanel::Paint(QPainter& painter) {
  QRect r(0, 0, Width(), Height());
  if (borderStyle_ == bsSingle) {
    painter.setPen(ToQColor(clWindowFrame));
    // drawRect outlines one pixel beyond the rect's size, so the rect is made smaller to keep the
    // right and bottom lines inside the panel.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  r = DrawBevel(painter, r, bevelOuter_, bevelWidth_);
  r = DrawBevel(painter, r, bevelInner_, bevelWidth_);
  if (text_.isEmpty()) return;
  painter.setPen(ToQColor(Font()->Color()));
  painter.setFont(Font()->ToQFont());
  Qt::Alignment flags = Qt::AlignVCenter;
  flags |= alignment_ == taLeftJustify    ? Qt::AlignLeft
           : alignment_ == taRightJustify ? Qt::AlignRight
                                          : Qt::AlignHCenter;
  // Centres the caption between the bevels, not over the whole panel.
  painter.drawText(r, flags, StripAccelerator(text_));
}

}  // namespace vcl
