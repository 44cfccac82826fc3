// Moving local files to and from the device files "ap.img" and "ap.cfg" of
// the opened device, block by block, in the session CurrentSession. Each
// failure shows its message (through the link's window services) before the
// call returns; the callers run them inside their busy state with the
// device's adapter open.
#pragma once

#include <functional>

#include "config/shared/local_file.h"

namespace config {

// Told the percentage done after each block.
using TransferProgress = std::function<void(int percent)>;

// A session the device calls invalid while a block is written is renewed
// this many times at most; then the block counts as failed.
inline constexpr int kSessionRenewalRounds = 3;

// The whole image into "ap.img", which is closed afterwards. The open is
// tried once more after a new login; an image larger than the room the
// device reports is refused before any block. True when every block was
// written.
bool WriteFirmwareImage(LocalFileReader& image, const TransferProgress& progress);

enum class SettingsCopy {
  kCopied,  // every block read into the copy, "ap.cfg" closed
  kEmpty,   // "ap.cfg" has no bytes; nothing shown
  kFailed,  // the failure has been shown
};

// "ap.cfg" into the copy. The open is tried again after new logins while the
// device calls the session invalid; a block the device does not give is
// asked once more.
SettingsCopy ReadSettingsFile(LocalFileWriter& copy, const TransferProgress& progress);

// The whole settings file into "ap.cfg", which stays open for the take-over
// command when this returns true. A file larger than the room, or empty, is
// refused before any block; a block the device refuses is sent once more.
bool WriteSettingsFile(LocalFileReader& settings, const TransferProgress& progress);

}  // namespace config
