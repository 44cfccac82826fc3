// The AP Browser page of a station: the site survey lists the access points
// of the station's network type, and Connect makes the station join the one
// selected after a question (WPA access points are refused), then shows the
// General page with the link status set to scanning.
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/shared/ap_browser_steps.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/label.h"
#include "vcl/controls/progress_bar.h"

namespace config {
namespace {

constexpr uint8_t kSecurityWpa = 2;

}  // namespace

void TfmKQ640Plus::FillApBrowser() {
  ap_browser::Fill(*this, WpaWording::kPskOrWpa);
}

void TfmKQ640Plus::btnConnectClick(vcl::TObject*) {
  const std::optional<int> entryIndex = ap_browser::TakeEntryToJoin(*this);
  if (!entryIndex) return;
  const devlink::SurveyEntry entry = devlink::SurveyTable.entries[*entryIndex];
  if (entry.security == kSecurityWpa) {
    ShowNumberedMessage(kMessageWpaNotJoinable);
    GreyButton(btnConnect);
    StartHeartbeat(ap_browser::kJoinMarker);
    return;
  }
  if (!ShowNumberedMessage(kQuestionJoin)) {
    GreyButton(btnConnect);
    StartHeartbeat(ap_browser::kJoinMarker);
    return;
  }
  if (!ap_browser::SetEssidAndJoin(*this, entry)) return;
  lblConfStatusText->SetCaption(QString());
  lblLinkquanlitytext->SetCaption(QString());
  pbrConfLinkquality->SetPosition(0);
  lblLinkquanlitytext->SetCaption(QStringLiteral("0%"));
  lblConfStatusText->SetCaption(shell::LangDisplayText("SM_SCAN"));
  tvwKQ640Plus->SetSelected(kq640::ConfigGeneralNode);
  ap_browser::EndJoin(*this);
}

}  // namespace config
