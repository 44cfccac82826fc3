// TGroupBox: a framed container with a caption at the top edge. Its client
// width is its whole width; aligned children share the area inside the frame.
#pragma once

#include "vcl/core/win_control.h"

class QGroupBox;

namespace vcl {

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* owner);

 protected:
  QRect AlignArea() const override;
  void SetTextValue(const QString& text) override;
  QGroupBox* box_;
};

}  // namespace vcl
