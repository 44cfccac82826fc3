/*
 * Draws a captioned frame and keeps aligned children clear of it. The control passes its caption
 * to the Qt widget as the title, and the widget's paint code reads the title back and draws frame
 * and text itself.
 */
#include "vcl/controls/group_box.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QPainter>

#include "vcl/controls/label.h"

namespace vcl {
namespace {

// The etched frame of the window library, over the box's own colour (the
// style's group box would shade its inside).
class GroupBoxWidget : public QGroupBox {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    // The top edge starts at half the text height, so it runs behind the middle of the caption.
    const QRect frame(0, top, width() - 1, height() - top - 1);
    painter.setPen(ToQColor(clBtnShadow));
    // A dark rectangle and a light one a pixel further right and down make the etched line.
    // drawRect reaches one pixel past the size of its rect, hence the subtracted pixels.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(ToQColor(clBtnHighlight));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const QString shown = StripAccelerator(title());
    const QRect text(8, 0, metrics.horizontalAdvance(shown) + 4, metrics.height());
    // Wipes out the frame behind the caption, so it has to come after the rectangles and before
    // the text.
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter, shown);
  }
};

}  // namespace

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
  box_ = new GroupBoxWidget;
  box_->setFocusPolicy(Qt::NoFocus);
  AttachWinWidget(box_);
  box_->setFocusPolicy(Qt::NoFocus);
  SetBounds(0, 0, 185, 105);
}

QRect TGroupBox::AlignArea() const {
  const int captionHeight = QFontMetrics(Font()->ToQFont()).height();
  // A 185 by 105 box with a caption 13 high leaves 181 by 88, starting at (2, 15).
  return QRect(2, captionHeight + 2, std::max(0, Width() - 4),
               std::max(0, Height() - captionHeight - 4));
}

void TGroupBox::SetTextValue(const QString& text) {
  text_ = text;
  box_->setTitle(text);
}

}  // namespace vcl
