// The device's files: "ap.cfg" (read back or written for a take-over) and
// "ap.img" (written for a firmware take-over), moved in blocks.
#include <algorithm>

#include "link/codec/body_reader.h"
#include "tools/emulator/core/config_file.h"
#include "tools/emulator/core/device.h"

namespace kqemu {
namespace {

using devlink::MgmtBodyReader;
using devlink::MgmtPacketType;

constexpr const char* kConfigFile = "ap.cfg";
constexpr const char* kImageFile = "ap.img";

}  // namespace

// Finds an open file by its handle for the client that opened it; a handle held by another client
// is answered like an unknown one. Mode 0 accepts a file in either mode. The pointer leads into
// files_ and is good only until that entry is erased.
OpenFile* Device::FindFile(uint16_t handle, const Mac& client, uint8_t mode) {
  auto it = files_.find(handle);
  if (it == files_.end() || it->second.client != client) return nullptr;
  if (mode != 0 && it->second.mode != mode) return nullptr;
  return &it->second;
}

// Opens one of three combinations: reading the config, writing the config or writing the image.
// Any other name or mode gets the bad-request status, and no handle is used up.
Outcome Device::Open(const Incoming& request, uint16_t session) {
  MgmtBodyReader reader(request.body);
  reader.U16();
  uint8_t mode = reader.U8();
  std::string name = FieldText(reader.Rest());
  ReplyDraft reply;
  reply.type = static_cast<uint16_t>(MgmtPacketType::kOpenReply);
  reply.session = session;
  OpenFile file{request.client, name, mode, 0, {}};
  if (mode == devlink::kFileModeRead && name == kConfigFile) {
    // The text is made once, from the stored elements at the time of opening, so later changes do
    // not show up halfway through a read.
    file.content = SerializeConfig(config_.model, stored_, config_.cfgSize);
    file.size = static_cast<uint32_t>(file.content.size());
  } else if (mode == devlink::kFileModeWrite && name == kConfigFile) {
    // For a write, the size is the room offered to the client. The content starts empty and grows
    // with the blocks.
    file.size = config_.cfgRoom;
  } else if (mode == devlink::kFileModeWrite && name == kImageFile) {
    file.size = config_.imageRoom;
  } else {
    reply.status = config_.badRequestStatus;
  }
  if (reply.status == 0) {
    while (nextHandle_ == 0 || files_.count(nextHandle_) != 0) ++nextHandle_;
    // The loop above has passed over 0 and the handles still open, so a new file cannot replace
    // one in use.
    reply.handle = nextHandle_++;
    reply.size = file.size;
    files_[reply.handle] = std::move(file);
  }
  Outcome outcome;
  outcome.info = "info=open file=" + (name.empty() ? std::string("-") : name) +
                 " mode=" + std::to_string(mode);
  reply.info = "status=" + std::to_string(reply.status) +
               " handle=" + std::to_string(reply.handle) + " size=" + std::to_string(reply.size);
  outcome.replies.push_back(std::move(reply));
  return outcome;
}

// Closing a written file only keeps its bytes for a later take-over command; neither the elements
// nor the firmware version change here. Closing a file opened for reading just frees the handle.
Outcome Device::Close(const Incoming& request, uint16_t session) {
  MgmtBodyReader reader(request.body);
  reader.U16();
  uint16_t handle = reader.U16();
  ReplyDraft reply;
  reply.type = static_cast<uint16_t>(MgmtPacketType::kCloseReply);
  reply.session = session;
  reply.handle = handle;
  OpenFile* file = reader.ok() ? FindFile(handle, request.client, 0) : nullptr;
  if (file == nullptr) {
    reply.status = config_.badRequestStatus;
  } else {
    if (file->mode == devlink::kFileModeWrite) {
      (file->name == kImageFile ? image_ : writtenConfig_) = file->content;
    }
    // Must follow the copy above, since file points into the entry that is erased here.
    files_.erase(handle);
  }
  Outcome outcome;
  outcome.info = "info=close handle=" + std::to_string(handle);
  reply.info = "status=" + std::to_string(reply.status);
  outcome.replies.push_back(std::move(reply));
  return outcome;
}

Outcome Device::Read(const Incoming& request, uint16_t session) {
  MgmtBodyReader reader(request.body);
  reader.U16();
  uint16_t handle = reader.U16();
  uint16_t length = reader.U16();
  uint32_t offset = reader.U32();
  ReplyDraft reply;
  reply.type = static_cast<uint16_t>(MgmtPacketType::kReadReply);
  reply.session = session;
  reply.handle = handle;
  reply.offset = offset;
  OpenFile* file = reader.ok() ? FindFile(handle, request.client, devlink::kFileModeRead) : nullptr;
  // An offset equal to the size is allowed and gives a good reply with no data, so a client can
  // read on until nothing comes.
  if (file == nullptr || offset > file->size) {
    reply.status = config_.badRequestStatus;
  } else {
    // The block is cut at the end of the file and then at readMax, if set. With 3000 bytes, offset
    // 2900 and length 512, 100 bytes are sent, or 64 if readMax is 64.
    size_t count = std::min<size_t>(length, file->size - offset);
    if (config_.readMax > 0) count = std::min<size_t>(count, config_.readMax);
    reply.data.assign(file->content.begin() + offset, file->content.begin() + offset + count);
  }
  Outcome outcome;
  outcome.info = "info=read handle=" + std::to_string(handle) +
                 " offset=" + std::to_string(offset) + " length=" + std::to_string(length);
  reply.info = "status=" + std::to_string(reply.status) +
               " length=" + std::to_string(reply.data.size()) + " offset=" + std::to_string(offset);
  outcome.replies.push_back(std::move(reply));
  return outcome;
}

Outcome Device::Write(const Incoming& request, uint16_t session) {
  MgmtBodyReader reader(request.body);
  reader.U16();
  uint16_t handle = reader.U16();
  uint16_t length = reader.U16();
  uint32_t offset = reader.U32();
  std::span<const uint8_t> data = reader.Bytes(length);
  ReplyDraft reply;
  reply.type = static_cast<uint16_t>(MgmtPacketType::kWriteReply);
  reply.session = session;
  reply.handle = handle;
  reply.length = length;
  reply.offset = offset;
  OpenFile* file = FindFile(handle, request.client, devlink::kFileModeWrite);
  // The sum is made in 64 bits, because in 32 bits an offset near the top would wrap to a small
  // number and pass the test.
  if (!reader.ok() || file == nullptr || uint64_t{offset} + length > file->size) {
    reply.status = config_.badRequestStatus;
  } else {
    // Blocks may come in any order. Writing 100 bytes at offset 200 to an empty file makes it 300
    // bytes long, the first 200 of them zero until they are written.
    if (file->content.size() < offset + length) file->content.resize(offset + length, 0);
    std::copy(data.begin(), data.end(), file->content.begin() + offset);
  }
  Outcome outcome;
  outcome.info = "info=write handle=" + std::to_string(handle) +
                 " offset=" + std::to_string(offset) + " length=" + std::to_string(length);
  reply.info = "status=" + std::to_string(reply.status);
  outcome.replies.push_back(std::move(reply));
  return outcome;
}

// Prefers a config file this client still has open for writing and closes it; otherwise it returns
// the content kept from before. That content is not cleared, so a second take-over gets the same
// bytes again.
Bytes Device::TakeOverConfig(const Mac& client) {
  for (auto it = files_.begin(); it != files_.end(); ++it) {
    if (it->second.client == client && it->second.name == kConfigFile &&
        it->second.mode == devlink::kFileModeWrite) {
      writtenConfig_ = it->second.content;  // the take-over closes the file
      files_.erase(it);
      // The erase has made the iterator invalid, so the loop must end here.
      break;
    }
  }
  return writtenConfig_;
}

}  // namespace kqemu
