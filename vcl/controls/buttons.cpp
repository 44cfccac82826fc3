/*
 * Puts Qt's push and tool buttons behind the control interface. A user's click goes from Qt's
 * signal through RunHandler to the virtual Click, so overrides see it just like a click made by
 * the program.
 */
#include "vcl/controls/buttons.h"

#include <QPushButton>
#include <QToolButton>

#include "vcl/core/dispatch.h"
#include "vcl/forms/form.h"

namespace vcl {

void TButtonControl::Click() {
  // mrNone is passed on as well. This comes before the inherited Click, so a handler can still
  // replace the result.
  if (TForm* form = ParentForm()) form->SetModalResult(modalResult_);
  TWinControl::Click();
}

TButton::TButton(TComponent* owner) : TButtonControl(owner) {
  button_ = new QPushButton;
  // Otherwise Qt lets a push button in a dialog take Enter by itself.
  button_->setAutoDefault(false);
  AttachWinWidget(button_);
  SetBounds(0, 0, 75, 25);
  QObject::connect(button_, &QPushButton::clicked, button_,
                   [this] { RunHandler(this, [this] { Click(); }); });
}

void TButton::SetTextValue(const QString& text) {
  text_ = text;
  button_->setText(text);
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

void TBitBtn::SetGlyph(const QPixmap& glyph) {
  glyph_ = glyph;
  button_->setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
  // Without this Qt would scale a larger glyph down to the style's icon size.
  if (!glyph.isNull()) button_->setIconSize(glyph.size());
}

TSpeedButton::TSpeedButton(TComponent* owner) : TControl(owner) {
  button_ = new QToolButton;
  // A click leaves the focus in the control that had it.
  button_->setFocusPolicy(Qt::NoFocus);
  // A tool button with an icon hides its text by default.
  button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  AttachWidget(button_);
  SetBounds(0, 0, 23, 22);
  QObject::connect(button_, &QToolButton::clicked, button_,
                   [this] { RunHandler(this, [this] { Click(); }); });
}

void TSpeedButton::SetFlat(bool flat) {
  flat_ = flat;
  button_->setAutoRaise(flat);
}

void TSpeedButton::SetGlyph(const QPixmap& glyph) {
  button_->setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
  if (!glyph.isNull()) button_->setIconSize(glyph.size());
}

void TSpeedButton::SetTextValue(const QString& text) {
  text_ = text;
  button_->setText(text);
}

}  // namespace vcl
