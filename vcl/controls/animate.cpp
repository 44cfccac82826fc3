/*
 * Shows one frame at a time out of a vector that is cut from an image strip or handed in ready.
 * The timer moves the frame index, each move asks for a repaint, and the widget's paint event
 * comes back to the control to draw the current frame. The start and stop frames are stored
 * without regard to the frame count, so they are clamped where they are used.
 */
#include "vcl/controls/animate.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "vcl/controls/picture.h"
#include "vcl/graphics/image_strip.h"

namespace vcl {
namespace {

constexpr int kFrameMs = 60;
// The find-folder animation: frames of 80 x 50 side by side.
constexpr const char* kFindFolderStrip = "images/find_folder.png";
constexpr int kFindFolderFrameWidth = 80;

class AnimateWidget : public QWidget {
 public:
  // Paint draws the frame alone, so Qt has to fill the area around it first.
  explicit AnimateWidget(TAnimate* animate) : animate_(animate) { setAutoFillBackground(true); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    animate_->Paint(painter);
  }

 private:
  TAnimate* animate_;
};

}  // namespace

TAnimate::TAnimate(TComponent* owner) : TControl(owner), timer_(std::make_unique<QTimer>()) {
  AttachWidget(new AnimateWidget(this));
  SetBounds(0, 0, 100, 80);
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Advance(); });
}

TAnimate::~TAnimate() {
  BeforeDestruction();
}

void TAnimate::SetCommonAVI(TCommonAVI avi) {
  commonAVI_ = avi;
  std::vector<QImage> frames;
  // For other values the list stays empty, which clears the frames shown before.
  if (avi == aviFindFolder) {
    TPicture strip;
    strip.LoadFromResource(QString::fromLatin1(kFindFolderStrip));
    frames = SplitImageStrip(strip.Image(), QSize(kFindFolderFrameWidth, strip.Height())).images;
  }
  SetFrames(std::move(frames));
}

void TAnimate::SetFrames(std::vector<QImage> frames) {
  frames_ = std::move(frames);
  // A stop frame of 0 counts as unset: with 12 frames, 0 or 20 becomes 11 while 5 stays.
  if (stopFrame_ == 0 || stopFrame_ >= FrameCount()) stopFrame_ = std::max(0, FrameCount() - 1);
  current_ = std::min(startFrame_, std::max(0, FrameCount() - 1));
  Invalidate();
}

void TAnimate::SetActive(bool active) {
  active_ = active;
  if (active && !frames_.empty()) {
    // Setting Active again while it plays also restarts from the start frame.
    current_ = std::min(startFrame_, FrameCount() - 1);
    timer_->start(kFrameMs);
  } else {
    timer_->stop();
  }
  Invalidate();
}

void TAnimate::Advance() {
  if (frames_.empty()) return;
  const int last = std::min(stopFrame_, FrameCount() - 1);
  // With start 2 and stop 5 the frames run 2, 3, 4, 5, 2. The >= also wraps an index left beyond a
  // stop frame that was lowered meanwhile.
  current_ = current_ >= last ? std::min(startFrame_, last) : current_ + 1;
  Invalidate();
}

void TAnimate::Paint(QPainter& painter) {
  if (frames_.empty() || current_ >= FrameCount()) return;
  const QImage& frame = frames_[current_];
  // Centred: a frame of 80 x 50 in a control of 100 x 80 lands at (10, 15).
  painter.drawImage(QPoint((Width() - frame.width()) / 2, (Height() - frame.height()) / 2), frame);
}

}  // namespace vcl
