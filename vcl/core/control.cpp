/*
 * Holds a control's state and pushes it to the Qt widget once AttachWidget has supplied one.
 * Setters change the field first, then the widget, and ask the parent to realign where the layout
 * may depend on the change. Fonts are copied down from the parent, while an inherited colour is
 * looked up through the parents when painted. Mouse moves come back from Qt through
 * HandleMouseMove, which raises the event by way of RunHandler.
 */
#include "vcl/core/control.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

#include "vcl/core/dispatch.h"
#include "vcl/core/widget_hooks.h"
#include "vcl/core/win_control.h"
#include "vcl/forms/form.h"

namespace vcl {
namespace {
constexpr const char* kControlProperty = "vcl.control";

TShiftState ShiftOf(const QMouseEvent* event) {
  TShiftState shift = 0;
  const auto mods = event->modifiers();
  if (mods & Qt::ShiftModifier) shift |= ssShift;
  if (mods & Qt::ControlModifier) shift |= ssCtrl;
  if (mods & Qt::AltModifier) shift |= ssAlt;
  // The buttons held down, not the one that caused the event: for a move Qt reports no causing
  // button. Dragging with Ctrl and the left button gives ssCtrl | ssLeft.
  const auto buttons = event->buttons();
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}
}  // namespace

TControl::TControl(TComponent* owner) : TComponent(owner) {
  // Runs for changes made through the font's setters or Assign. ParentFontChanged uses
  // AssignQuietly instead, or taking over the parent's font would turn ParentFont off.
  font_.SetOnChange([this] {
    parentFont_ = false;
    ApplyFont();
  });
}

TControl::~TControl() {
  // A plain delete does not pass through Free, so the control and the components it owns are
  // marked as being destroyed here, before the widget goes.
  BeforeDestruction();
  if (parent_ != nullptr) parent_->RemoveControl(this);
  // The QPointer is null if Qt has already deleted the widget along with its parent widget, and
  // the delete then does nothing.
  delete widget_.data();
}

TControl* TControl::FromWidget(const QWidget* w) {
  // Climbs from inner widgets, which carry no property of their own, to the nearest one that a
  // control has attached.
  for (; w != nullptr; w = w->parentWidget()) {
    const QVariant value = w->property(kControlProperty);
    if (value.isValid()) return static_cast<TControl*>(value.value<void*>());
  }
  return nullptr;
}

void TControl::AttachWidget(QWidget* widget) {
  widget_ = widget;
  // Stored as a TControl pointer, the exact type FromWidget casts back to from void*.
  widget->setProperty(kControlProperty, QVariant::fromValue<void*>(this));
  HookMouse(widget);
  ApplyGeometry();
  widget->setEnabled(enabled_);
  ApplyFont();
  ApplyColor();
}

void TControl::HookMouse(QWidget* widget) {
  // Without tracking, Qt sends move events only while a button is down.
  widget->setMouseTracking(true);
  widget->installEventFilter(ControlHooks::Instance());
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent_ != nullptr) {
    TWinControl* old = parent_;
    old->RemoveControl(this);
    // The remaining children close the gap that an aligned control leaves.
    if (align_ != alNone) old->Realign();
  }
  parent_ = parent;
  if (widget_ == nullptr) return;
  if (parent_ == nullptr) {
    widget_->setParent(nullptr);
    return;
  }
  parent_->InsertControl(this);
  widget_->setParent(parent_->Container());
  if (parentFont_) ParentFontChanged();
  if (parentColor_) ParentColorChanged();
  // QWidget::setParent moves the widget to (0, 0) and hides it, so bounds and visibility must be
  // pushed again after it.
  ApplyGeometry();
  widget_->setVisible(visible_);
  if (IsGraphic()) StackBeneathWindowedSiblings();
  RequestAlign();
}

void TControl::StackBeneathWindowedSiblings() {
  for (int i = 0; i < parent_->ControlCount(); ++i) {
    TControl* sibling = parent_->Controls(i);
    if (!sibling->IsGraphic() && sibling != this && sibling->Widget() != nullptr) {
      // stackUnder works only between widgets of the same parent widget, so this must run after
      // the widget has been moved to the new container.
      widget_->stackUnder(sibling->Widget());
      return;
    }
  }
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // A negative size becomes 0: a width of -5 is stored as 0.
  const QRect bounds(left, top, std::max(0, width), std::max(0, height));
  if (bounds == bounds_) return;
  SetBoundsQuietly(bounds);
  RequestAlign();
}

