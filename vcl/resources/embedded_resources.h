// Files of the forms/ folder (window descriptions, pictures, icons) compiled
// into the program at build time.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vcl {

// The bytes of an embedded file, by its path below forms/ ("MessageForm.dfm",
// "pictures/banner.jpg"); nothing when no such file was embedded.
std::optional<std::string_view> FindEmbeddedResource(std::string_view path);

// The paths of every embedded file, sorted.
std::vector<std::string_view> EmbeddedResourceNames();

}  // namespace vcl
