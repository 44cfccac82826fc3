// Push buttons: TButton, TBitBtn (a button with a glyph) and the flat
// TSpeedButton. A click sets the form's ModalResult to the button's before
// OnClick runs; Default and Cancel buttons take Enter and Esc (TForm).
#pragma once

#include <QPixmap>

#include "vcl/core/win_control.h"

class QPushButton;
class QToolButton;

namespace vcl {

class TButtonControl : public TWinControl {
 public:
  using TWinControl::TWinControl;

  bool Default() const { return default_; }
  void SetDefault(bool value) { default_ = value; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }

  void Click() override;

 private:
  bool default_ = false;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
};

class TButton : public TButtonControl {
 public:
  explicit TButton(TComponent* owner);

 protected:
  void SetTextValue(const QString& text) override;
  QPushButton* button_;
};

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TComponent* owner);

  // The picture beside the caption; an empty pixmap removes it.
  void SetGlyph(const QPixmap& glyph);
  const QPixmap& Glyph() const { return glyph_; }
  bool HasGlyph() const { return !glyph_.isNull(); }

 private:
  QPixmap glyph_;
};

class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TComponent* owner);

  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  void SetGlyph(const QPixmap& glyph);

 protected:
  void SetTextValue(const QString& text) override;

 private:
  QToolButton* button_;
  bool flat_ = false;
};

}  // namespace vcl
