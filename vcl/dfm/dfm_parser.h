// Reads the text of a window description (format in form_description.h) into
// its tree of object nodes. Pure: no files, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vcl/dfm/form_description.h"

namespace vcl::dfm {

struct DfmError {
  int line = 0;
  int column = 0;
  std::string message;

  // "line 3, column 7: expected '=' after 'Caption'"
  std::string ToString() const;
};

struct DfmParseResult {
  std::optional<DfmObject> root;  // set when the text is a valid description
  DfmError error;                 // the first fault otherwise

  bool ok() const { return root.has_value(); }
};

DfmParseResult ParseFormDescription(std::string_view text);

}  // namespace vcl::dfm
