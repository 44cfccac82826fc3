#include "vcl/controls/group_box.h"

#include <QFontMetrics>
#include <QGroupBox>

#include "vcl/controls/label.h"

namespace vcl {

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) {
  box_ = new QGroupBox;
  box_->setFocusPolicy(Qt::NoFocus);
  AttachWinWidget(box_);
  box_->setFocusPolicy(Qt::NoFocus);
  SetBounds(0, 0, 185, 105);
}

QRect TGroupBox::AlignArea() const {
  const int captionHeight = QFontMetrics(Font()->ToQFont()).height();
  return QRect(2, captionHeight + 2, std::max(0, Width() - 4),
               std::max(0, Height() - captionHeight - 4));
}

void TGroupBox::SetTextValue(const QString& text) {
  text_ = text;
  box_->setTitle(text);
}

}  // namespace vcl
