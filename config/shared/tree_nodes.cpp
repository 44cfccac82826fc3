/*
 * Finds page-tree nodes by walking or by caption and adds captioned children; captions are set and
 * compared through the same language lookup.
 */
#include "config/shared/tree_nodes.h"

#include "shell/display_text.h"
#include "vcl/comctrls/tree_view.h"

namespace config {

vcl::TTreeNode* NodeAtWalkPosition(vcl::TTreeNode* first, int position) {
  vcl::TTreeNode* node = first;
  // The null test ends the walk past the last node; position 0 returns first itself.
  for (int i = 0; i < position && node != nullptr; ++i) node = node->GetNext();
  return node;
}

bool NodeHasText(const vcl::TTreeNode* node, std::string_view key) {
  return node != nullptr && node->Text() == shell::LangDisplayText(key);
}

vcl::TTreeNode* AddChildNode(vcl::TTreeView* tree, vcl::TTreeNode* parent, std::string_view key,
                             int image) {
  vcl::TTreeNode* node = tree->Items()->AddChild(parent, shell::LangDisplayText(key));
  node->SetImageIndex(image);
  node->SetSelectedIndex(0);
  node->SetStateIndex(-1);
  return node;
}

}  // namespace config
