/*
 * Hands callers this window's one unit state by reference, not a copy.
 */
#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"

namespace config {

WindowUnitState& TfmKQ642::UnitState() {
  return kq642::Unit;
}

}  // namespace config
