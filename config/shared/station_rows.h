// The rows of the station list: one per station the access point reported,
// with its number, address, link state and 802.11 kind. The texts are fixed,
// not language texts.
#pragma once

#include <QString>
#include <vector>

#include "link/state/station_table.h"

namespace config {

struct StationRow {
  QString number;  // 1, 2, ...
  QString mac;     // upper-case hexadecimal with dashes
  QString link;    // "Connect", "Disconnect"; "wds Connect" for a WDS link
  QString type;    // "11b", "11g"; "-----" for a WDS link
};

// The rows of the first `count` entries, at most kStationCapacity.
std::vector<StationRow> BuildStationRows(const devlink::StationTableRecord& table);

}  // namespace config
