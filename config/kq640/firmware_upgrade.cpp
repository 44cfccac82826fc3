// The Upgrade page: a local image file copied into the device file "ap.img",
// taken over by the device and followed by its restart; after a successful
// upgrade the window closes and the main window searches again.
#include "config/kq640/fm_kq640plus.h"
#include "config/shared/firmware_upgrade_steps.h"

namespace config {

bool TfmKQ640Plus::UploadFirmware(LocalFileReader& file) {
  return firmware::Upload(*this, file);
}

}  // namespace config
