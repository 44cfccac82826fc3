// TfmKQ640Plus: the configuration window of the KQ640 family ("KQ640",
// "KQ640S", "KQ640+", "KQ640S+"). One instance lives from the program's start
// to its end and is shown modally for each device of the family that the
// main window opens. It shows the device's settings from the device-settings
// store on pages chosen with the tree on the left, keeps the dependent
// controls consistent and tracks whether the user changed anything.
//
// The handlers and steps whose body is the same in the KQ642 window
// (among them the busy state, the heartbeat's stop and start, change
// tracking, firmware upgrade and factory defaults) come from
// ConfigWindowHandlers (config/shared/window_handlers.h); the class declares
// the others. It is split over several files by duty: fm_kq640plus.cpp
// (construction, bindings), language_texts.cpp, pages.cpp (tree and pages),
// layout_by_model.cpp, show_settings.cpp, change_tracking.cpp (the WDS
// peers), dependent_controls.cpp, resize_hover.cpp, validate_settings.cpp,
// settings_list.cpp (the set request's elements), apply_settings.cpp,
// access_list.cpp, settings_file.cpp, ap_browser.cpp, heartbeat.cpp and
// station_list.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "config/shared/window_handlers.h"
#include "vcl/loader/bindings.h"

namespace vcl {
class TCheckBox;
class TEdit;
class TGroupBox;
class TImageList;
class TLabel;
class TMaskEdit;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TSplitter;
class TStatusBar;
class TTreeNode;
class TTreeView;
}  // namespace vcl

namespace config {

class ElementListWriter;
struct WindowUnitState;

class TfmKQ640Plus : public ConfigWindowHandlers<TfmKQ640Plus> {
 public:
  explicit TfmKQ640Plus(vcl::TComponent* Owner);

  static const vcl::FormBinding& Binding();

  // Components of the stored description that only this window has (the
  // others are in ConfigWindowFields), by page.
  // Around the pages: the title bar, status bar, tree and splitter.
  vcl::TPanel* pnlKQ640Plus = nullptr;
  vcl::TStatusBar* sbrKQ640Plus = nullptr;
  vcl::TTreeView* tvwKQ640Plus = nullptr;
  vcl::TSplitter* slrKQ640Plus = nullptr;

  // Information / General: the web version.
  vcl::TLabel* lblWebVer = nullptr;
  vcl::TLabel* lblWebVerText = nullptr;

  // Configuration / General: the status refresh button.
  vcl::TSpeedButton* bbnStatusRefresh = nullptr;

  // Configuration / WDS.
  vcl::TGroupBox* gbxWdsMode = nullptr;
  vcl::TLabel* lblConfWM = nullptr;
  vcl::TLabel* lblwdsd = nullptr;
  vcl::TPanel* pnlConfWM = nullptr;
  vcl::TRadioGroup* rgpWDSMode = nullptr;
  vcl::TLabel* lblwdsmac1 = nullptr;
  vcl::TEdit* EdtWDSMac1 = nullptr;
  vcl::TLabel* lblwdsmac2 = nullptr;
  vcl::TEdit* EdtWDSMac2 = nullptr;
  vcl::TLabel* lblwdsmac3 = nullptr;
  vcl::TEdit* EdtWDSMac3 = nullptr;
  vcl::TLabel* lblwdsmac4 = nullptr;
  vcl::TEdit* EdtWDSMac4 = nullptr;
  vcl::TLabel* lblwdsnote = nullptr;

  // Configuration / SNMP.
  vcl::TGroupBox* gbxConfSNMP = nullptr;
  vcl::TLabel* labSNMP1 = nullptr;
  vcl::TLabel* lblConfSDSNMP = nullptr;
  vcl::TPanel* pnlConfBGSNMP = nullptr;
  vcl::TCheckBox* ckbSNMP = nullptr;
  vcl::TLabel* labTrapServer = nullptr;
  vcl::TMaskEdit* edtTrapServer = nullptr;
  vcl::TLabel* labReadOnly = nullptr;
  vcl::TEdit* edtReadOnly = nullptr;
  vcl::TLabel* labReadWrite = nullptr;
  vcl::TEdit* edtReadWrite = nullptr;

  // Configuration / Parameter: the settings file's shadow label and block.
  vcl::TLabel* lblConfBGLog = nullptr;
  vcl::TPanel* pnlConfBGLog = nullptr;

  // The images.
  vcl::TImageList* kq640PlusImageList = nullptr;
  vcl::TImageList* kq640PlusBtnImageList = nullptr;

