/*
 * Keeps the children of a windowed control, places the aligned ones, and handles its focus and
 * typed keys. A change of size or children leads to Realign, which lets ArrangeAligned compute the
 * rectangles, then fits the control to its children if auto-sized and calls Realigned. Requests
 * that arrive while alignment is disabled, loading or already running are noted in alignPending_
 * instead of being run at once. Font and color changes pass down to children that follow their
 * parent.
 */
#include "vcl/core/win_control.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>

#include "vcl/core/align.h"
#include "vcl/core/dispatch.h"
#include "vcl/forms/form.h"

namespace vcl {

Char KeyEventChar(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    default:
      break;
  }
  // Ctrl+C gives 3, for example. With Alt also held the event's text decides, since AltGr
  // combinations that type a character can arrive as Ctrl+Alt.
  const auto mods = event->modifiers();
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && event->key() >= Qt::Key_A &&
      event->key() <= Qt::Key_Z) {
    return static_cast<Char>(event->key() - Qt::Key_A + 1);
  }
  const QString text = event->text();
  if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127) return 0;
  return text.at(0).unicode();
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // The loop ends only because freeing a child takes it out of controls_, so that unlinking must
  // stay part of a child's destruction.
  BeforeDestruction();
  while (!controls_.empty()) Free(controls_.back());
}

void TWinControl::AttachWinWidget(QWidget* widget) {
  AttachWidget(widget);
  widget->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
}

void TWinControl::RemoveControl(TControl* control) {
  auto it = std::find(controls_.begin(), controls_.end(), control);
  if (it != controls_.end()) controls_.erase(it);
}

bool TWinControl::CanFocus() const {
  const TControl* control = this;
  for (; control != nullptr; control = control->Parent()) {
    if (!control->Visible() || !control->Enabled()) return false;
    // A chain that ends in anything but a form means the control is not placed in a window yet.
    if (control->Parent() == nullptr) return dynamic_cast<const TForm*>(control) != nullptr;
  }
  return false;
}

bool TWinControl::SetFocus() {
  if (!CanFocus() || Widget() == nullptr) return false;
  if (TForm* form = ParentForm(); form != nullptr && form != this) form->SetActiveControl(this);
  Widget()->setFocus(Qt::OtherFocusReason);
  return true;
}

bool TWinControl::Focused() const {
  QWidget* widget = Widget();
  if (widget == nullptr) return false;
  // Asks for the window's own focus widget, so the answer holds even while the window is inactive.
  // A focused inner widget counts as this control.
  QWidget* focus = widget->window()->focusWidget();
  return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

void TWinControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  if (Widget() != nullptr) Widget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  if (autoSize_) Realign();
}

QRect TWinControl::AlignArea() const {
  return QRect(0, 0, ClientWidth(), ClientHeight());
}

QSize TWinControl::AutoSizeFor(const QRect& childExtent) const {
  // QRect::right() is the last pixel inside, hence the + 1. A child at left 10 with width 90 has
  // right() 99 and needs 100 client pixels; a 4-pixel frame makes that 104.
  return QSize(childExtent.right() + 1 + (Width() - ClientWidth()),
               childExtent.bottom() + 1 + (Height() - ClientHeight()));
}

void TWinControl::DisableAlign() {
  ++alignDisabled_;
}

void TWinControl::EnableAlign() {
  // Calls nest: just the one that brings the count to zero realigns, and then only if a request
  // came in meanwhile. A surplus call does nothing.
  if (alignDisabled_ > 0 && --alignDisabled_ == 0 && alignPending_) Realign();
}

void TWinControl::Realign() {
  if (alignDisabled_ > 0 || aligning_ || Loading()) {
    alignPending_ = true;
    return;
  }
  aligning_ = true;
  do {
    alignPending_ = false;
    std::vector<AlignSlot> entries;
    entries.reserve(controls_.size());
    for (TControl* control : controls_) {
      // Hidden children get a slot too, so that the indexes of entries, placed and children match.
      entries.push_back({control->Align(), control->BoundsRect(), control->Visible()});
    }
    const std::vector<QRect> placed = ArrangeAligned(AlignArea(), entries);
    // Children placed first may change the list (a handler deep down); walk a copy.
    const std::vector<TControl*> children = controls_;
    for (size_t i = 0; i < children.size() && i < placed.size(); ++i) {
      if (children[i]->Align() != alNone && children[i]->Visible()) {
        children[i]->SetBoundsQuietly(placed[i]);
      }
    }
  } while (alignPending_);
  // Cleared before fitting, so that a resize made by FitToChildren can start a pass of its own
  // instead of merely being marked as pending.
  aligning_ = false;
  if (autoSize_) FitToChildren();
  Realigned();
}

void TWinControl::FitToChildren() {
  QRect extent;
  for (TControl* control : controls_) {
    if (control->Visible()) extent |= control->BoundsRect();
  }
  // With no visible children the extent stays null and the control keeps its size rather than
  // collapsing.
  if (extent.isNull()) return;
  const QSize size = AutoSizeFor(extent);
  int width = Width();
  int height = Height();
  // A side that the parent's alignment dictates is left alone: alTop keeps its width and fits its
  // height, alLeft the reverse, alClient keeps both.
  if (Align() != alTop && Align() != alBottom && Align() != alClient) width = size.width();
  if (Align() != alLeft && Align() != alRight && Align() != alClient) height = size.height();
  SetBounds(Left(), Top(), width, height);
}

void TWinControl::Resized() {
  Realign();
}

void TWinControl::ApplyFont() {
  TControl::ApplyFont();
  PropagateFont();
}

void TWinControl::ApplyColor() {
  TControl::ApplyColor();
  PropagateColor();
}

void TWinControl::PropagateFont() {
  for (TControl* control : controls_) {
    if (control->ParentFont()) control->ParentFontChanged();
  }
}

void TWinControl::PropagateColor() {
  for (TControl* control : controls_) {
    if (control->ParentColor()) control->ParentColorChanged();
  }
}

bool TWinControl::HandleKeyPress(QWidget* receiver, QKeyEvent* event) {
  if (!OnKeyPress) return false;
  const Char typed = KeyEventChar(event);
  // Tab is left to Qt's focus navigation and does not reach the handler.
  if (typed == 0 || typed == 9) return false;
  Char key = typed;
  RunHandler(this, [&] { OnKeyPress(this, key); });
  if (key == typed) return false;
  if (key == 0) return true;
  // The handler changed the character: deliver the new one instead.
  QKeyEvent replaced(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(key)));
  // Calling event() directly bypasses event filters, so the handler is not run a second time for
  // its own replacement.
  static_cast<QObject*>(receiver)->event(&replaced);
  return true;
}

}  // namespace vcl
