/*
 * Decides whether a typed decimal field lies outside inclusive limits; empty, non-digit or
 * unconvertible text counts as out of range.
 */
#include "config/shared/validate_settings.h"

namespace config {

bool IsOutOfRange(std::string_view text, long low, long high) {
  if (text.empty() ||
      !shell::CheckCharClass(text, static_cast<int>(shell::CharClass::kDecimalDigits))) {
    return true;
  }
  const std::optional<uint32_t> value = kq640::DecimalFieldValue(text);
  return !value || *value < low || *value > high;
}

}  // namespace config
