// The adapter of the device the user opened, as every device operation of a
// configuration window opens it.
#pragma once

namespace config {

// CurrentAdapterIndex := the adapter of the selected device, then opens it.
// Without a valid selected device nothing is opened (the login that follows
// then gets no answer).
void OpenSelectedDeviceAdapter();

}  // namespace config
