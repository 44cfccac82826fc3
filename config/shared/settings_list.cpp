/*
 * Reads edit fields as bytes and numbers; DecimalField parses the bytes that FieldBytes returns.
 */
#include "config/shared/settings_list.h"

namespace config {

std::string FieldBytes(const vcl::TCustomEdit* edit) {
  return shell::TypedBytes(edit->Text());
}

uint16_t DecimalField(const vcl::TEdit* field) {
  return static_cast<uint16_t>(kq640::DecimalFieldValue(FieldBytes(field)).value_or(0));
}

}  // namespace config
