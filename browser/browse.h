// TfmBrowse: the program's main window. It searches every adapter for
// devices and lists them, opens one (password, login, configuration read)
// and shows the configuration window of its model, checks every 5 s that the
// listed devices still answer, and keeps the notification icon and the
// hidden switches.
#pragma once

#include <memory>

#include "browser/device_admission.h"
#include "browser/device_discovery.h"
#include "browser/window_message.h"
#include "shell/cw32y_system.h"
#include "vcl/forms/form.h"
#include "vcl/loader/bindings.h"

namespace vcl {
class TAnimate;
class TApplicationEvents;
class TImageList;
class TListView;
class TMainMenu;
class TMenuItem;
class TPanel;
class TPopupMenu;
class TStatusBar;
class TTimer;
}  // namespace vcl

namespace browser {

class TfmBrowse : public vcl::TForm, private DiscoveryView {
 public:
  explicit TfmBrowse(vcl::TComponent* Owner);
  ~TfmBrowse() override;

  static const vcl::FormBinding& Binding();

  // Components of the stored description.
  vcl::TPanel* Panel2 = nullptr;
  vcl::TListView* ServerList = nullptr;
  vcl::TAnimate* Animate1 = nullptr;
  vcl::TStatusBar* StatusBar1 = nullptr;
  vcl::TTimer* LIAPP_Timer = nullptr;
  vcl::TTimer* DeviceStatusTimer = nullptr;
  vcl::TImageList* ImageList1 = nullptr;
  vcl::TImageList* ImageList2 = nullptr;
  vcl::TImageList* iltMenu = nullptr;
  vcl::TMainMenu* MainMenu1 = nullptr;
  vcl::TMenuItem* file = nullptr;
  vcl::TMenuItem* bbrow = nullptr;
  vcl::TMenuItem* open = nullptr;
  vcl::TMenuItem* sep = nullptr;
  vcl::TMenuItem* quit = nullptr;
  vcl::TMenuItem* sepAni = nullptr;
  vcl::TMenuItem* view = nullptr;
  vcl::TMenuItem* lar = nullptr;
  vcl::TMenuItem* sm = nullptr;
  vcl::TMenuItem* list = nullptr;
  vcl::TMenuItem* detail = nullptr;
  vcl::TMenuItem* sep2 = nullptr;
  vcl::TMenuItem* Help = nullptr;
  vcl::TMenuItem* hhelp = nullptr;
  vcl::TMenuItem* about = nullptr;
  vcl::TPopupMenu* PopupMenu1 = nullptr;
  vcl::TMenuItem* ppmOpen = nullptr;
  vcl::TMenuItem* ppmSep1 = nullptr;
  vcl::TMenuItem* ppmHelp = nullptr;
  vcl::TMenuItem* ppmAbout = nullptr;
  vcl::TMenuItem* ppmSep2 = nullptr;
  vcl::TMenuItem* ppmExit = nullptr;
  vcl::TApplicationEvents* ApplicationEvents = nullptr;

  // Form events.
  void FormCreate(vcl::TObject* Sender);
  void FormShow(vcl::TObject* Sender);
  void FormResize(vcl::TObject* Sender);
  void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void FormDestroy(vcl::TObject* Sender);

  // Menus.
  void bbrowClick(vcl::TObject* Sender);
  void openClick(vcl::TObject* Sender);
  void quitClick(vcl::TObject* Sender);
  void larClick(vcl::TObject* Sender);
  void smClick(vcl::TObject* Sender);
  void listClick(vcl::TObject* Sender);
  void detailClick(vcl::TObject* Sender);
  void sepClick(vcl::TObject* Sender);
  void sep2Click(vcl::TObject* Sender);
  void sepAniClick(vcl::TObject* Sender);
  void hhelpClick(vcl::TObject* Sender);
  void aboutClick(vcl::TObject* Sender);
  void ppmHelpClick(vcl::TObject* Sender);
  void ppmAboutClick(vcl::TObject* Sender);
  void ppmExitClick(vcl::TObject* Sender);
  void ppmExit1Click(vcl::TObject* Sender);
  void ppmAbout1Click(vcl::TObject* Sender);

  // Timers, list and application events.
  void LIAPP_TimerTimer(vcl::TObject* Sender);
  void DeviceStatusTimerTimer(vcl::TObject* Sender);
  void ServerListDblClick(vcl::TObject* Sender);
  void ServerListKeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void ListView1DblClick(vcl::TObject* Sender);
  void ApplicationEventsMinimize(vcl::TObject* Sender);
  void ApplicationEventsRestore(vcl::TObject* Sender);
  void ApplicationEventsDeactivate(vcl::TObject* Sender);

  // Opening a device.
  void OpenSelectedDevice();
  void HideMainForConfig();
  void ShowMainAfterConfig();
  void ShowConfigWindow();
  // What the program's login service asks of the main window: the re-scan
  // question after logins without answer, its OK answer, the login result.
  bool AskRescanQuestion();
  void ShowRescanAnswer();
  void ShowLoginResult(int result);

  // The notification icon.
  void AddTrayIcon();
  void SetTrayIconState(uint8_t state);
  void RemoveTrayIcon();
  // The message dispatch: the notification icon's callback message goes to
  // TrayIconMessage, every other message nowhere (the window library
  // dispatches its own).
  void Dispatch(TMessage& Message);
  void TrayIconMessage(TMessage& Message);

  // State, read by tests and the configuration windows.
  const BrowseSwitches& Switches() const { return switches_; }
  int FoundCount() const { return FoundCount_; }
  int ListedCount() const { return ListedCount_; }
  int ApCount() const { return ApCount_; }
  int StationCount() const { return StationCount_; }
  uint8_t MainHidden() const { return MainHidden_; }
  uint8_t AppMinimised() const { return AppMinimised_; }
  uint8_t ConfigWindowOpen() const { return ConfigWindowOpen_; }
  bool TrayIconAdded() const { return trayIconAdded_; }
  uint8_t TrayIconState() const { return trayIconState_; }

 private:
  // The steps of the construction after the description is loaded; false
  // when the version check ends the program.
  bool CheckVersion();
  void SetCaptions();
  void PlaceAnimation();
  void ShowDeviceList(const FoundDevices& found);
  void ShowSwitchNotice(uint8_t value, const char* offText, const char* onText,
                        const char* caption);
  vcl::TForm* ConfigWindowOfCurrentModel() const;
  void RestoreConfigWindowOfCurrentModel();

  // DiscoveryView.
  void AdapterNotOpened() override;
  void AdapterSearching(std::string_view adapterName) override;
  void AdapterDone() override;
  void ProcessMessages() override;

  BrowseSwitches switches_;
  int FoundCount_ = 0;
  int ListedCount_ = 0;
  int GroupCount_[3] = {};
  int GroupListed_[3] = {};
  int ApCount_ = 0;
  int StationCount_ = 0;
  std::unique_ptr<vcl::TIcon> StatusShowIcon;
  std::unique_ptr<vcl::TIcon> StatusHideIcon;
  shell::CW32Y_System BrowseSystem;
  uint8_t MainHidden_ = 0;
  uint8_t AppMinimised_ = 0;
  uint8_t ConfigWindowOpen_ = 0;

  bool trayIconAdded_ = false;
  uint8_t trayIconState_ = 0;
  vcl::TCursor savedCursor_ = 0;
  std::unique_ptr<FoundDevices> found_;
};

// The main window, made first by the program's start.
extern TfmBrowse* fmBrowse;

}  // namespace browser
