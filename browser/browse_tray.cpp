// The notification icon, the main window's states (hidden, minimised, a
// configuration window open) and the hidden switches.
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>

#include "browser/browse.h"
#include "browser/browse_state.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq642/fm_kq642.h"
#include "link/state/link_state.h"
#include "platform/gui/notify_icon.h"
#include "shell/display_text.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/core/exception.h"
#include "vcl/forms/application.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/sleep.h"

namespace browser {
namespace {

// Manages the notification icon and lets a click on it minimise or restore whichever window is in
// use. The icon's callback passes through Dispatch to TrayIconMessage, which decides by three
// flags: configuration window open, main window hidden, program minimised. The minimise and
// restore events set the same flags, so they stay right when the user does not go through the
// icon. The switch handlers at the end flip a setting and announce its new value.
constexpr int kTrayIconDelayMs = 2000;
constexpr int kTipCapacity = 128;  // the tip field: 127 characters and the NUL

// The icon files under the program's folder.
QString IconPath(const char* fileName) {
  // Starts from the program's own folder, so the working directory does not matter.
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Icons/") + fileName);
}

// Must accept the same models as the function of this name in browse_open.cpp; otherwise a window
// is shown that a click on the icon cannot find.
bool IsKq640Family(std::string_view model) {
  return model == "KQ640" || model == "KQ640+" || model == "KQ640S" || model == "KQ640S+";
}

}  // namespace

// Blocks for the two seconds of the delay. If a file cannot be loaded, the program runs on without
// the icon.
void TfmBrowse::AddTrayIcon() {
  vcl::Application->ProcessMessages();
  vcl::Sleep(kTrayIconDelayMs);
  if (StatusShowIcon == nullptr || StatusHideIcon == nullptr) return;
  try {
    StatusShowIcon->LoadFromFile(IconPath("Status_Show.ico"));
    StatusHideIcon->LoadFromFile(IconPath("Status_Hide.ico"));
    platform::NotifyIconData data;
    data.id = kTrayIconId;
    data.callbackMessage = kTrayIconMessage;
    data.icon = StatusHideIcon->ToQIcon();
    // A caption of 130 characters is cut to 127, which leaves room for the NUL.
    data.tip = shell::LangDisplayText("MAIN_CAPTION").left(kTipCapacity - 1);
    trayIconAdded_ = platform::ActiveNotifyIconService().Add(
        data, [this](uint32_t message, uintptr_t wParam, intptr_t lParam) {
          TMessage dispatched{message, wParam, lParam};
          Dispatch(dispatched);
        });
    trayIconState_ = 0;
  } catch (const vcl::Exception&) {
    trayIconAdded_ = false;
  }
}

void TfmBrowse::SetTrayIconState(uint8_t state) {
  // Recorded even when there is no icon, so that TrayIconState() still tells the state.
  trayIconState_ = state;
  if (!trayIconAdded_ || StatusShowIcon == nullptr || StatusHideIcon == nullptr) return;
  platform::NotifyIconData data;
  data.id = kTrayIconId;
  data.callbackMessage = kTrayIconMessage;
  // State 1 takes the show icon, any other value the hide icon. The choice is between references,
  // so neither pointer gives up its icon.
  data.icon = (state == 1 ? StatusShowIcon : StatusHideIcon)->ToQIcon();
  data.tip = shell::LangDisplayText("MAIN_CAPTION").left(kTipCapacity - 1);
  platform::ActiveNotifyIconService().Modify(data);
}

void TfmBrowse::RemoveTrayIcon() {
  // Makes a second call, or one after a failed add, harmless.
  if (!trayIconAdded_) return;
  platform::ActiveNotifyIconService().Delete(kTrayIconId);
  trayIconAdded_ = false;
}

void TfmBrowse::Dispatch(TMessage& Message) {
  if (Message.Msg == kTrayIconMessage) TrayIconMessage(Message);
}

// Returns null for a model without a window here, and also when the window of the model was not
// made.
vcl::TForm* TfmBrowse::ConfigWindowOfCurrentModel() const {
  if (IsKq640Family(devlink::CurrentModel)) return config::fmKQ640Plus;
  if (devlink::CurrentModel == "KQ642") return config::fmKQ642;
  return nullptr;
}

void TfmBrowse::RestoreConfigWindowOfCurrentModel() {
  vcl::TForm* window = ConfigWindowOfCurrentModel();
  // A window that is maximised or already normal is left as it is.
  if (window != nullptr && window->WindowState() == vcl::wsMinimized) {
    window->SetWindowState(vcl::wsNormal);
  }
}

void TfmBrowse::TrayIconMessage(TMessage& Message) {
  if (Message.LParam == platform::kMouseLeftButtonDown) {
    // Without a configuration window, AppMinimised_ alone decides, and clicks alternate between
    // minimising and restoring.
    if (ConfigWindowOpen_ == 0) {
      if (AppMinimised_ == 1) {
        vcl::Application->Restore();
        vcl::Application->BringToFront();
        ServerList->SetFocus();
        AppMinimised_ = 0;
      } else {
        vcl::Application->Minimize();
        AppMinimised_ = 1;
      }
    } else if (MainHidden_ == 1) {
      MainHidden_ = 0;
      RestoreConfigWindowOfCurrentModel();
      vcl::Application->Restore();
    } else {
      vcl::Application->Minimize();
    }
  } else if (Message.LParam == platform::kMouseRightButtonDown) {
    // Once per click: the menu returns when it has closed.
    const QPoint at = QCursor::pos();
    PopupMenu1->Popup(at.x(), at.y());
  }
}

void TfmBrowse::ApplicationEventsMinimize(vcl::TObject*) {
  // The popup's open entry is enabled only while a configuration window is open and out of sight.
  if (ConfigWindowOpen_ == 1) ppmOpen->SetEnabled(true);
  AppMinimised_ = 1;
  MainHidden_ = 1;
}

void TfmBrowse::ApplicationEventsRestore(vcl::TObject*) {
  if (ConfigWindowOpen_ == 1) {
    ppmOpen->SetEnabled(false);
    RestoreConfigWindowOfCurrentModel();
  }
  AppMinimised_ = 0;
  MainHidden_ = 0;
  vcl::Application->BringToFront();
}

// Expects the value after the change, so the text tells the state now in force.
void TfmBrowse::ShowSwitchNotice(uint8_t value, const char* offText, const char* onText,
                                 const char* caption) {
  vcl::Application->MessageBox(QString::fromLatin1(value == 0 ? offText : onText),
                               QString::fromLatin1(caption), vcl::MB_OK);
}

// Flips between 0 and 1. The list on screen stays as it is; the switch takes effect when the next
// search filters its records.
void TfmBrowse::sepClick(vcl::TObject*) {
  switches_.allMode = switches_.allMode == 1 ? 0 : 1;
  ShowSwitchNotice(switches_.allMode, "Browse not all mode", "Utility browse all mode", "Browse");
}

void TfmBrowse::sep2Click(vcl::TObject*) {
  switches_.allOem = switches_.allOem == 1 ? 0 : 1;
  ShowSwitchNotice(switches_.allOem, "Browse not all OEM", "Utility browse all OEM", "Browse");
}

// Unlike the two switches above, this one is program-wide, since the configuration windows read
// it.
void TfmBrowse::sepAniClick(vcl::TObject*) {
  AnimationEnabled = AnimationEnabled == 1 ? 0 : 1;
  ShowSwitchNotice(AnimationEnabled, "Animation is Unabled!", "Animation is Enabled!", "Animation");
}

}  // namespace browser
