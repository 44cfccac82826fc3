// Opening and closing the packet adapter on which a listed device answered.
#pragma once

namespace browser {

// Opens the usable adapter with that index (MAC query included), with a
// second try; when both fail the adapter is left closed. Callers go on either
// way: a closed adapter shows as requests without reply.
void OpenDeviceAdapter(int adapterIndex);
void CloseDeviceAdapter();

}  // namespace browser
