// TControl: a component with a place and a look inside a parent (bounds,
// Align, Visible, Enabled, Color, Font, Caption), backed by one Qt widget
// that the concrete class creates. The control's own fields hold the truth;
// the widget mirrors them.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include "vcl/core/color.h"
#include "vcl/core/component.h"
#include "vcl/core/events.h"
#include "vcl/core/font.h"
#include "vcl/core/types.h"

class QMouseEvent;

namespace vcl {

class TWinControl;
class TForm;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // Drawn on the parent itself, beneath every windowed sibling (labels, images).
  virtual bool IsGraphic() const { return false; }

  int Left() const { return bounds_.x(); }
  int Top() const { return bounds_.y(); }
  int Width() const { return bounds_.width(); }
  int Height() const { return bounds_.height(); }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  virtual void SetBounds(int left, int top, int width, int height);
  QRect BoundsRect() const { return bounds_; }

  // The inner size; the same as the outer size unless the control has a frame.
  virtual int ClientWidth() const { return Width(); }
  virtual int ClientHeight() const { return Height(); }
  void SetClientWidth(int width) { SetWidth(Width() - ClientWidth() + width); }
  void SetClientHeight(int height) { SetHeight(Height() - ClientHeight() + height); }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible together with every parent.
  bool Showing() const;

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);

  // The control's font; changing it turns ParentFont off.
  TFont* Font() { return &font_; }
  const TFont* Font() const { return &font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);

  // Caption and Text are one property, as in the window library.
  QString Caption() const { return GetText(); }
  void SetCaption(const QString& text) { SetText(text); }
  QString Text() const { return GetText(); }
  void SetText(const QString& text) { SetTextValue(text); }

  // Raises OnClick (buttons also set their form's ModalResult first).
  virtual void Click();
  void Repaint();
  void Invalidate();

  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

  // The form this control sits on (the form itself for a form), or nullptr.
  TForm* ParentForm() const;
  QWidget* Widget() const { return widget_; }

  // The control whose widget is w or holds w, or nullptr.
  static TControl* FromWidget(const QWidget* w);

  // Called by the widget's event hooks; public for the widget classes.
  void HandleMouseMove(QWidget* receiver, QMouseEvent* event);

 protected:
  // Adopts the widget made by the concrete class (called from its
  // constructor): tracking on, event hooks installed, current state applied.
  void AttachWidget(QWidget* widget);
  // Installs the mouse-move hook on a further widget (a scroll area's viewport).
  void HookMouse(QWidget* widget);

  virtual QString GetText() const { return text_; }
  virtual void SetTextValue(const QString& text);
  // Pushes the bounds to the widget; forms account for their frame.
  virtual void ApplyGeometry();
  // After the size changed (windowed controls realign their children).
  virtual void Resized() {}
  virtual void ApplyFont();
  virtual void ApplyColor();
  // Sets the bounds without asking the parent to realign (the align engine).
  void SetBoundsQuietly(const QRect& bounds);
  // Records bounds the window system has already applied.
  void StoreBounds(const QRect& bounds) { bounds_ = bounds; }
  void SetVisibleFlag(bool visible) { visible_ = visible; }
  // Asks the parent to realign when this control takes part in alignment.
  void RequestAlign();
  // The parent's font and colour came down to this control.
  virtual void ParentFontChanged();
  virtual void ParentColorChanged();
  // The colour actually painted (the parent's when ParentColor).
  TColor EffectiveColor() const;

  QString text_;

 private:
  friend class TWinControl;
  void StackBeneathWindowedSiblings();

  QPointer<QWidget> widget_;
  TWinControl* parent_ = nullptr;
  QRect bounds_;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  TFont font_;
  bool parentFont_ = true;
};

}  // namespace vcl
