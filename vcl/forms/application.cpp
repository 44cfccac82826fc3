/*
 * Holds the program's state and its message loop. Run repeats HandleMessage until Terminate sets a
 * flag, and after each round AfterMessages frees the forms queued by Release, provided no modal
 * loop is running. Forms and TApplicationEvents objects enter themselves here by pointer and must
 * take themselves out before they die. Minimize and Restore treat the visible forms as one group,
 * and HandleException turns the exception in flight into a message box.
 */
#include "vcl/forms/application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QStyleFactory>
#include <algorithm>

#include "vcl/core/color.h"
#include "vcl/core/dispatch.h"
#include "vcl/core/exception.h"
#include "vcl/core/font.h"
#include "vcl/forms/application_events.h"
#include "vcl/forms/dialog_keys.h"
#include "vcl/forms/screen.h"

namespace vcl {

TApplication* Application = nullptr;

namespace {

// Without an application object the exception is dropped without a message.
void SinkToApplication(TComponent* sender) {
  if (Application != nullptr) Application->HandleException(sender);
}

// The classic desktop look the windows were drawn for.
void SetLook(QApplication* app) {
  // create() returns null when the style is not available; Qt's current style then stays.
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app->setStyle(fusion);
  QPalette palette;
  palette.setColor(QPalette::Window, ToQColor(clBtnFace));
  palette.setColor(QPalette::Button, ToQColor(clBtnFace));
  palette.setColor(QPalette::Base, ToQColor(clWindow));
  palette.setColor(QPalette::AlternateBase, ToQColor(clBtnFace));
  palette.setColor(QPalette::WindowText, ToQColor(clWindowText));
  palette.setColor(QPalette::Text, ToQColor(clWindowText));
  palette.setColor(QPalette::ButtonText, ToQColor(clBtnText));
  palette.setColor(QPalette::Highlight, ToQColor(clHighlight));
  palette.setColor(QPalette::HighlightedText, ToQColor(clHighlightText));
  palette.setColor(QPalette::Light, ToQColor(clBtnHighlight));
  palette.setColor(QPalette::Midlight, ToQColor(cl3DLight));
  palette.setColor(QPalette::Mid, ToQColor(clBtnShadow));
  palette.setColor(QPalette::Dark, ToQColor(clBtnShadow));
  palette.setColor(QPalette::Shadow, ToQColor(cl3DDkShadow));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(clGrayText));
  palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, ToQColor(clGrayText));
  // The selection stays visible in lists that do not have the focus.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, ToQColor(clHighlight));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, ToQColor(clHighlightText));
  app->setPalette(palette);
  app->setFont(TFont().ToQFont());
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr) {
  // A QApplication that already exists is used but not owned, so it outlives this object.
  if (qApp == nullptr) ownedApp_ = std::make_unique<QApplication>(argc, argv);
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  // Terminate decides when the program ends, so Qt must not quit by itself when the last window
  // closes.
  app->setQuitOnLastWindowClosed(false);
  SetLook(app);
  Application = this;
  if (Screen == nullptr) Screen = new TScreen;
  SetExceptionSink(&SinkToApplication);
  dialogKeys_ = std::make_unique<DialogKeyFilter>();
  app->installEventFilter(dialogKeys_.get());
  // The filter serves as the context object, so the connection ends when the filter is destroyed.
  QObject::connect(app, &QGuiApplication::applicationStateChanged, dialogKeys_.get(),
                   [this](Qt::ApplicationState state) {
                     if (state == Qt::ApplicationInactive) Deactivated();
                   });
}

// Free runs in the destructor body, before the member ownedApp_ is destroyed, because widgets need
// a living QApplication.
TApplication::~TApplication() {
  BeforeDestruction();
  // The forms go first, last created first, while Qt still runs.
  while (ComponentCount() > 0) Free(Components(ComponentCount() - 1));
  SetExceptionSink(nullptr);
  // Cleared only after the components are gone: ~TForm and ~TApplicationEvents still call
  // Application to take themselves off its lists.
  if (Application == this) Application = nullptr;
}

// Keeps mainForm_ from pointing at a form that has left the application.
void TApplication::ComponentRemoved(TComponent* component) {
  if (component == mainForm_) mainForm_ = nullptr;
}

void TApplication::SetTitle(const QString& title) {
  title_ = title;
  QGuiApplication::setApplicationDisplayName(title);
}

// Ends the wait in HandleMessage, which would otherwise sleep until the next event and notice a
// new flag or queued form only then.
void TApplication::Wake() {
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

// Only sets the flag; Run, ShowModal and the file dialog's loop test it once their current round
// is done.
void TApplication::Terminate() {
  terminated_ = true;
  Wake();
}

void TApplication::AfterMessages() {
  // Inside a modal loop a queued form may still have methods on the call stack, so nothing is
  // freed until the depth is back at 0.
  if (modalDepth_ > 0) return;
  // processEvents leaves deleteLater requests pending, so they are sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  while (!releases_.empty()) {
    TForm* form = releases_.back();
    // The form leaves the list before it is freed, since ~TForm calls CancelRelease, which edits
    // the same list. The loop tests the list anew each round, so a form queued by a destroy
    // handler is freed too.
    releases_.pop_back();
    Free(form);
  }
}

