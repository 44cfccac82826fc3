/*
 * Copies local files into two device files and one of them back, in blocks over the current
 * management session. Each transfer opens the device file, checks the size, then moves one block
 * at a time through a single buffer and reports progress after each. A failure shows a message,
 * closes the device file if it was open and ends the transfer. Recovery differs: firmware blocks
 * get new logins when the session is invalid, settings blocks get one plain repeat.
 */
#include "config/shared/device_file_transfer.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "config/shared/file_blocks.h"
#include "config/shared/operation_messages.h"
#include "link/codec/mgmt_packet.h"
#include "link/device/window_hooks.h"
#include "link/requests/mgmt_requests.h"
#include "link/state/link_state.h"
#include "link/transport/reply_wait_host.h"

namespace config {
namespace {

using devlink::CurrentSession;
using devlink::MgmtResult;

constexpr std::string_view kImageFile = "ap.img";
constexpr std::string_view kSettingsFile = "ap.cfg";

using BlockBuffer = std::array<uint8_t, kFileBlockSize>;

void ProcessMessages() {
  devlink::ActiveReplyWaitHost().ProcessMessages();
}

// True means success: callers continue on it and clean up on false.
bool Report(MgmtResult result, int operation) {
  return devlink::ShowResultMessage(result, operation, shell::kOperationResult);
}

// Result and operation are 0 because the kind alone selects the message; no device reply is
// involved.
void ShowMessage(shell::MessageKind kind) {
  devlink::ShowResultMessage(0, 0, static_cast<int>(kind));
}

// Opens the file for writing; after a refusal once more after a new login,
// whose failure (or the second open's) has been shown. False then.
bool OpenForWriting(std::string_view name, uint16_t& handle, uint32_t& room) {
  MgmtResult result =
      devlink::MgmtOpenFile(CurrentSession, name, devlink::kFileModeWrite, handle, room);
  if (result == devlink::kMgmtOk) return true;
  if (!devlink::LoginDevice()) return false;
  result = devlink::MgmtOpenFile(CurrentSession, name, devlink::kFileModeWrite, handle, room);
  return Report(result, kOperationOpenFile);
}

// Refuses a local file that the open device file has no room for, and an
// empty one when `refuseEmpty`; the device file is closed then.
bool FitsTheRoom(uint64_t size, uint32_t room, uint16_t handle, bool refuseEmpty) {
  // With room 1000, a size of 1001 gives the overflow message and 1000 passes; size 0 is turned
  // away only when refuseEmpty is set.
  if (size <= room && (size != 0 || !refuseEmpty)) return true;
  devlink::MgmtCloseFile(CurrentSession, handle);
  ShowMessage(size > room ? kMessageOverflow : kMessageFileEmpty);
  return false;
}

// Reads block `index` of the local file; the device file is closed and the
// failure shown when the file no longer holds it.
bool ReadLocalBlock(LocalFileReader& file, const FileBlock& block, BlockBuffer& buffer,
                    uint16_t handle) {
  if (file.ReadAt(block.offset, std::span(buffer).first(block.length))) return true;
  devlink::MgmtCloseFile(CurrentSession, handle);
  ShowMessage(kMessageOpenFail);
  return false;
}

MgmtResult WriteBlock(uint16_t handle, const FileBlock& block, const BlockBuffer& buffer) {
  return devlink::MgmtWriteBlock(CurrentSession, handle, block.offset,
                                 std::span(buffer).first(block.length));
}

}  // namespace

bool WriteFirmwareImage(LocalFileReader& image, const TransferProgress& progress) {
  uint16_t handle = 0;
  uint32_t room = 0;
  if (!OpenForWriting(kImageFile, handle, room)) return false;
  ProcessMessages();
  const uint64_t size = image.Size();
  if (!FitsTheRoom(size, room, handle, false)) return false;
  ProcessMessages();

  BlockBuffer buffer{};
  // The cast to 32 bits loses nothing: FitsTheRoom let through only sizes up to the 32-bit room.
  const uint32_t count = FileBlockCount(static_cast<uint32_t>(size));
  for (uint32_t i = 0; i < count; ++i) {
    const FileBlock block = FileBlockAt(i, static_cast<uint32_t>(size));
    if (!ReadLocalBlock(image, block, buffer, handle)) return false;
    MgmtResult result = WriteBlock(handle, block, buffer);
    if (result != devlink::kMgmtOk) {
      ProcessMessages();
      // Only an invalid session leads to another login; a different error leaves the loop at once.
      // With 3 rounds a block is sent at most 4 times, and a failed login keeps the old result, so
      // Report below still sees the failure.
      for (int round = 0; result == devlink::kMgmtSessionInvalid && round < kSessionRenewalRounds;
           ++round) {
        if (!devlink::LoginDevice()) break;
        result = WriteBlock(handle, block, buffer);
      }
    }
    if (!Report(result, kOperationWriteBlock)) {
      devlink::MgmtCloseFile(CurrentSession, handle);
      return false;
    }
    // Widened to 64 bits before adding, so the sum cannot wrap near the 32-bit limit.
    progress(TransferPercent(uint64_t{block.offset} + block.length, size));
  }
  devlink::MgmtCloseFile(CurrentSession, handle);
  ProcessMessages();
  return true;
}

SettingsCopy ReadSettingsFile(LocalFileWriter& copy, const TransferProgress& progress) {
  // A failed login does not end the call here; the open below decides the outcome.
  devlink::LoginDevice();
  uint16_t handle = 0;
  uint32_t size = 0;
  MgmtResult result =
      devlink::MgmtOpenFile(CurrentSession, kSettingsFile, devlink::kFileModeRead, handle, size);
  // A zero size enters this branch even after a good open: the loop is skipped, Report passes and
  // the file counts as empty. A renewed open may bring a real size, which then goes on to the
  // copy.
  if (result != devlink::kMgmtOk || size == 0) {
    for (int round = 0; result == devlink::kMgmtSessionInvalid && round < kSessionRenewalRounds;
         ++round) {
      if (!devlink::LoginDevice()) break;
      result = devlink::MgmtOpenFile(CurrentSession, kSettingsFile, devlink::kFileModeRead, handle,
                                     size);
    }
    if (!Report(result, kOperationOpenFile)) return SettingsCopy::kFailed;
    if (size == 0) {
      devlink::MgmtCloseFile(CurrentSession, handle);
      return SettingsCopy::kEmpty;
    }
  }
  ProcessMessages();

  BlockBuffer buffer{};
  const uint32_t count = FileBlockCount(size);
  for (uint32_t i = 0; i < count; ++i) {
    const FileBlock block = FileBlockAt(i, size);
    // Carries the wanted length in and the received length out, so it is set again before the
    // repeat.
    uint16_t received = block.length;
    result = devlink::MgmtReadBlock(CurrentSession, handle, block.offset, buffer.data(), received);
    // Whatever the error, one repeat follows without a new login.
    if (result != devlink::kMgmtOk) {
      received = block.length;
      result =
          devlink::MgmtReadBlock(CurrentSession, handle, block.offset, buffer.data(), received);
    }
    // Never more than asked: the copy stays within the size the device gave.
    if (result == devlink::kMgmtOk && received > block.length) {
      result = devlink::kMgmtReplyTooLarge;
    }
    if (!Report(result, kOperationReadBlock)) {
      devlink::MgmtCloseFile(CurrentSession, handle);
      return SettingsCopy::kFailed;
    }
    // Only the received bytes are written; the rest of the buffer may hold an earlier block.
    if (!copy.WriteAt(block.offset, std::span(buffer).first(received))) {
      devlink::MgmtCloseFile(CurrentSession, handle);
      ShowMessage(kMessageOpenFail);
      return SettingsCopy::kFailed;
    }
    progress(TransferPercent(uint64_t{block.offset} + received, size));
  }
  devlink::MgmtCloseFile(CurrentSession, handle);
  return SettingsCopy::kCopied;
}

bool WriteSettingsFile(LocalFileReader& settings, const TransferProgress& progress) {
  devlink::LoginDevice();
  uint16_t handle = 0;
  uint32_t room = 0;
  if (!OpenForWriting(kSettingsFile, handle, room)) return false;
  ProcessMessages();
  const uint64_t size = settings.Size();
  if (!FitsTheRoom(size, room, handle, true)) return false;

  BlockBuffer buffer{};
  const uint32_t count = FileBlockCount(static_cast<uint32_t>(size));
  for (uint32_t i = 0; i < count; ++i) {
    const FileBlock block = FileBlockAt(i, static_cast<uint32_t>(size));
    if (!ReadLocalBlock(settings, block, buffer, handle)) return false;
    MgmtResult result = WriteBlock(handle, block, buffer);
    // Repeats after any error, without a login in between, unlike the firmware write.
    if (result != devlink::kMgmtOk) result = WriteBlock(handle, block, buffer);
    if (!Report(result, kOperationWriteBlock)) {
      devlink::MgmtCloseFile(CurrentSession, handle);
      return false;
    }
    progress(TransferPercent(uint64_t{block.offset} + block.length, size));
  }
  return true;
}

}  // namespace config
