// TWinControl: a control that can hold other controls and take the focus.
// It runs the align engine synchronously whenever a child's Visible, Align or
// bounds change, and when its own size changes.
#pragma once

#include <vector>

#include "vcl/core/control.h"

class QKeyEvent;

namespace vcl {

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(index); }

  // Visible and enabled together with every parent up to a visible, enabled form.
  virtual bool CanFocus() const;
  // Gives this control the input focus; a control that cannot take the focus
  // is left alone and false comes back.
  bool SetFocus();
  bool Focused() const;
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  // Places the aligned children now.
  void Realign();
  // Between these two calls realignment waits; the last EnableAlign realigns.
  void DisableAlign();
  void EnableAlign();

  TKeyPressEvent OnKeyPress;

  // The widget the children are placed in.
  virtual QWidget* Container() const { return Widget(); }
  // Called by the key hook with the key the receiver got; true when the key
  // was taken (discarded, or replaced by the one the handler chose).
  bool HandleKeyPress(QWidget* receiver, QKeyEvent* event);

 protected:
  // The area the aligned children share, in container coordinates.
  virtual QRect AlignArea() const;
  // After every realignment (a scroll box sets its scroll range here).
  virtual void Realigned() {}
  // The size an auto-sized control takes to hold its children.
  virtual QSize AutoSizeFor(const QRect& childExtent) const;
  void Resized() override;
  void ApplyFont() override;
  void ApplyColor() override;
  void AttachWinWidget(QWidget* widget);

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void PropagateFont();
  void PropagateColor();
  void FitToChildren();

  std::vector<TControl*> controls_;
  bool tabStop_ = true;
  bool autoSize_ = false;
  int alignDisabled_ = 0;
  bool alignPending_ = false;
  bool aligning_ = false;
};

// The character the key event stands for, as handlers see it (Enter 13,
// Esc 27, Backspace 8, Ctrl+letter 1 to 26); 0 when the key types nothing.
Char KeyEventChar(const QKeyEvent* event);

}  // namespace vcl
