// TImage: shows a picture at its top left, centred (Center) or stretched over
// the control (Stretch); with AutoSize the control takes the picture's size.
#pragma once

#include "vcl/controls/picture.h"
#include "vcl/core/control.h"

namespace vcl {

class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner);
  bool IsGraphic() const override { return true; }

  TPicture* Picture() { return &picture_; }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  bool Center() const { return center_; }
  void SetCenter(bool center);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  void Paint(class QPainter& painter);
  void Loaded() override { PictureChanged(); }

 private:
  void PictureChanged();

  TPicture picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
  bool autoSize_ = false;
};

}  // namespace vcl
