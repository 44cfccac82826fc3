// TForm: a top-level window holding controls. Forms are made by
// vcl::CreateForm (or Application->CreateForm), which runs the constructor
// (the form class loads its description there), then OnCreate, then shows
// the form when its description says Visible.
//
// ShowModal runs the form's own loop: Close and the buttons' ModalResult
// only set ModalResult; the loop sees it when control comes back to it, asks
// OnCloseQuery, raises OnClose and hides the form.
#pragma once

#include <QMargins>
#include <new>

#include "vcl/core/win_control.h"
#include "vcl/misc/icon.h"

namespace vcl {

class TMainMenu;
class TPopupMenu;
class FormWindow;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  // Runs OnCreate, then shows the form if it was stored visible. Called once
  // by the factories below, after the constructor.
  void AfterConstruction();
  void BeforeDestruction() override;

  void SetVisible(bool visible) override;
  int ShowModal();
  void Close();
  // Frees the form once control is back in the outermost message loop
  // (the close action caFree). Deleting the form first cancels it.
  void Release();
  // Asks OnCloseQuery; true when the form may close.
  bool CloseQuery();
  bool Modal() const { return modal_; }

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);

  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TWindowState WindowState() const;
  void SetWindowState(TWindowState state);

  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }
  TIcon* Icon() { return &icon_; }

  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  bool Active() const;

  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetBounds(int left, int top, int width, int height) override;
  // The window frame around the client area, as the window system reports it.
  QMargins FrameMargins() const;

  QWidget* Container() const override;
  bool CanFocus() const override;

  // Enter and Esc, before the focused control sees them: the focused button,
  // else the first Default (Enter) or Cancel (Esc) button that can take the
  // focus, in description order. True when a button took the key.
  bool DialogKey(int qtKey);

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnResize;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDestroy;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TCanResizeEvent OnCanResize;

  // For the window class.
  void HandleSystemClose();
  void HandleWindowResized();
  void HandleWindowMoved();
  void HandleWindowStateChanged(Qt::WindowStates old);
  void HandleActivated();
  void HandleContextMenu(const QPoint& globalPos);

 protected:
  void ApplyGeometry() override;
  void ApplyColor() override;
  void Resized() override;
  void SetTextValue(const QString& text) override;

 private:
  void ShowWindow();
  void ApplyPosition();
  void ApplyWindowFlags();
  void ApplySizeLimits();
  void LayoutFrame();
  int MenuHeight() const;
  void CloseModal();
  void DoClose(TCloseAction& action);
  bool CanResizeTo(int& width, int& height);

  FormWindow* window_ = nullptr;
  QWidget* client_ = nullptr;
  bool created_ = false;
  bool storedVisible_ = false;
  bool shownOnce_ = false;
  bool modal_ = false;
  bool applyingGeometry_ = false;
  TModalResult modalResult_ = mrNone;
  TBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  int borderWidth_ = 0;
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  TWindowState pendingState_ = wsNormal;
  TMainMenu* menu_ = nullptr;
  TPopupMenu* popupMenu_ = nullptr;
  TWinControl* activeControl_ = nullptr;
  TIcon icon_;
};

// Makes a form: the reference (if given) is set before the constructor runs,
// so handlers that the constructor calls can already use it; then
// AfterConstruction.
template <class T>
T* CreateForm(TComponent* owner, T** reference = nullptr) {
  void* memory = ::operator new(sizeof(T));
  if (reference != nullptr) *reference = static_cast<T*>(memory);
  T* form = nullptr;
  try {
    form = new (memory) T(owner);
  } catch (...) {
    ::operator delete(memory);
    if (reference != nullptr) *reference = nullptr;
    throw;
  }
  form->AfterConstruction();
  return form;
}

// Every live form, oldest first.
const std::vector<TForm*>& AllForms();

// Called from inside every modal loop right after it starts (tests read and
// answer modal windows here). Empty: nothing is called.
using ModalHook = std::function<void(TForm& form)>;
void SetModalHook(ModalHook hook);

}  // namespace vcl
