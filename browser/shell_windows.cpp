/*
 * Wraps the shell's modal dialogs in plain function calls. RunDialog covers the whole life of the
 * password dialog and the about box, and the caller's setup fills in the texts before the dialog
 * is shown. Result messages and questions go straight to the shell's own functions.
 */
#include "browser/shell_windows.h"

#include "browser/login_texts.h"
#include "shell/about_box.h"
#include "shell/display_text.h"
#include "shell/language.h"
#include "shell/message_form.h"
#include "shell/password_dialog.h"
#include "vcl/core/exception.h"
#include "vcl/forms/application.h"

namespace browser {
namespace {

// Makes a dialog owned by the application, shows it modally and destroys it,
// also when the window library raises meanwhile.
template <class Dialog, class Setup>
void RunDialog(Setup setup) {
  Dialog* dialog = vcl::CreateForm<Dialog>(vcl::Application);
  try {
    setup(*dialog);
    dialog->ShowModal();
  } catch (const vcl::Exception&) {
    // The dialog is freed before the exception travels on to the caller.
    vcl::Free(dialog);
    throw;
  }
  vcl::Free(dialog);
}

}  // namespace

bool AskDevicePassword(const devlink::ProbeRecord& probe) {
  RunDialog<shell::TPassword>([&](shell::TPassword& dialog) {
    dialog.SetCaption(shell::LangDisplayText("PWD_CAPTION"));
    dialog.Label2->SetCaption(
        shell::DisplayText(PasswordDeviceLine(probe, shell::LanguageTexts())));
    dialog.Label3->SetCaption(
        shell::DisplayText(PasswordExplanation(probe, shell::LanguageTexts())));
    // Empties the field, so the dialog opens without a password in it.
    dialog.Edit1->SetText(QString());
  });
  // The dialog is already destroyed here, so the outcome is read from the shell's variable and not
  // from the form.
  return shell::PasswordDialogResult == 1;
}

bool ShowResult(int result, int operation, int kind) {
  return shell::ShowResultMessage(result, operation, static_cast<shell::MessageKind>(kind));
}

bool AskQuestion(const QString& text) {
  return shell::AskQuestion(text) == shell::kMessageOk;
}

void ShowAboutBox(const QString& caption) {
  RunDialog<shell::TAboutBox>([&](shell::TAboutBox& box) { box.SetCaption(caption); });
}

}  // namespace browser
