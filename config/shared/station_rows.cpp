/*
 * Turns the reported station table into display rows in table order, numbered from 1.
 */
#include "config/shared/station_rows.h"

#include <algorithm>

namespace config {

std::vector<StationRow> BuildStationRows(const devlink::StationTableRecord& table) {
  std::vector<StationRow> rows;
  // Caps the reported count at kStationCapacity, so the loop never indexes past it; a zero count
  // gives no rows.
  const int count = std::min<int>(table.count, devlink::kStationCapacity);
  for (int i = 0; i < count; ++i) {
    const devlink::StationEntry& station = table.entries[i];
    const auto& m = station.mac;
    StationRow row;
    row.number = QString::number(i + 1);
    row.mac =
        QString::asprintf("%02X-%02X-%02X-%02X-%02X-%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
    // WDS takes precedence: connected and is11b are not looked at for such an entry.
    if (station.wds != 0) {
      row.link = QStringLiteral("wds Connect");
      row.type = QStringLiteral("-----");
    } else {
      row.link = station.connected != 0 ? QStringLiteral("Connect") : QStringLiteral("Disconnect");
      row.type = station.is11b != 0 ? QStringLiteral("11b") : QStringLiteral("11g");
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace config
