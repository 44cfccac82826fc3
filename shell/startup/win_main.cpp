#include "shell/startup/win_main.h"

#include "browser/browse.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq642/fm_kq642.h"
#include "platform/system/named_event.h"
#include "shell/language.h"
#include "vcl/core/exception.h"
#include "vcl/forms/application.h"

namespace startup {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
}

int WinMain() {
  try {
    if (platform::OpenNamedEventHandle(kInstanceEventName).IsOpen()) {
      vcl::Application->MessageBox(Text(kAlreadyRunningText), Text(kAlreadyRunningCaption),
                                   vcl::MB_OK);
      vcl::Application->Terminate();
      vcl::Application->ProcessMessages();
      return -1;
    }
    InstanceEvent() = platform::CreateNamedEventHandle(kInstanceEventName).handle;
    vcl::Application->SetTitle(Text(shell::LangText("MAIN_CAPTION")));
    vcl::Application->Initialize();
    CreateProgramWindows();
    vcl::Application->Run();
  } catch (const vcl::Exception& e) {
    vcl::Application->ShowException(e.Message());
  }
  return 0;
}

}  // namespace startup
