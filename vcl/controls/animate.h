// TAnimate: plays a row of frames (the find-folder animation of the
// discovery) from StartFrame to StopFrame while Active, over its Color.
// Like every timer it advances only while messages are processed.
#pragma once

#include <QImage>
#include <memory>
#include <vector>

#include "vcl/core/control.h"

class QTimer;

namespace vcl {

enum TCommonAVI { aviNone, aviFindFolder };

class TAnimate : public TControl {
 public:
  explicit TAnimate(TComponent* owner);
  ~TAnimate() override;

  TCommonAVI CommonAVI() const { return commonAVI_; }
  void SetCommonAVI(TCommonAVI avi);
  bool Active() const { return active_; }
  void SetActive(bool active);
  int StartFrame() const { return startFrame_; }
  void SetStartFrame(int frame) { startFrame_ = std::max(0, frame); }
  int StopFrame() const { return stopFrame_; }
  void SetStopFrame(int frame) { stopFrame_ = std::max(0, frame); }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  int CurrentFrame() const { return current_; }
  void SetFrames(std::vector<QImage> frames);

  void Paint(class QPainter& painter);

 private:
  void Advance();

  std::unique_ptr<QTimer> timer_;
  std::vector<QImage> frames_;
  TCommonAVI commonAVI_ = aviNone;
  bool active_ = false;
  int startFrame_ = 0;
  int stopFrame_ = 0;
  int current_ = 0;
};

}  // namespace vcl
