// The adapter of the opened device, as every device operation of a
// configuration window opens it.
#pragma once

namespace config {

// CurrentAdapterIndex := the adapter on which the selected device was found,
// then the adapter is opened. With no selected device (the list was searched
// again) none is opened and CurrentAdapterIndex is -1: the requests then go
// unanswered.
void OpenSelectedDeviceAdapter();

}  // namespace config
