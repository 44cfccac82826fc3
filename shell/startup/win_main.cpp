/*
 * Carries the program from the single-instance check to the end of the message loop. WinMain looks
 * for the named event, creates it when there is none, takes the title from the language texts,
 * makes the windows and runs the loop. The windows live in globals that CreateProgramWindows fills
 * and FreeProgramWindows clears; WinMain itself does not free them.
 */
#include "shell/startup/win_main.h"

#include "browser/browse.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq642/fm_kq642.h"
#include "platform/system/named_event.h"
#include "shell/display_text.h"
#include "shell/language.h"
#include "shell/message_form.h"
#include "shell/splash_form.h"
#include "shell/uinterface.h"
#include "vcl/core/exception.h"
#include "vcl/forms/application.h"

namespace startup {
namespace {

// Held until the process ends: it tells later starts that the program runs.
platform::NamedEventHandle& InstanceEvent() {
  static platform::NamedEventHandle handle;
  return handle;
}

}  // namespace

void CreateProgramWindows() {
  vcl::Application->CreateForm(browser::fmBrowse);
  vcl::Application->CreateForm(config::fmKQ640Plus);
  vcl::Application->CreateForm(config::fmKQ642);
  vcl::Application->CreateForm(shell::MessageForm);
  vcl::Application->CreateForm(shell::UInterface);
  vcl::Application->CreateForm(shell::SplashForm);
}

void FreeProgramWindows() {
  vcl::FreeAndNil(shell::SplashForm);
  vcl::FreeAndNil(shell::UInterface);
  vcl::FreeAndNil(shell::MessageForm);
  vcl::FreeAndNil(config::fmKQ642);
  vcl::FreeAndNil(config::fmKQ640Plus);
  vcl::FreeAndNil(browser::fmBrowse);
}

int WinMain() {
  try {
    // The event is looked for before it is created; the other way round, this start would find its
    // own event and refuse to run.
    if (platform::OpenNamedEventHandle(kInstanceEventName).IsOpen()) {
      vcl::Application->MessageBox(shell::DisplayText(kAlreadyRunningText),
                                   shell::DisplayText(kAlreadyRunningCaption), vcl::MB_OK);
      vcl::Application->Terminate();
      vcl::Application->ProcessMessages();
      return -1;
    }
    InstanceEvent() = platform::CreateNamedEventHandle(kInstanceEventName).handle;
    vcl::Application->SetTitle(shell::LangDisplayText("MAIN_CAPTION"));
    vcl::Application->Initialize();
    CreateProgramWindows();
    vcl::Application->Run();
  } catch (const vcl::Exception& e) {
    // A vcl::Exception from the start or the loop ends the run once it is shown, and the result is
    // still 0. Other exception types pass through to the caller.
    vcl::Application->ShowException(e.Message());
  }
  return 0;
}

}  // namespace startup
