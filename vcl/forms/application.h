// TApplication: the one application object (Application). It owns the long
// lived forms, runs the message loop (Run, ProcessMessages, HandleMessage),
// minimises and restores the whole program, and shows what escapes an event
// handler.
#pragma once

#include <QString>
#include <exception>
#include <memory>
#include <vector>

#include "vcl/core/component.h"
#include "vcl/core/types.h"
#include "vcl/forms/form.h"
#include "vcl/misc/icon.h"

class QApplication;

namespace vcl {

class TApplicationEvents;
class DialogKeyFilter;
namespace testing {
void ResetApplicationState();
}

class TApplication : public TComponent {
 public:
  // Makes the Qt application unless one exists; sets the look (style,
  // palette, default font) and the dialog-key handling.
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  void Initialize() {}
  // Makes a form owned by the application; the first one becomes MainForm.
  template <class T>
  void CreateForm(T*& reference) {
    T* form = vcl::CreateForm<T>(this, &reference);
    if (mainForm_ == nullptr) mainForm_ = form;
  }
  // Shows the main form and processes messages until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Handles every pending message and returns; never waits.
  void ProcessMessages();
  // Waits for at least one message and handles what is pending.
  void HandleMessage();

  // A modal box with the text, the caption and an OK button; returns IDOK.
  int MessageBox(const QString& text, const QString& caption, int flags = MB_OK);
  void Minimize();
  void Restore();
  void BringToFront();
  bool Minimized() const { return minimized_; }

  // Called inside a catch block: shows the exception being handled.
  void HandleException(TComponent* sender);
  void ShowException(const QString& message);

  const QString& Title() const { return title_; }
  void SetTitle(const QString& title);
  TForm* MainForm() const { return mainForm_; }
  TIcon* Icon() { return &icon_; }

  // Bookkeeping of the nested loops (modal forms, dialogs, menus).
  void EnterModalLoop() { ++modalDepth_; }
  void LeaveModalLoop() { --modalDepth_; }
  int ModalDepth() const { return modalDepth_; }
  // Release: freed at the outermost loop.
  void QueueRelease(TForm* form);
  void CancelRelease(TForm* form);
  void AddEvents(TApplicationEvents* events);
  void RemoveEvents(TApplicationEvents* events);
  // The form main or modal that is in front, or nullptr.
  TForm* ActiveForm() const;
  void Deactivated();

 protected:
  void ComponentRemoved(TComponent* component) override;

 private:
  friend void testing::ResetApplicationState();
  void Wake();
  void AfterMessages();

  std::unique_ptr<QApplication> ownedApp_;
  std::unique_ptr<DialogKeyFilter> dialogKeys_;
  TForm* mainForm_ = nullptr;
  QString title_;
  TIcon icon_;
  bool terminated_ = false;
  bool minimized_ = false;
  bool handlingException_ = false;
  int modalDepth_ = 0;
  std::vector<TForm*> releases_;
  std::vector<TForm*> minimizedForms_;
  std::vector<TApplicationEvents*> events_;
};

extern TApplication* Application;

}  // namespace vcl
