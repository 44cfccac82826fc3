/*
 * Writes a device's stored settings as one checksummed file and reads them back. Both directions
 * share the same layout, so a change to one needs the matching change in the other.
 */
#include "tools/emulator/core/config_file.h"

#include "link/codec/byte_order.h"
#include "link/codec/mgmt_crc.h"

namespace kqemu {
namespace {
constexpr uint8_t kMagic[4] = {'K', 'Q', 'C', 'F'};
constexpr uint8_t kVersion = 1;
}  // namespace

Bytes SerializeConfig(const std::string& model, const ElementMap& stored, size_t paddedSize) {
  Bytes list;
  for (const auto& [tag, value] : stored) {
    AppendBe16(list, tag);
    list.push_back(static_cast<uint8_t>(value.size()));
    list.insert(list.end(), value.begin(), value.end());
  }
  // The end mark counts towards the list length, so even an empty list is 2 bytes long.
  AppendBe16(list, 0xFFFF);

  Bytes file(kMagic, kMagic + 4);
  file.push_back(kVersion);
  file.push_back(static_cast<uint8_t>(model.size()));
  file.insert(file.end(), model.begin(), model.end());
  AppendBe16(file, static_cast<uint16_t>(list.size()));
  file.insert(file.end(), list.begin(), list.end());
  // The checksum is added before the padding; the parser finds it through the two lengths, not
  // from the file's end.
  AppendBe16(file, devlink::MgmtCrc16(file.data(), file.size(), 0));
  if (file.size() < paddedSize) file.resize(paddedSize, 0);
  return file;
}

ConfigCheck ParseConfig(const Bytes& file, const std::string& model, ElementMap& stored) {
  if (file.size() < 8 || !std::equal(kMagic, kMagic + 4, file.begin()) || file[4] != kVersion) {
    return ConfigCheck::kBadFile;
  }
  size_t modelLength = file[5];
  // A model text of 5 bytes puts the list at 6 + 5 + 2 = 13.
  size_t listAt = 6 + modelLength + 2;
  if (listAt > file.size()) return ConfigCheck::kBadFile;
  size_t listLength = devlink::ReadBe16(&file[6 + modelLength]);
  size_t crcAt = listAt + listLength;
  if (crcAt + 2 > file.size()) return ConfigCheck::kBadFile;
  if (devlink::MgmtCrc16(file.data(), crcAt, 0) != devlink::ReadBe16(&file[crcAt])) {
    return ConfigCheck::kBadFile;
  }
  // Compared only after the checksum, so a damaged model text reports kBadFile, not kWrongModel.
  if (std::string(file.begin() + 6, file.begin() + 6 + static_cast<long>(modelLength)) != model) {
    return ConfigCheck::kWrongModel;
  }
  // Working on a copy leaves `stored` untouched on failure, and tags that the file lacks keep
  // their present values.
  ElementMap parsed = stored;
  for (size_t at = listAt; at + 2 <= crcAt;) {
    uint16_t tag = devlink::ReadBe16(&file[at]);
    if (tag == 0xFFFF) break;
    if (at + 3 > crcAt || at + 3 + file[at + 2] > crcAt) return ConfigCheck::kBadFile;
    uint8_t length = file[at + 2];
    std::optional<uint8_t> expected = ConfigElementLength(tag);
    // An element that fails this test is skipped, but its length still moves `at` on.
    if (expected && *expected == length) {
      parsed[tag] = Bytes(file.begin() + static_cast<long>(at + 3),
                          file.begin() + static_cast<long>(at + 3 + length));
    }
    at += 3 + length;
  }
  stored = parsed;
  return ConfigCheck::kOk;
}

}  // namespace kqemu