void TControl::SetBoundsQuietly(const QRect& bounds) {
  if (bounds == bounds_) return;
  // Compared before bounds_ is overwritten; a mere move does not call Resized.
  const bool sized = bounds.size() != bounds_.size();
  bounds_ = bounds;
  ApplyGeometry();
  if (sized) Resized();
}

void TControl::ApplyGeometry() {
  if (widget_ != nullptr) widget_->setGeometry(bounds_);
}

void TControl::RequestAlign() {
  if (parent_ == nullptr) return;
  if (align_ != alNone || parent_->AutoSize()) parent_->Realign();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  const TAlign old = align_;
  align_ = align;
  if (parent_ != nullptr && (old != alNone || align != alNone || parent_->AutoSize())) {
    parent_->Realign();
  }
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // A widget without a parent would open as a window of its own, so only the flag changes until
  // SetParent applies it.
  if (widget_ != nullptr && parent_ != nullptr) widget_->setVisible(visible);
  RequestAlign();
}

bool TControl::Showing() const {
  if (!visible_) return false;
  if (parent_ == nullptr) return dynamic_cast<const TForm*>(this) != nullptr;
  return parent_->Showing();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (widget_ != nullptr) widget_->setEnabled(enabled);
}

void TControl::SetColor(TColor color) {
  parentColor_ = false;
  if (color == color_) return;
  color_ = color;
  ApplyColor();
}

void TControl::SetParentColor(bool parentColor) {
  if (parentColor == parentColor_) return;
  parentColor_ = parentColor;
  if (parentColor_) ParentColorChanged();
}

TColor TControl::EffectiveColor() const {
  // Climbs until a control with its own colour or without a parent is reached. Color() still
  // returns this control's own field, which may differ.
  if (parentColor_ && parent_ != nullptr) return parent_->EffectiveColor();
  return color_;
}

void TControl::ParentColorChanged() {
  if (parentColor_) ApplyColor();
}

void TControl::SetParentFont(bool parentFont) {
  if (parentFont == parentFont_) return;
  parentFont_ = parentFont;
  if (parentFont_) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || parent_ == nullptr) return;
  font_.AssignQuietly(*parent_->Font());
  ApplyFont();
}

void TControl::ApplyFont() {
  if (widget_ == nullptr) return;
  widget_->setFont(font_.ToQFont());
  QPalette palette = widget_->palette();
  // Active and inactive only: a disabled control keeps the grey text.
  const QColor color = ToQColor(font_.Color());
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, color);
    palette.setColor(group, QPalette::Text, color);
    palette.setColor(group, QPalette::ButtonText, color);
  }
  widget_->setPalette(palette);
}

void TControl::ApplyColor() {
  if (widget_ == nullptr) return;
  // Starts from the current palette so that the text colours set by ApplyFont survive.
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, ToQColor(EffectiveColor()));
  widget_->setPalette(palette);
}

void TControl::SetTextValue(const QString& text) {
  if (text == text_) return;
  text_ = text;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::Repaint() {
  if (widget_ != nullptr) widget_->repaint();
}

void TControl::Invalidate() {
  if (widget_ != nullptr) widget_->update();
}

TForm* TControl::ParentForm() const {
  const TControl* control = this;
  while (control->parent_ != nullptr) control = control->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

void TControl::HandleMouseMove(QWidget* receiver, QMouseEvent* event) {
  if (!OnMouseMove || widget_ == nullptr) return;
  // The receiver may be an inner widget such as a viewport, so the point is converted to the
  // control's coordinates: (5, 5) in a viewport placed at (2, 2) becomes (7, 7). The receiver must
  // be widget_ or lie inside it.
  const QPoint at = receiver->mapTo(widget_.data(), event->position().toPoint());
  const TShiftState shift = ShiftOf(event);
  RunHandler(this, [&] { OnMouseMove(this, shift, at.x(), at.y()); });
}

}  // namespace vcl
