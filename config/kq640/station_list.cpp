// The station list of an access point: the stations associated with it, as
// the device lists them, with their link state and 802.11 kind.
#include "link/device/station_list.h"

#include "browser/device_adapter.h"
#include "browser/device_login.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/shared/control_looks.h"
#include "config/shared/device_link.h"
#include "config/shared/station_rows.h"
#include "link/device/device_commands.h"
#include "link/device/reply_timeout_scope.h"
#include "link/requests/mgmt_requests.h"
#include "link/state/link_state.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"

namespace config {
namespace {

constexpr int kRefreshGlyph = 6;
constexpr uint16_t kQueryReplyTimeoutMs = 1000;
constexpr uint16_t kStationListTimeoutMs = 5000;

}  // namespace

// The heartbeat is stopped for the whole exchange and started again at the end. Closing the
// adapter, restoring the button and enabling the list follow both outcomes, so an early return
// added here would skip them.
void TfmKQ640Plus::bbnStaRefreshClick(vcl::TObject*) {
  StopHeartbeat();
  OpenSelectedDeviceAdapter();
  StartOperation();
  if (QueryStations()) {
    FillStationList();
    FinishOperation();
  } else {
    FailOperation();
  }
  browser::CloseDeviceAdapter();
  OpenButton(bbnStaRefresh, kq640PlusBtnImageList, kRefreshGlyph);
  lvwStation->SetEnabled(true);
  StartHeartbeat();
}

bool TfmKQ640Plus::QueryStations() {
  // Cleared before the login, so a failed query leaves an empty list and not the stations of an
  // earlier one.
  lvwStation->Items()->Clear();
  // The scope object lives until the function returns, so the logouts below still run under it;
  // the list request passes its own, longer limit.
  const devlink::ReplyTimeoutScope timeout(kQueryReplyTimeoutMs);
  if (!browser::LoginDevice()) {
    // The session is logged out even when the login failed.
    devlink::MgmtLogout(devlink::CurrentSession);
    return false;
  }
  const bool listed =
      devlink::FetchStationList(devlink::kCommandStationList, kStationListTimeoutMs);
  // The result is kept in a variable so that the logout happens whether or not the list arrived.
  devlink::MgmtLogout(devlink::CurrentSession);
  return listed;
}

void TfmKQ640Plus::FillStationList() {
  for (const StationRow& row : BuildStationRows(devlink::StationTable)) {
    vcl::TListItem* item = lvwStation->Items()->Add();
    item->SetCaption(row.number);
    item->SubItems()->Add(row.mac);
    item->SubItems()->Add(row.link);
    item->SubItems()->Add(row.type);
  }
}

}  // namespace config
