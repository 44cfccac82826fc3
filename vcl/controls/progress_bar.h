// TProgressBar: Position between Min and Max, shown as a bar without text.
#pragma once

#include "vcl/core/win_control.h"

class QProgressBar;

namespace vcl {

class TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TComponent* owner);

  int Min() const { return min_; }
  void SetMin(int min);
  int Max() const { return max_; }
  void SetMax(int max);
  int Position() const { return position_; }
  void SetPosition(int position);

 private:
  void Apply();
  QProgressBar* bar_;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

}  // namespace vcl