void TApplication::ProcessMessages() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  AfterMessages();
}

void TApplication::HandleMessage() {
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  AfterMessages();
}

// A failure while showing the main form is reported and the loop still starts. If Terminate was
// called during start-up, the form is not shown and the loop ends at once.
void TApplication::Run() {
  if (mainForm_ != nullptr && !terminated_) {
    try {
      if (!mainForm_->Visible()) mainForm_->Show();
    } catch (...) {
      HandleException(this);
    }
  }
  while (!terminated_) HandleMessage();
}

void TApplication::QueueRelease(TForm* form) {
  // A form queued twice would be freed twice.
  if (std::find(releases_.begin(), releases_.end(), form) == releases_.end()) {
    releases_.push_back(form);
  }
  Wake();
}

// Called from ~TForm, so that neither list nor mainForm_ keeps a pointer to a dead form.
void TApplication::CancelRelease(TForm* form) {
  releases_.erase(std::remove(releases_.begin(), releases_.end(), form), releases_.end());
  minimizedForms_.erase(std::remove(minimizedForms_.begin(), minimizedForms_.end(), form),
                        minimizedForms_.end());
  if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::AddEvents(TApplicationEvents* events) {
  events_.push_back(events);
}

void TApplication::RemoveEvents(TApplicationEvents* events) {
  events_.erase(std::remove(events_.begin(), events_.end(), events), events_.end());
}

void TApplication::Minimize() {
  if (minimized_) return;
  // Set before any window changes: minimising the main form comes back through
  // HandleWindowStateChanged, which calls Minimize only while this flag is false.
  minimized_ = true;
  minimizedForms_.clear();
  for (TForm* form : AllForms()) {
    if (!form->Visible()) continue;
    // Remembered so that Restore touches just the forms that were visible now.
    minimizedForms_.push_back(form);
    if (form->WindowState() != wsMinimized) form->SetWindowState(wsMinimized);
  }
  // A handler may create or destroy TApplicationEvents objects, which changes events_; the loop
  // therefore walks a copy.
  for (TApplicationEvents* events : std::vector<TApplicationEvents*>(events_)) {
    if (events->OnMinimize) events->OnMinimize(events);
  }
}

void TApplication::Restore() {
  if (!minimized_) return;
  // Cleared first for the same reason as in Minimize: the main form's state change must not start
  // a second Restore.
  minimized_ = false;
  for (TForm* form : std::vector<TForm*>(minimizedForms_)) {
    if (form->Visible() && form->WindowState() == wsMinimized) form->SetWindowState(wsNormal);
  }
  minimizedForms_.clear();
  for (TApplicationEvents* events : std::vector<TApplicationEvents*>(events_)) {
    if (events->OnRestore) events->OnRestore(events);
  }
}

void TApplication::Deactivated() {
  for (TApplicationEvents* events : std::vector<TApplicationEvents*>(events_)) {
    if (events->OnDeactivate) RunHandler(events, [events] { events->OnDeactivate(events); });
  }
}

// The form with the focus wins. Failing that it is the last visible modal form in creation order,
// or the first visible form if none is modal: with A plain, B modal and C plain, found goes from A
// to B and stays there.
TForm* TApplication::ActiveForm() const {
  TForm* found = nullptr;
  for (TForm* form : AllForms()) {
    if (!form->Visible()) continue;
    if (form->Active()) return form;
    if (form->Modal() || found == nullptr) found = form;
  }
  return found;
}

void TApplication::BringToFront() {
  TForm* form = ActiveForm();
  if (form == nullptr) form = mainForm_;
  // ActiveForm returns visible forms only; this test is for the main form taken in its place.
  if (form == nullptr || !form->Visible()) return;
  form->Widget()->raise();
  form->Widget()->activateWindow();
}

void TApplication::HandleException(TComponent*) {
  // Exceptions that arrive while a message is being shown are dropped, so message boxes do not
  // pile up.
  if (handlingException_) return;
  handlingException_ = true;
  QString message;
  try {
    // Rethrows the exception being handled to learn its type. Outside a catch block this would end
    // the program.
    throw;
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = QString::fromUtf8(e.what());
  } catch (...) {
    message = QStringLiteral("Unknown exception");
  }
  // Callers are themselves in catch blocks; an exception leaving here would also skip the reset of
  // handlingException_ and silence later messages.
  try {
    ShowException(message);
  } catch (...) {
    qWarning("vcl: the exception display failed");
  }
  handlingException_ = false;
}

void TApplication::ShowException(const QString& message) {
  QString text = message;
  // "Access denied" is shown as "Access denied."; an empty text stays empty.
  if (!text.isEmpty() && !text.endsWith('.')) text += '.';
  MessageBox(text, title_, MB_OK | MB_ICONERROR);
}

}  // namespace vcl
