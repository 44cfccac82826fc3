// The set request with which a station takes the ESSID of the access point
// it is to join, before the apply and join commands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "link/state/mgmt_result.h"

namespace config {

// Element 20 (3 + 34 bytes) without the terminator behind it.
inline constexpr size_t kJoinListLength = 37;
using JoinSetList = std::array<uint8_t, kJoinListLength + 2>;

// A login or set that the device answers with an invalid session starts
// another round, this many at most.
inline constexpr int kJoinRounds = 3;

// Element 20 with the ESSID (at most 32 characters) padded with zero bytes
// to 34, then the terminator.
JoinSetList BuildJoinSetList(std::string_view essid);

// Logs in to the selected device as "admin" and sends the list under a
// 1000 ms reply timeout; the result of the login that failed or of the set.
devlink::MgmtResult SetEssidForJoin(std::span<const uint8_t> list);

}  // namespace config
