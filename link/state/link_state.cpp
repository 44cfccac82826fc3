/*
 * Puts the link's shared globals back to their initial values.
 */
#include "link/state/link_state.h"

namespace devlink {

void ResetLinkState() {
  // Closing comes first because the next line replaces the object that holds the adapter.
  GlobalAdapter.CloseAdapter();
  GlobalAdapter = CAdapter{};
  LinkParams = {};
  SourceId = 0;
  SessionTable = {};
  Pending = {};
  CurrentSession = 0;
  // -1, since 0 is a valid index.
  CurrentAdapterIndex = -1;
  ReplyFlag = 0;
  UsableAdapterCount = 0;
  DeviceSettings = {};
  CurrentModel.clear();
  DeviceList = {};
  ListedCount = 0;
  SelectedDeviceIndex = -1;
  CurrentPassword.clear();
  SurveyTable = {};
  StationTable = {};
  DriverServiceResets = {};
}

}  // namespace devlink
