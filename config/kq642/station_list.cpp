// The station-list page of the KQ642 window: no tree node leads to it and
// its Refresh button does nothing, as this window has no station query.
#include "config/kq642/fm_kq642.h"

namespace config {

void TfmKQ642::bbnStaRefreshClick(vcl::TObject*) {}

}  // namespace config
