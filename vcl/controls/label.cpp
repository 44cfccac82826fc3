/*
 * Wraps a QLabel and keeps the control as large as its text. The caption is stored with its
 * accelerator marks, and the marks are removed both for showing and for measuring. Changes of
 * text, font, wrapping or AutoSize all end in AdjustBounds, which works out the new size.
 */
#include "vcl/controls/label.h"

#include <QFontMetrics>
#include <QLabel>

#include "vcl/core/win_control.h"

namespace vcl {

QString StripAccelerator(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // Skips the mark and takes the character after it unseen, so "&File" gives "File" and "A&&B"
    // gives "A&B". A '&' at the very end has nothing to mark and stays.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  label_ = new QLabel;
  label_->setTextFormat(Qt::PlainText);
  label_->setFocusPolicy(Qt::NoFocus);
  SetParentColor(true);
  AttachWidget(label_);
  ApplyAlignment();
  SetBounds(0, 0, 65, 13);
  AdjustBounds();
}

void TLabel::SetTextValue(const QString& text) {
  text_ = text;
  label_->setText(StripAccelerator(text));
  AdjustBounds();
}

void TLabel::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  label_->setWordWrap(wordWrap);
  AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  ApplyAlignment();
}

void TLabel::SetLayout(TTextLayout layout) {
  layout_ = layout;
  ApplyAlignment();
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  ApplyColor();
}

// Joins the horizontal and the vertical setting into one Qt value, since QLabel takes both
// together; a change of either one must set both again.
void TLabel::ApplyAlignment() {
  Qt::Alignment flags;
  switch (alignment_) {
    case taRightJustify:
      flags = Qt::AlignRight;
      break;
    case taCenter:
      flags = Qt::AlignHCenter;
      break;
    default:
      flags = Qt::AlignLeft;
      break;
  }
  switch (layout_) {
    case tlCenter:
      flags |= Qt::AlignVCenter;
      break;
    case tlBottom:
      flags |= Qt::AlignBottom;
      break;
    default:
      flags |= Qt::AlignTop;
      break;
  }
  label_->setAlignment(flags);
}

void TLabel::ApplyFont() {
  // The new font changes the size of the text, so the label is measured again.
  TControl::ApplyFont();
  AdjustBounds();
}

void TLabel::ApplyColor() {
  TControl::ApplyColor();
  // The label fills its background just when it has a colour of its own and is not transparent;
  // otherwise the parent shows through.
  label_->setAutoFillBackground(!transparent_ && !ParentColor());
}

void TLabel::AdjustBounds() {
  // Sizes set during loading are left alone; Loaded() calls this again afterwards.
  if (!autoSize_ || label_ == nullptr || Loading()) return;
  const QFontMetrics metrics(Font()->ToQFont());
  QString shown = StripAccelerator(text_);
  // A space stands in for an empty caption, so the label keeps the height of one line.
  if (shown.isEmpty()) shown = QStringLiteral(" ");
  QRect needed;
  if (wordWrap_) {
    // Wrapped text keeps the label's width and lets the height grow; 100000 serves as no limit.
    // The measured width can differ from the label's, so it is put back below.
    needed = metrics.boundingRect(QRect(0, 0, std::max(1, Width()), 100000),
                                  Qt::TextWordWrap | Qt::AlignLeft, shown);
    needed.setWidth(Width());
  } else {
    needed = metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, shown);
  }
  // Width() is still the old width here, so this must come before SetBounds. At left 100, going
  // from 65 to 45 wide moves left to 120, and the right edge stays at 165.
  int left = Left();
  // A right-justified label keeps its right edge.
  if (alignment_ == taRightJustify && !wordWrap_) left += Width() - needed.width();
  SetBounds(left, Top(), needed.width(), needed.height());
}

}  // namespace vcl