  // Form events.
  void FormCreate(vcl::TObject* Sender);
  void FormShow(vcl::TObject* Sender);
  void FormResize(vcl::TObject* Sender);

  // The page tree and the pages.
  void tvwKQ640PlusChanging(vcl::TObject* Sender, vcl::TTreeNode* Node, bool& AllowChange);
  void tvwKQ640PlusChange(vcl::TObject* Sender, vcl::TTreeNode* Node);
  void ShowPage(int top, int child);
  void HideAllPages();
  void ShowPageGeneral();
  void ShowPageWds();
  void ShowPageSnmp();
  void ShowPageTcpIp();

  // Texts, layout by model and the stored settings.
  void ApplyLanguage();
  void AdjustLayoutForModel();
  void AdjustTreeForDevice();
  void LoadControlsFromSettings();

  // Change tracking: the WDS peers' change only marks the window.
  void EdtWDSMac1Change(vcl::TObject* Sender);
  void EdtWDSMac2Change(vcl::TObject* Sender);
  void EdtWDSMac3Change(vcl::TObject* Sender);
  void EdtWDSMac4Change(vcl::TObject* Sender);

  // Dependent controls.
  void cbxWirelessModeChange(vcl::TObject* Sender);
  void cbxNetworkTypeChange(vcl::TObject* Sender);
  void cbxCountryChange(vcl::TObject* Sender);
  void rgpDHCPClick(vcl::TObject* Sender);
  void ckbSNMPClick(vcl::TObject* Sender);
  void rgpWDSModeClick(vcl::TObject* Sender);

  // The settings file: the file chosen to load into "ap.cfg"
  // (settings_file.cpp).
  void btnBrowseFileClick(vcl::TObject* Sender);

  // The AP browser: the list filled from the site survey and joining an
  // access point (ap_browser.cpp).
  void FillApBrowser();
  void btnConnectClick(vcl::TObject* Sender);

  // The heartbeat's tick with this window's poll timeouts (heartbeat.cpp).
  void HeartTimerTimer(vcl::TObject* Sender);

  // The station list of an access point (station_list.cpp).
  void bbnStaRefreshClick(vcl::TObject* Sender);
  bool QueryStations();
  void FillStationList();

  // Resizing and the hover effect of the blocks.
  void slrKQ640PlusCanResize(vcl::TObject* Sender, int& NewSize, bool& Accept);
  void slrKQ640PlusMoved(vcl::TObject* Sender);
  void pnlKQ640PlusMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfWMMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxWdsModeMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGSNMPMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxConfSNMPMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGLogMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxConfLogMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  // Lowers every raised block, whether the hover effect runs or not.
  void ResetHoverEffects();

  // This window's steps of Apply (the sending is in ConfigWindowHandlers).
  //
  // Checks every page before Apply; false after the first failure has shown
  // its message and selected its page.
  bool ValidateSettings();
  // The element list for the controls, terminator included; the length
  // without the terminator, or nothing when the list did not fit the buffer.
  std::optional<size_t> BuildSettingsList(std::span<uint8_t> list);
  void AppendCommonSettings(ElementListWriter& list);
  void AppendApSettings(ElementListWriter& list);
  // Whether the settings differ from the store where the device must restart.
  bool NeedsRestart();
  // Frees the AP browser and Go after Apply and factory defaults.
  void EnableAfterApply();

  // Adds the address to the access-control list; a WDS peer set by hand
  // cannot be denied.
  void btnAddMACClick(vcl::TObject* Sender);

  // What the code shared by both configuration windows reaches under one
  // name in both.
  vcl::TTreeView* PageTree() const { return tvwKQ640Plus; }
  vcl::TImageList* ButtonImages() const { return kq640PlusBtnImageList; }
  vcl::TPanel* TitlePanel() const { return pnlKQ640Plus; }
  vcl::TSplitter* PageSplitter() const { return slrKQ640Plus; }
  vcl::TStatusBar* PageStatusBar() const { return sbrKQ640Plus; }
  // The state of this window's unit.
  static WindowUnitState& UnitState();
  // Shows the page of the node as the tree's change handler does.
  void ShowPageOfNode(vcl::TTreeNode* node);

 private:
  // The glyphs of the bit buttons that are enabled before the first showing.
  void PutStartGlyphs();
  // Fills the current-address fields while the store is shown.
  void ShowCurrentAddresses(bool dhcpEnabled);
};

// The shared handlers are instantiated for the window with its bindings.
extern template class ConfigWindowHandlers<TfmKQ640Plus>;

// The window, made by the program's start.
extern TfmKQ640Plus* fmKQ640Plus;

}  // namespace config
