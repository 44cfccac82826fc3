// The page trees of the configuration windows: nodes found by walk position
// (each node, then its children) and by their language text, and the
// Configuration children that a window adds for a device.
#pragma once

#include <string_view>

namespace vcl {
class TTreeNode;
class TTreeView;
}  // namespace vcl

namespace config {

// The node `position` steps after `first` in walk order; nullptr past the end.
vcl::TTreeNode* NodeAtWalkPosition(vcl::TTreeNode* first, int position);
// True when the node exists and shows the language text of the key.
bool NodeHasText(const vcl::TTreeNode* node, std::string_view key);
// A new last child of `parent` with the text of the key, the image, selected
// image 0 and no state image.
vcl::TTreeNode* AddChildNode(vcl::TTreeView* tree, vcl::TTreeNode* parent, std::string_view key,
                             int image);

}  // namespace config
