/*
 * Runs a form as a top-level window with an inner client widget that holds the child controls.
 * Construction has two steps: until AfterConstruction sets created_, visibility is only stored and
 * the resize handlers stay silent. Bounds are outer sizes, frame included, while Qt's window sizes
 * leave the frame out, so both directions convert with FrameMargins. ShowModal runs its own
 * message loop until a modal result is set and CloseModal accepts it. Closing never deletes a form
 * directly; Release queues it with the application.
 */
#include "vcl/forms/form.h"

#include <QAbstractEventDispatcher>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

#include "vcl/controls/buttons.h"
#include "vcl/core/dispatch.h"
#include "vcl/core/exception.h"
#include "vcl/forms/application.h"
#include "vcl/forms/form_window.h"
#include "vcl/forms/screen.h"
#include "vcl/menus/menu.h"

namespace vcl {
namespace {

// Holds each form from its constructor to its destructor, in creation order, without owning it.
std::vector<TForm*>& Registry() {
  static std::vector<TForm*> forms;
  return forms;
}

ModalHook& Hook() {
  static ModalHook hook;
  return hook;
}

bool Sizeable(TBorderStyle style) {
  return style == bsSizeable || style == bsSizeToolWin;
}

// The message loop may be asleep waiting for an event; this makes it look at its conditions again.
void WakeLoop() {
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

// Depth-first over the windowed children, in creation order.
TButtonControl* FindButton(const TWinControl* parent, bool enter) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* control = parent->Controls(i);
    if (auto* button = dynamic_cast<TButtonControl*>(control)) {
      // A matching button that cannot take the focus is passed over, and the search goes on to the
      // next one.
      if ((enter ? button->Default() : button->Cancel()) && button->CanFocus()) return button;
    }
    if (auto* container = dynamic_cast<TWinControl*>(control)) {
      if (TButtonControl* found = FindButton(container, enter)) return found;
    }
  }
  return nullptr;
}

}  // namespace

const std::vector<TForm*>& AllForms() {
  return Registry();
}

void SetModalHook(ModalHook hook) {
  Hook() = std::move(hook);
}

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  Registry().push_back(this);
  SetVisibleFlag(false);
  window_ = new FormWindow(this);
  // The client widget is separate from the window so that the menu bar and the border stay outside
  // the children's area.
  client_ = new QWidget(window_);
  client_->setAutoFillBackground(true);
  icon_.SetOnChange([this] { window_->setWindowIcon(icon_.ToQIcon()); });
  AttachWinWidget(window_);
  window_->setFocusPolicy(Qt::NoFocus);
  ApplyWindowFlags();
  // Comes last, when both widgets exist for the layout. 320 by 240 is the outer size.
  SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
  // Called here so that OnDestroy still finds the form's members and children alive.
  BeforeDestruction();
  if (Application != nullptr) Application->CancelRelease(this);
  auto& forms = Registry();
  // From here on AllForms no longer returns this form.
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

void TForm::AfterConstruction() {
  // Set before OnCreate, so that a handler that changes Visible acts on the window at once instead
  // of on storedVisible_.
  created_ = true;
  if (OnCreate) {
    try {
      OnCreate(this);
    } catch (...) {
      if (Application == nullptr) throw;
      // A failing OnCreate is reported, but the form stays and may still be shown below.
      Application->HandleException(this);
    }
  }
  // Carries out a Visible = True that was set while the form was being built.
  if (storedVisible_) Show();
}

void TForm::BeforeDestruction() {
  // Destroying() keeps OnDestroy from running again once destruction has begun, and created_ skips
  // forms whose creation was never finished.
  if (!Destroying() && created_ && OnDestroy) {
    try {
      OnDestroy(this);
    } catch (...) {
      // The exception must stop here: this runs inside the destructor, where an escaping one would
      // end the program.
      if (Application != nullptr) Application->HandleException(this);
    }
  }
  TWinControl::BeforeDestruction();
}

QWidget* TForm::Container() const {
  return client_;
}

QMargins TForm::FrameMargins() const {
  QWindow* handle = window_->windowHandle();
  // Without a platform window there is no frame yet, and the margins count as zero.
  return handle != nullptr ? handle->frameMargins() : QMargins();
}

