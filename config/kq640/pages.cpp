// The pages of the KQ640 window and the tree that chooses them: a page is
// addressed by the top-level node's index and the child's index; the title
// bar and the status bar name the node selected.
#include <initializer_list>

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/kq640/value_tables.h"
#include "config/shared/control_looks.h"
#include "config/shared/page_groups.h"
#include "link/state/link_state.h"
#include "shell/display_text.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/controls/scroll_box.h"
#include "vcl/controls/status_bar.h"

namespace config {
namespace {

constexpr int kLogoutTopPage = 5;
// Station-only models have no WDS, Access Control and SNMP children, so
// their third Configuration child is the settings-file page.
constexpr int kStationChildShift = 3;

}  // namespace

void TfmKQ640Plus::tvwKQ640PlusChanging(vcl::TObject*, vcl::TTreeNode* Node, bool& AllowChange) {
  AllowChange = true;
  if (Node != kq640::CurrentNode) {
    kq640::PreviousNode = kq640::CurrentNode;
    kq640::CurrentNode = Node;
  }
}

void TfmKQ640Plus::tvwKQ640PlusChange(vcl::TObject* Sender, vcl::TTreeNode* Node) {
  if (Node != nullptr && Node->Level() == 0) {
    CurrentTopPage = Node->Index();
    CurrentChildPage = 0;
    lblCaption->SetCaption(Node->Text() + QStringLiteral(" : "));
    lblSubCaption->SetCaption(CurrentTopPage == kLogoutTopPage
                                  ? shell::LangDisplayText("KQ640PLUS_TVW_CONFIRMATION")
                                  : Node->Text());
    sbrKQ640Plus->SetSimpleText(Node->Text());
  } else if (Node != nullptr && Node->Level() == 1) {
    vcl::TTreeNode* parent = Node->Parent();
    lblCaption->SetCaption(parent->Text() + QStringLiteral(" : "));
    lblSubCaption->SetCaption(Node->Text());
    CurrentTopPage = parent->Index();
    CurrentChildPage = Node->Index();
    sbrKQ640Plus->SetSimpleText(parent->Text() + QStringLiteral("/") + Node->Text());
  }
  ShowPage(CurrentTopPage, CurrentChildPage);
  FormResize(Sender);
}

void TfmKQ640Plus::ShowPage(int top, int child) {
  HideAllPages();
  switch (top) {
    case 0:
      if (child == 0) ShowPageInformation();
      break;
    case 1:
      if (!kq640::IsAccessPointModel(devlink::CurrentModel) && child >= 2) {
        child += kStationChildShift;
      }
      switch (child) {
        case 0:
          ShowPageGeneral();
          break;
        case 1:
          ShowPageEncryption();
          break;
        case 2:
          ShowPageWds();
          break;
        case 3:
          ShowPageAccessControl();
          break;
        case 4:
          ShowPageSnmp();
          break;
        case 5:
          ShowPageParameterLog();
          break;
        case 6:
          ShowPageAdvanced();
          break;
        default:
          break;
      }
      break;
    case 2:
      if (child == 0) ShowPageTcpIp();
      break;
    case 3:
      if (child == 0) ShowPageApBrowser();
      break;
    case 4:
      if (child == 0) ShowPageUpgrade();
      if (child == 1) ShowPagePassword();
      break;
    case kLogoutTopPage:
      ShowPageLogout();
      break;
    default:
      break;
  }
  GreyButton(btnConnect);
}

void TfmKQ640Plus::HideAllPages() {
  for (vcl::TGroupBox* page :
       {gbxInfGen, gbxConfGen, gbxConfEncry, gbxConfAccessControl, gbxConfSNMP, gbxWdsMode,
        gbxConfLog, gbxConfAdvanced, gbxTcpIpGen, gbxStatGen, gbxStatApBrowser, gbxFwUpgrade,
        gbxAdPassword, gbxLogout}) {
    HidePageGroup(page);
  }
}

void TfmKQ640Plus::ShowPageInformation() {
  ShowPageGroup(gbxInfGen);
}

void TfmKQ640Plus::ShowPageGeneral() {
  ShowPageGroup(gbxConfGen);
  ArrangeGeneralBlocks();
  FitPageToSmallScreen(gbxConfGen, MainScrollBox);
}

void TfmKQ640Plus::ArrangeGeneralBlocks() {
  const bool station = devlink::DeviceSettings.wirelessMode == 2;
  for (vcl::TControl* part :
       std::initializer_list<vcl::TControl*>{lblConfStatus, pnlConfBGStatus, lblConfSdStatus}) {
    part->SetVisible(station);
  }
  if (station) {
    lblConfGenCap1->SetTop(20);
    pnlConfBGGen->SetTop(40);
    lblConfSdGen->SetTop(40);
    lblConfGenCap2->SetTop(90);
    pnlConfBGIEEE80211->SetTop(110);
    lblConfSdIEEE80211->SetTop(110);
    const bool adHoc = devlink::DeviceSettings.networkType == 2;
    for (vcl::TControl* part : std::initializer_list<vcl::TControl*>{
             lblConfLinkqualityCaption, pbrConfLinkquality, lblLinkquanlitytext}) {
      part->SetVisible(!adHoc);
    }
    const int stateTop = adHoc ? 28 : 15;
    lblConfStatusCaption->SetTop(stateTop);
    lblConfStatusText->SetTop(stateTop);
  } else {
    lblConfGenCap1->SetTop(lblConfEncryption->Top());
    pnlConfBGGen->SetTop(pnlConfBGEncry->Top());
    lblConfSdGen->SetTop(pnlConfBGEncry->Top());
    lblConfGenCap2->SetTop(140);
    pnlConfBGIEEE80211->SetTop(170);
    lblConfSdIEEE80211->SetTop(170);
  }
}

void TfmKQ640Plus::ShowPageEncryption() {
  edtPassphrase->SetText(QString());
  ShowPageGroup(gbxConfEncry);
  FitPageToSmallScreen(gbxConfEncry, MainScrollBox);
}

void TfmKQ640Plus::ShowPageWds() {
  ShowPageGroup(gbxWdsMode);
  FitPageToSmallScreen(gbxWdsMode, MainScrollBox);
}

void TfmKQ640Plus::ShowPageAccessControl() {
  ShowPageGroup(gbxConfAccessControl);
  FitPageToSmallScreen(gbxConfAccessControl, MainScrollBox);
}

void TfmKQ640Plus::ShowPageSnmp() {
  ShowPageGroup(gbxConfSNMP);
}

void TfmKQ640Plus::ShowPageParameterLog() {
  ShowPageGroup(gbxConfLog);
}

void TfmKQ640Plus::ShowPageAdvanced() {
  ShowPageGroup(gbxConfAdvanced);
  FitPageToSmallScreen(gbxConfAdvanced, MainScrollBox);
}

void TfmKQ640Plus::ShowPageTcpIp() {
  ShowPageGroup(gbxTcpIpGen);
}

void TfmKQ640Plus::ShowPageApBrowser() {
  lvwApBrowser->SetViewStyle(vcl::vsReport);
  lvwApBrowser->SetShowColumnHeaders(true);
  ShowPageGroup(gbxStatApBrowser);
}

void TfmKQ640Plus::ShowPageUpgrade() {
  ShowPageGroup(gbxFwUpgrade);
}

void TfmKQ640Plus::ShowPagePassword() {
  ShowPageGroup(gbxAdPassword);
}

void TfmKQ640Plus::ShowPageLogout() {
  ShowPageGroup(gbxLogout);
  bbnOK->SetFocus();
}

}  // namespace config
