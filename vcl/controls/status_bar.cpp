/*
 * Paints one line of text in a sunken frame at the bottom of its parent. The widget's paint event
 * calls Paint, which borrows the panel's DrawBevel and writes the text in the rect it returns.
 */
#include "vcl/controls/status_bar.h"

#include <QPainter>
#include <QWidget>

#include "vcl/controls/panel.h"

namespace vcl {
namespace {
class StatusBarWidget : public QWidget {
 public:
  // Qt fills the background before each paint event, so the previous text does not show through.
  explicit StatusBarWidget(TStatusBar* bar) : bar_(bar) { setAutoFillBackground(true); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    bar_->Paint(painter);
  }

 private:
  TStatusBar* bar_;
};
}  // namespace

TStatusBar::TStatusBar(TComponent* owner) : TWinControl(owner) {
  auto* widget = new StatusBarWidget(this);
  AttachWinWidget(widget);
  widget->setFocusPolicy(Qt::NoFocus);
  SetTabStop(false);
  SetBounds(0, 0, 200, 19);
  SetAlign(alBottom);
}

void TStatusBar::SetSimplePanel(bool simple) {
  simplePanel_ = simple;
  Invalidate();
}

void TStatusBar::SetSimpleText(const QString& text) {
  simpleText_ = text;
  // The text shows at once, also inside a long operation.
  Repaint();
}

void TStatusBar::Paint(QPainter& painter) {
  // Leaves two pixels free above the frame. A bar of 200 by 19 gets a frame 17 high, and 198 by 15
  // remains inside it.
  const QRect panel = QRect(0, 2, Width(), Height() - 2);
  const QRect inside = DrawBevel(painter, panel, bvLowered, 1);
  painter.setFont(Font()->ToQFont());
  painter.setPen(ToQColor(Font()->Color()));
  // Keeps the text two more pixels off the left and right edges.
  painter.drawText(inside.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, simpleText_);
}

}  // namespace vcl
