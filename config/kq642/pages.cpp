// The pages of the KQ642 window and the tree that chooses them: a page is
// addressed by the top-level node's index and the child's index; the title
// bar and the status bar name the node selected. No node leads to the
// settings-file, TCP/IP or station-list page.
#include <initializer_list>

#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/kq642/value_tables.h"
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

constexpr int kLogoutTopPage = 4;
constexpr uint8_t kAdHocNetwork = 2;

}  // namespace

void TfmKQ642::tvwKQ642Changing(vcl::TObject*, vcl::TTreeNode* Node, bool& AllowChange) {
  AllowChange = true;
  if (Node != kq642::CurrentNode) {
    kq642::PreviousNode = kq642::CurrentNode;
    kq642::CurrentNode = Node;
  }
}

void TfmKQ642::tvwKQ642Change(vcl::TObject* Sender, vcl::TTreeNode* Node) {
  if (Node != nullptr && Node->Level() == 0) {
    CurrentTopPage = Node->Index();
    CurrentChildPage = 0;
    lblCaption->SetCaption(Node->Text() + QStringLiteral(" : "));
    lblSubCaption->SetCaption(CurrentTopPage == kLogoutTopPage
                                  ? shell::LangDisplayText("KQ642_TVW_CONFIRMATION")
                                  : Node->Text());
    sbrKQ642->SetSimpleText(Node->Text());
  } else if (Node != nullptr && Node->Level() == 1) {
    vcl::TTreeNode* parent = Node->Parent();
    lblCaption->SetCaption(parent->Text() + QStringLiteral(" : "));
    lblSubCaption->SetCaption(Node->Text());
    CurrentTopPage = parent->Index();
    CurrentChildPage = Node->Index();
    sbrKQ642->SetSimpleText(parent->Text() + QStringLiteral("/") + Node->Text());
  }
  ShowPage(CurrentTopPage, CurrentChildPage);
  FormResize(Sender);
}

void TfmKQ642::ShowPage(int top, int child) {
  HideAllPages();
  switch (top) {
    case 0:
      if (child == 0) ShowPageInformation();
      break;
    case 1:
      switch (child) {
        case 0:
          ShowPageGeneral();
          break;
        case 1:
          ShowPageEncryption();
          break;
        case 2:
          ShowPageAdvanced();
          break;
        case 3:
          ShowPageAccessControl();
          break;
        case 4:
          ShowPageParameterLog();
          break;
        default:
          break;
      }
      break;
    case 2:
      if (child == 0) ShowPageApBrowser();
      break;
    case 3:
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

void TfmKQ642::HideAllPages() {
  for (vcl::TGroupBox* page :
       {gbxInfGen, gbxConfGen, gbxConfEncry, gbxConfAccessControl, gbxConfLog, gbxConfAdvanced,
        gbxTcpIpGen, gbxStatGen, gbxStatApBrowser, gbxFwUpgrade, gbxAdPassword, gbxLogout}) {
    HidePageGroup(page);
  }
}

void TfmKQ642::ShowPageInformation() {
  ShowPageGroup(gbxInfGen);
}

void TfmKQ642::ShowPageGeneral() {
  ShowPageGroup(gbxConfGen);
  ArrangeGeneralBlocks();
  FitPageToSmallScreen(gbxConfGen, MainScrollBox);
}

void TfmKQ642::ArrangeGeneralBlocks() {
  // A station shows its link in the Status block; an access point has none
  // and its two blocks sit lower, where the Encryption page's block starts.
  const bool station = !kq642::IsAccessPointRole(DevicePattern);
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
    const bool adHoc = devlink::DeviceSettings.networkType == kAdHocNetwork;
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

void TfmKQ642::ShowPageEncryption() {
  edtPassphrase->SetText(QString());
  ShowPageGroup(gbxConfEncry);
  FitPageToSmallScreen(gbxConfEncry, MainScrollBox);
}

void TfmKQ642::ShowPageAccessControl() {
  ShowPageGroup(gbxConfAccessControl);
  FitPageToSmallScreen(gbxConfAccessControl, MainScrollBox);
}

void TfmKQ642::ShowPageParameterLog() {
  ShowPageGroup(gbxConfLog);
}

void TfmKQ642::ShowPageAdvanced() {
  ShowPageGroup(gbxConfAdvanced);
  FitPageToSmallScreen(gbxConfAdvanced, MainScrollBox);
}

void TfmKQ642::ShowPageApBrowser() {
  lvwApBrowser->SetViewStyle(vcl::vsReport);
  lvwApBrowser->SetShowColumnHeaders(true);
  ShowPageGroup(gbxStatApBrowser);
}

void TfmKQ642::ShowPageUpgrade() {
  ShowPageGroup(gbxFwUpgrade);
}

void TfmKQ642::ShowPagePassword() {
  ShowPageGroup(gbxAdPassword);
}

void TfmKQ642::ShowPageLogout() {
  ShowPageGroup(gbxLogout);
  bbnOK->SetFocus();
}

}  // namespace config
