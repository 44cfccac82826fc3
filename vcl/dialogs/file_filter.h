// File-dialog filters: the window library's "desc|pattern;pattern|desc|pattern"
// turned into Qt name filters that match without regard to letter case, as
// the filters do on Windows ("*.CFG" also lists "ap.cfg"). Pure: no Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// A glob that matches what `pattern` matches on Windows, in any letter case:
// "*.cfg" becomes "*.[cC][fF][gG]", "*.*" (every file, with or without an
// extension) becomes "*". '[' and ']' stand for themselves.
std::string CaseInsensitiveGlob(std::string_view pattern);

// One Qt name filter per description/pattern pair, in order:
// "Configure file (*.cfg)|*.CFG" gives {"Configure file (*.cfg) (*.[cC][fF][gG])"}.
// The dialog shows only the description when it hides the filter details
// (QFileDialog::HideNameFilterDetails). A pair without patterns and a last
// description without a pattern field are left out; an empty description is
// replaced by the pattern field.
std::vector<std::string> VclFilterToQtNameFilters(std::string_view filter);

}  // namespace vcl
