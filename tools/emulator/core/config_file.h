// The device's "ap.cfg": its stored settings as one file.
//
//   "KQCF", version 1, model length, model text, list length u16 BE,
//   the elements (tag BE, length, value) and FFFF, CRC-16 BE of all bytes
//   before it, then zeros up to the device's cfg_size.
#pragma once

#include <string>

#include "tools/emulator/core/element_table.h"

namespace kqemu {

Bytes SerializeConfig(const std::string& model, const ElementMap& stored, size_t paddedSize);

enum class ConfigCheck { kOk = 0, kBadFile = 1, kWrongModel = 2 };

// Parses a file that SerializeConfig wrote; only known elements of their own
// length are taken.
ConfigCheck ParseConfig(const Bytes& file, const std::string& model, ElementMap& stored);

}  // namespace kqemu
