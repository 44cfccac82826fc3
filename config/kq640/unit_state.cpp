/*
 * Gives shared window code this window's own state, by reference.
 */
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"

namespace config {

WindowUnitState& TfmKQ640Plus::UnitState() {
  return kq640::Unit;
}

}  // namespace config
