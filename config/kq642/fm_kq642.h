// TfmKQ642: the configuration window of the KQ642, the twin of the KQ640
// window. One instance lives from the program's start to its end; the main
// window stores the device's role in it (SetDevicePattern) and shows it
// modally. It shows the device's settings from the device-settings store on
// pages chosen with the tree on the left, laid out for the device's role
// (access point or station), keeps the dependent controls consistent and
// tracks whether the user changed anything. It has no WDS, SNMP or web
// version; its TCP/IP, settings-file and station-list pages exist, but no
// tree node leads to them.
//
// The handlers and steps whose body is the same in the KQ640 window
// (among them the busy state, the heartbeat's stop and start, change
// tracking, firmware upgrade and factory defaults) come from
// ConfigWindowHandlers (config/shared/window_handlers.h); the class declares
// the others. It is split over several files by duty: fm_kq642.cpp
// (construction, bindings), language_texts.cpp, pages.cpp (tree and pages),
// layout_by_role.cpp, show_settings.cpp, dependent_controls.cpp,
// resize_hover.cpp, validate_settings.cpp, settings_list.cpp (the set
// request's elements), apply_settings.cpp and access_list.cpp.
//
// Its device operations beside Apply: settings_file.cpp, ap_browser.cpp,
// heartbeat.cpp and station_list.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "config/shared/window_handlers.h"
#include "vcl/loader/bindings.h"

namespace vcl {
class TImageList;
class TLabel;
class TPanel;
class TSplitter;
class TStatusBar;
class TTreeNode;
class TTreeView;
}  // namespace vcl

namespace config {

class ElementListWriter;
struct WindowUnitState;

class TfmKQ642 : public ConfigWindowHandlers<TfmKQ642> {
 public:
  explicit TfmKQ642(vcl::TComponent* Owner);

  static const vcl::FormBinding& Binding();

  // Components of the stored description that only this window has (the
  // others are in ConfigWindowFields).
  // Around the pages: the title bar, status bar, tree and splitter.
  vcl::TPanel* pnlKQ642 = nullptr;
  vcl::TStatusBar* sbrKQ642 = nullptr;
  vcl::TTreeView* tvwKQ642 = nullptr;
  vcl::TSplitter* slrKQ642 = nullptr;

  // Configuration / Parameter: the settings file's shadow label and block.
  vcl::TLabel* lblShadow11 = nullptr;
  vcl::TPanel* pnlbackground3 = nullptr;

  // The images.
  vcl::TImageList* kq642ImageList = nullptr;
  vcl::TImageList* kq642BtnImageList = nullptr;

  // Form events.
  void FormCreate(vcl::TObject* Sender);
  void FormShow(vcl::TObject* Sender);
  void FormResize(vcl::TObject* Sender);

  // The page tree and the pages.
  void tvwKQ642Changing(vcl::TObject* Sender, vcl::TTreeNode* Node, bool& AllowChange);
  void tvwKQ642Change(vcl::TObject* Sender, vcl::TTreeNode* Node);
  void ShowPage(int top, int child);
  void HideAllPages();
  void ShowPageGeneral();

  // Texts, layout by role and the stored settings.
  void ApplyLanguage();
  // Stores the role of the device about to be shown (1 access point, 2
  // station); the main window calls it right before it shows the window.
  void SetDevicePattern(int32_t pattern) { DevicePattern = pattern; }
  // hideMode 0 shows the wireless-mode row, any other value hides it and
  // moves the network type and ESSID rows as for a station.
  void AdjustLayoutForModel(int hideMode);
  void AdjustTreeForDevice();
  void LoadControlsFromSettings();

  // Dependent controls.
  void cbxWirelessModeChange(vcl::TObject* Sender);
  void cbxNetworkTypeChange(vcl::TObject* Sender);
  void cbxCountryChange(vcl::TObject* Sender);
  void rgpDHCPClick(vcl::TObject* Sender);

  // The settings file: the file chosen to load into "ap.cfg"
  // (settings_file.cpp). No tree node leads to its page.
  void btnBrowseFileClick(vcl::TObject* Sender);

  // The AP browser: the list filled from the site survey and joining an
  // access point, with a notice when a key is needed (ap_browser.cpp).
  void FillApBrowser();
  void btnConnectClick(vcl::TObject* Sender);

  // The heartbeat's tick with this window's poll timeouts (heartbeat.cpp).
  void HeartTimerTimer(vcl::TObject* Sender);

  // The station-list page has no query in this window (station_list.cpp).
  void bbnStaRefreshClick(vcl::TObject* Sender);

  // Resizing and the hover effect of the blocks.
  void slrKQ642CanResize(vcl::TObject* Sender, int& NewSize, bool& Accept);
  void slrKQ642Moved(vcl::TObject* Sender);
  void pnlKQ642MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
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

  // Adds the address to the access-control list.
  void btnAddMACClick(vcl::TObject* Sender);

  // The window state of its own (the rest is in ConfigWindowFields).
  // The device's role: 1 access point, 2 station; 0 until the main window
  // first stores one. Written only by SetDevicePattern.
  int32_t DevicePattern = 0;

  // What the code shared by both configuration windows reaches under one
  // name in both.
  vcl::TTreeView* PageTree() const { return tvwKQ642; }
  vcl::TImageList* ButtonImages() const { return kq642BtnImageList; }
  vcl::TPanel* TitlePanel() const { return pnlKQ642; }
  vcl::TSplitter* PageSplitter() const { return slrKQ642; }
  vcl::TStatusBar* PageStatusBar() const { return sbrKQ642; }
  // The state of this window's unit.
  static WindowUnitState& UnitState();
  // Shows the page of the node as the tree's change handler does.
  void ShowPageOfNode(vcl::TTreeNode* node);

 private:
  // The glyphs of the bit buttons that are enabled before the first showing.
  void PutStartGlyphs();
};

// The shared handlers are instantiated for the window with its bindings.
extern template class ConfigWindowHandlers<TfmKQ642>;

// The window, made by the program's start.
extern TfmKQ642* fmKQ642;

}  // namespace config
