/*
 * Turns a one-based channel number into its display text; channel 1 reads entry 0.
 */
#include "config/shared/dependent_controls.h"

#include "shell/display_text.h"

namespace config {

QString ChannelText(int channel) {
  return shell::DisplayText(shell::ComboTexts().channels[channel - 1]);
}

}  // namespace config
