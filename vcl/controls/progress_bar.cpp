/*
 * Holds the range and the position itself and passes them to a QProgressBar through Apply after
 * each change.
 */
#include "vcl/controls/progress_bar.h"

#include <QProgressBar>

namespace vcl {

TProgressBar::TProgressBar(TComponent* owner) : TWinControl(owner) {
  bar_ = new QProgressBar;
  bar_->setTextVisible(false);
  AttachWinWidget(bar_);
  bar_->setFocusPolicy(Qt::NoFocus);
  SetTabStop(false);
  SetBounds(0, 0, 150, 16);
  Apply();
}

void TProgressBar::Apply() {
  // The range goes first because QProgressBar ignores a value outside it. A Max below Min counts
  // as Min, which also keeps std::clamp's bounds in order.
  bar_->setRange(min_, std::max(min_, max_));
  bar_->setValue(std::clamp(position_, min_, std::max(min_, max_)));
}

void TProgressBar::SetMin(int min) {
  min_ = min;
  Apply();
}

void TProgressBar::SetMax(int max) {
  max_ = max;
  Apply();
}

void TProgressBar::SetPosition(int position) {
  position_ = std::clamp(position, min_, std::max(min_, max_));
  Apply();
}

}  // namespace vcl
