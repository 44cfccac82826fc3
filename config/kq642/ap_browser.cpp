// The AP Browser page of a KQ642 station: the site survey lists the access
// points of the station's network type, and Connect makes the station join
// the one selected at once, WPA access points too. When a key is needed
// afterwards (the station uses security, or the access point asks for it) a
// notice says so and the Encryption page shows.
#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/shared/ap_browser_steps.h"
#include "vcl/comctrls/tree_view.h"

namespace config {
namespace {

constexpr uint8_t kSecurityDisable = 1;
constexpr shell::MessageKind kNoticeEnterKey = 42;  // "MSG_APENCRYPTED", "MSG_ENTERWEPKEY"

}  // namespace

void TfmKQ642::FillApBrowser() {
  ap_browser::Fill(*this, WpaWording::kPskForAny);
}

void TfmKQ642::btnConnectClick(vcl::TObject*) {
  const std::optional<int> entryIndex = ap_browser::TakeEntryToJoin(*this);
  if (!entryIndex) return;
  const devlink::SurveyEntry entry = devlink::SurveyTable.entries[*entryIndex];
  if (!ap_browser::SetEssidAndJoin(*this, entry)) return;
  if (devlink::DeviceSettings.security != kSecurityDisable ||
      devlink::IsSurveyEntryEncrypted(*entryIndex)) {
    ShowNumberedMessage(kNoticeEnterKey);
    tvwKQ642->SetSelected(kq642::EncryptionNode);
  }
  ap_browser::EndJoin(*this);
}

}  // namespace config