int TForm::MenuHeight() const {
  return menu_ != nullptr ? menu_->BarHeight() : 0;
}

int TForm::ClientWidth() const {
  const QMargins m = FrameMargins();
  return std::max(0, Width() - m.left() - m.right() - 2 * borderWidth_);
}

int TForm::ClientHeight() const {
  const QMargins m = FrameMargins();
  // With height 240, margins 31 and 8, a menu bar of 20 and a border of 2, the client height is
  // 240 - 39 - 20 - 4 = 177.
  return std::max(0, Height() - m.top() - m.bottom() - MenuHeight() - 2 * borderWidth_);
}

bool TForm::CanResizeTo(int& width, int& height) {
  if (!OnCanResize) return true;
  bool resize = true;
  // The handler can also change width and height, which it gets by reference; SetBounds then uses
  // the changed values.
  OnCanResize(this, width, height, resize);
  return resize;
}

void TForm::SetBounds(int left, int top, int width, int height) {
  // The handler is asked only when the size changes. If it refuses, the old size stays but the new
  // position still counts.
  if (created_ && (width != Width() || height != Height()) && !CanResizeTo(width, height)) {
    width = Width();
    height = Height();
  }
  TWinControl::SetBounds(left, top, width, height);
}

void TForm::ApplyGeometry() {
  // move() and resize() can report back through HandleWindowMoved and HandleWindowResized; the
  // flag makes both ignore changes that come from here.
  applyingGeometry_ = true;
  const QMargins m = FrameMargins();
  // move() takes the position of the frame, resize() below the size without it, so only the size
  // has the margins taken off.
  window_->move(Left(), Top());
  const QSize size(std::max(0, Width() - m.left() - m.right()),
                   std::max(0, Height() - m.top() - m.bottom()));
  // Must come before resize(): a window of fixed size still has its old size as minimum and
  // maximum, and Qt would hold the new size to it.
  ApplySizeLimits();
  window_->resize(size);
  LayoutFrame();
  applyingGeometry_ = false;
}

void TForm::ApplySizeLimits() {
  const QMargins m = FrameMargins();
  const QSize size(std::max(0, Width() - m.left() - m.right()),
                   std::max(0, Height() - m.top() - m.bottom()));
  // Equal minimum and maximum keep the user from resizing a window whose border style does not
  // allow it.
  if (!Sizeable(borderStyle_)) {
    window_->setMinimumSize(size);
    window_->setMaximumSize(size);
    return;
  }
  // Lifts the limit left over from a time when the border style was fixed.
  window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  int minWidth = 0;
  int minHeight = 0;
  // The smallest size the resize handler allows, for resizes by the user.
  if (created_ && OnCanResize) {
    bool resize = true;
    // Asked with 0 by 0, a handler that raises small sizes leaves its minimum in the two
    // variables. If it raises the width to 400 and the side margins are 8 each, Qt gets a minimum
    // width of 384.
    OnCanResize(this, minWidth, minHeight, resize);
  }
  window_->setMinimumSize(std::max(0, minWidth - m.left() - m.right()),
                          std::max(0, minHeight - m.top() - m.bottom()));
}

void TForm::LayoutFrame() {
  const QSize size = window_->size();
  const int menuHeight = MenuHeight();
  if (menu_ != nullptr && menu_->BarWidget() != nullptr) {
    menu_->BarWidget()->setGeometry(0, 0, size.width(), menuHeight);
  }
  // In a window of 300 by 200 with a menu bar of 20 and a border of 5, the client lies at (5, 25)
  // and measures 290 by 170.
  client_->setGeometry(borderWidth_, menuHeight + borderWidth_,
                       std::max(0, size.width() - 2 * borderWidth_),
                       std::max(0, size.height() - menuHeight - 2 * borderWidth_));
}

void TForm::Resized() {
  TWinControl::Resized();
  if (created_ && OnResize) OnResize(this);
}

void TForm::ApplyColor() {
  TWinControl::ApplyColor();
  // The client widget paints its own background over the window, so it needs the colour as well.
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, ToQColor(EffectiveColor()));
  client_->setPalette(palette);
}

