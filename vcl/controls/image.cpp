/*
 * Shows a picture through a bare Qt widget whose paint event calls back into the control. The
 * picture reports each new image through the callback set in the constructor; that resizes the
 * control if AutoSize asks for it and requests a repaint.
 */
#include "vcl/controls/image.h"

#include <QPainter>
#include <QWidget>

namespace vcl {
namespace {
class ImageWidget : public QWidget {
 public:
  explicit ImageWidget(TImage* image) : image_(image) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    image_->Paint(painter);
  }

 private:
  TImage* image_;
};
}  // namespace

TImage::TImage(TComponent* owner) : TControl(owner) {
  AttachWidget(new ImageWidget(this));
  SetBounds(0, 0, 105, 105);
  picture_.SetOnChange([this] { PictureChanged(); });
}

void TImage::PictureChanged() {
  // An empty picture leaves the size alone instead of shrinking the control to nothing. During
  // loading the resize is put off, and Loaded() makes up for it.
  if (autoSize_ && !picture_.Empty() && !Loading()) {
    SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
  }
  Invalidate();
}

void TImage::SetStretch(bool stretch) {
  stretch_ = stretch;
  Invalidate();
}

void TImage::SetCenter(bool center) {
  center_ = center;
  Invalidate();
}

void TImage::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void TImage::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  PictureChanged();
}

void TImage::Paint(QPainter& painter) {
  if (picture_.Empty()) return;
  const QImage& image = picture_.Image();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Stretch wins over Center and does not keep the picture's proportions.
  if (stretch_) {
    painter.drawImage(QRect(0, 0, Width(), Height()), image);
  } else if (center_) {
    // A picture larger than the control gets a negative offset and loses both sides equally: 205
    // wide in 105 starts at -50.
    painter.drawImage(QPoint((Width() - image.width()) / 2, (Height() - image.height()) / 2),
                      image);
  } else {
    painter.drawImage(QPoint(0, 0), image);
  }
}

}  // namespace vcl
