// The liveness probe: every 5 s each listed device is asked to log in with
// the probe password; a device that does not answer starts a full search.
#include "browser/browse.h"
#include "browser/device_adapter.h"
#include "link/device/probe_login.h"
#include "link/requests/mgmt_requests.h"
#include "link/state/link_state.h"
#include "vcl/forms/application.h"
#include "vcl/misc/timer.h"

namespace browser {
namespace {

constexpr std::string_view kAdapterLock = "UUP";
constexpr uint16_t kProbeReplyTimeoutMs = 400;
constexpr int kProbeExtraTries = 2;

}  // namespace

void TfmBrowse::DeviceStatusTimerTimer(vcl::TObject* Sender) {
  DeviceStatusTimer->SetEnabled(false);
  vcl::Application->ProcessMessages();
  // FoundCount_ is read again for every device: a search started here
  // rebuilds the list.
  for (int i = 0; i < FoundCount_ && i < devlink::ListedCount; ++i) {
    if (!BrowseSystem.CreateNamedEvent(kAdapterLock)) {
      BrowseSystem.CloseNamedEvent();
      continue;
    }
    const devlink::DeviceRecord device = devlink::DeviceList[i];
    devlink::CurrentAdapterIndex = device.adapterIndex;
    OpenDeviceAdapter(devlink::CurrentAdapterIndex);
    const bool alive = devlink::LoginWithProbePassword(device.probe.address, kProbeReplyTimeoutMs,
                                                       kProbeExtraTries);
    if (!alive) {
      DeviceStatusTimer->SetEnabled(false);
      bbrowClick(Sender);
    }
    devlink::MgmtLogout(devlink::CurrentSession);
    CloseDeviceAdapter();
    BrowseSystem.CloseNamedEvent();
  }
  DeviceStatusTimer->SetEnabled(true);
}

}  // namespace browser