void TForm::SetTextValue(const QString& text) {
  text_ = text;
  window_->setWindowTitle(text);
}

void TForm::SetBorderStyle(TBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  if (icons == borderIcons_) return;
  borderIcons_ = icons;
  ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style) {
  if (style == formStyle_) return;
  formStyle_ = style;
  ApplyWindowFlags();
}

void TForm::SetBorderWidth(int width) {
  if (width == borderWidth_) return;
  borderWidth_ = std::max(0, width);
  LayoutFrame();
  // The outer size stays, so a new border width changes the client area and the children must be
  // laid out again.
  Realign();
}

void TForm::ApplyWindowFlags() {
  Qt::WindowFlags flags = borderStyle_ == bsDialog ? Qt::Dialog : Qt::Window;
  if (borderStyle_ == bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    // CustomizeWindowHint drops the default decorations, so the title bar gets only the buttons
    // named below.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderStyle_ != bsDialog && (borderIcons_ & biMinimize)) {
      flags |= Qt::WindowMinimizeButtonHint;
    }
    if (Sizeable(borderStyle_) && (borderIcons_ & biMaximize)) {
      flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
  // setWindowFlags hides the window, so its visibility is noted here and brought back at the end.
  const bool shown = window_->isVisible();
  const QMargins before = FrameMargins();
  window_->setWindowFlags(flags);
  window_->winId();  // the platform window tells the frame margins
  const QMargins after = FrameMargins();
  // With side margins going from 0 to 8 each, an outer width of 320 becomes 336. The base class is
  // called directly, so OnCanResize is not asked about this change.
  if (after != before && (Width() > 0 || Height() > 0)) {
    // A new frame keeps the client area: the outer size follows the margins.
    TWinControl::SetBounds(Left(), Top(),
                           Width() + after.left() + after.right() - before.left() - before.right(),
                           Height() + after.top() + after.bottom() - before.top() - before.bottom());
  }
  // Needed even when the margins are the same, because the size limits depend on the border style.
  if (Width() > 0 || Height() > 0) ApplyGeometry();
  if (shown) window_->show();
}

void TForm::SetVisible(bool visible) {
  // While the form is being built only the wish is stored; AfterConstruction acts on it.
  if (!created_) {
    storedVisible_ = visible;
    return;
  }
  if (visible == Visible()) return;
  if (visible) {
    ShowWindow();
    return;
  }
  SetVisibleFlag(false);
  window_->hide();
  // A modal form that is hidden can no longer be answered: end its loop.
  if (modal_ && modalResult_ == mrNone) SetModalResult(mrCancel);
}

void TForm::ApplyPosition() {
  if (Screen == nullptr) return;
  QRect area;
  switch (position_) {
    case poScreenCenter:
      area = QRect(0, 0, Screen->Width(), Screen->Height());
      break;
    case poDesktopCenter:
      area = Screen->DesktopRect();
      break;
    case poMainFormCenter:
      if (Application != nullptr && Application->MainForm() != nullptr &&
          Application->MainForm() != this) {
        // If there is no other main form, the area stays empty and the form keeps its position.
        area = Application->MainForm()->BoundsRect();
      }
      break;
    default:
      return;
  }
  if (area.isEmpty()) return;
  // A form 320 wide in an area 1920 wide that starts at 0 gets left = (1920 - 320) / 2 = 800.
  SetBounds(area.x() + (area.width() - Width()) / 2, area.y() + (area.height() - Height()) / 2,
            Width(), Height());
}

void TForm::ShowWindow() {
  // shownOnce_ is set only after the window has appeared, so a form that OnShow hides again is
  // still positioned at its next show.
  const bool first = !shownOnce_;
  if (first) ApplyPosition();
  SetVisibleFlag(true);
  // Runs before the window appears, so changes made by the handler are in place when it is first
  // drawn.
  if (OnShow) OnShow(this);
  if (!Visible()) return;
  ApplySizeLimits();
  // Qt applies a change of modality only to a hidden window, so it is set before the show calls.
  window_->setWindowModality(modal_ ? Qt::ApplicationModal : Qt::NonModal);
  switch (pendingState_) {
    case wsMinimized:
      window_->showMinimized();
      break;
    case wsMaximized:
      window_->showMaximized();
      break;
    default:
      window_->show();
      break;
  }
  shownOnce_ = true;
  window_->raise();
  window_->activateWindow();
  if (activeControl_ != nullptr && activeControl_->CanFocus()) {
    activeControl_->Widget()->setFocus(Qt::ActiveWindowFocusReason);
  }
  // The window system reports the first size when the window appears.
  if (first && OnResize) OnResize(this);
}

TWindowState TForm::WindowState() const {
  // A hidden window answers with the state it will take when it is shown.
  if (!window_->isVisible()) return pendingState_;
  const auto state = window_->windowState();
  if (state & Qt::WindowMinimized) return wsMinimized;
  if (state & Qt::WindowMaximized) return wsMaximized;
  return wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
  // Kept for a hidden window too; ShowWindow applies it later.
  pendingState_ = state;
  if (!window_->isVisible()) return;
  switch (state) {
    case wsMinimized:
      window_->showMinimized();
      break;
    case wsMaximized:
      window_->showMaximized();
      break;
    default:
      window_->showNormal();
      break;
  }
}

void TForm::SetMenu(TMainMenu* menu) {
  if (menu == menu_) return;
  // The client area keeps its size: the window grows by the menu bar.
  const int clientHeight = ClientHeight();
  // The old menu lets go of the form before the new one takes its place in the window.
  if (menu_ != nullptr) menu_->DetachFrom(this);
  menu_ = menu;
  if (menu_ != nullptr) menu_->AttachTo(this, window_);
  ApplyGeometry();
  // With a client height of 200 and a new bar of 20, the client has shrunk to 180 by now; this
  // makes the window taller to give the 200 back.
  SetClientHeight(clientHeight);
  Realign();
}

void TForm::SetActiveControl(TWinControl* control) {
  activeControl_ = control;
}

bool TForm::Active() const {
  return window_->isActiveWindow();
}

bool TForm::CanFocus() const {
  return Visible() && Enabled();
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  // ShowModal tests the result only after HandleMessage returns, so a waiting loop is woken.
  // Setting mrNone ends nothing and wakes nothing.
  if (modal_ && result != mrNone) WakeLoop();
}

int TForm::ShowModal() {
  if (!created_) throw std::logic_error("TForm::ShowModal: form not made by vcl::CreateForm");
  // A form already in its modal loop is refused quietly: the caller gets Cancel.
  if (modal_) return mrCancel;
  if (Visible() || !Enabled()) {
    throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
  }
  // A cursor set by the caller, such as a busy one, is put aside while the form is open and comes
  // back in finish.
  const TCursor savedCursor = Screen != nullptr ? Screen->Cursor() : crDefault;
  if (Screen != nullptr) Screen->SetCursor(crDefault);
  // Set before ShowWindow, which reads it to choose the window's modality.
  modal_ = true;
  Application->EnterModalLoop();
  // Shared by the normal and the exception exit: if the depth were not lowered again,
  // AfterMessages would never free another queued form.
  auto finish = [&] {
    SetVisibleFlag(false);
    window_->hide();
    window_->setWindowModality(Qt::NonModal);
    modal_ = false;
    Application->LeaveModalLoop();
    if (Screen != nullptr) Screen->SetCursor(savedCursor);
  };
  try {
    ShowWindow();
    // Drops a result left from an earlier run, which would otherwise end the loop in its first
    // round.
    modalResult_ = mrNone;
    if (Hook()) {
      // The timer fires from inside the loop below, once the form is up. The form may have been
      // closed or the hook removed by then, so both are tested again.
      QTimer::singleShot(0, window_, [this] {
        RunHandler(this, [this] {
          if (modal_ && Hook()) Hook()(*this);
        });
      });
    }
    do {
      Application->HandleMessage();
      if (Application->Terminated()) {
        // When the program ends, the form is not asked: CloseModal is skipped and the caller gets
        // Cancel.
        modalResult_ = mrCancel;
      } else if (modalResult_ != mrNone) {
        // May set the result back to mrNone when a handler refuses to close; the loop then goes on
        // and the form stays open.
        CloseModal();
      }
    } while (modalResult_ == mrNone);
  } catch (...) {
    finish();
    throw;
  }
  const TModalResult result = modalResult_;
  finish();
  return result;
}

void TForm::CloseModal() {
  try {
    // caNone stands for a refusal, so a "no" from CloseQuery ends in the same branch as an OnClose
    // that picks caNone.
    TCloseAction action = caNone;
    if (CloseQuery()) {
      action = caHide;
      DoClose(action);
    }
    if (action == caNone) {
      modalResult_ = mrNone;
    } else if (action == caFree) {
      // Only queues the form: the modal depth is still raised, so ShowModal can finish with a
      // living object.
      Release();
    }
  } catch (...) {
    // A handler that throws counts as a refusal, and the form stays open.
    modalResult_ = mrNone;
    Application->HandleException(this);
  }
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TForm::Close() {
  if (modal_) {
    // The modal loop does the rest through CloseModal, so the close handlers run there and not a
    // second time here.
    SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  // Closing the main form ends the program whatever action was chosen, except caNone.
  if (Application != nullptr && Application->MainForm() == this) {
    Application->Terminate();
  } else if (action == caHide) {
    Hide();
  } else if (action == caMinimize) {
    SetWindowState(wsMinimized);
  } else {
    Release();
  }
}

void TForm::Release() {
  // Queued and not deleted at once, because the caller is often an event handler of this form or
  // of one of its controls.
  if (Application != nullptr) Application->QueueRelease(this);
}

bool TForm::DialogKey(int qtKey) {
  const bool enter = qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter;
  if (!enter && qtKey != Qt::Key_Escape) return false;
  if (enter) {
    // On Enter the focused button goes before the Default button. Esc skips this step and goes to
    // the Cancel button.
    auto* focused = dynamic_cast<TButtonControl*>(TControl::FromWidget(window_->focusWidget()));
    if (focused != nullptr && focused->ParentForm() == this && focused->CanFocus()) {
      focused->Click();
      return true;
    }
  }
  TButtonControl* button = FindButton(this, enter);
  // With no button to press, the key goes on to the focused control.
  if (button == nullptr) return false;
  button->Click();
  return true;
}

void TForm::HandleSystemClose() {
  Close();
}

void TForm::HandleWindowResized() {
  if (applyingGeometry_) return;
  const QMargins m = FrameMargins();
  // A window of 300 by 200 with margins of 8 left, right and below and 31 above has an outer size
  // of 316 by 239.
  const QSize outer = window_->size().grownBy(m);
  if (outer == BoundsRect().size()) return;
  SetBoundsQuietly(QRect(BoundsRect().topLeft(), outer));
}

void TForm::HandleWindowMoved() {
  // Moves made by ApplyGeometry are already in the bounds, and the position of a hidden window is
  // not taken over.
  if (applyingGeometry_ || !window_->isVisible()) return;
  const QPoint at = window_->pos();
  if (at != BoundsRect().topLeft()) StoreBounds(QRect(at, BoundsRect().size()));
}

void TForm::HandleWindowStateChanged(Qt::WindowStates old) {
  if (Application == nullptr) return;
  // Only the main form or a modal form takes the whole program along when its window is minimised
  // or restored.
  const bool leading = Application->MainForm() == this || modal_;
  const bool minimized = window_->windowState() & Qt::WindowMinimized;
  if (!leading) return;
  // Compares old and new state to act on the change alone; Minimized() stops the echo of changes
  // that Minimize itself makes.
  if (minimized && !(old & Qt::WindowMinimized) && !Application->Minimized()) {
    Application->Minimize();
  } else if (!minimized && (old & Qt::WindowMinimized) && Application->Minimized()) {
    Application->Restore();
  }
}

void TForm::HandleActivated() {
  if (OnActivate) OnActivate(this);
}

void TForm::HandleContextMenu(const QPoint& globalPos) {
  if (popupMenu_ != nullptr) popupMenu_->Popup(globalPos.x(), globalPos.y());
}

}  // namespace vcl
