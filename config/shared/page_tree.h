// The page tree of the configuration windows: a page is addressed by its
// top-level node's index and its child's index; the title bar and the status
// bar name the node selected. Templates over the window class, which gives
// its tree, status bar and unit state through PageTree(), PageStatusBar() and
// UnitState().
#pragma once

#include <QString>
#include <span>

#include "config/shared/control_looks.h"
#include "config/shared/window_unit_state.h"
#include "shell/display_text.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/label.h"
#include "vcl/controls/status_bar.h"

namespace config {

// The node about to be selected becomes the current one; the one before it
// is remembered.
template <class W>
void RememberSelectedNode(vcl::TTreeNode* node, bool& allowChange) {
  allowChange = true;
  WindowUnitState& unit = W::UnitState();
  if (node != unit.CurrentNode) {
    unit.PreviousNode = unit.CurrentNode;
    unit.CurrentNode = node;
  }
}

// The page of the selected node is shown and the window laid out again. The
// Logout node's sub-caption is the text of `confirmationKey`.
template <class W>
void ShowSelectedPage(W& window, vcl::TObject* sender, vcl::TTreeNode* node, int logoutTopPage,
                      const char* confirmationKey) {
  if (node != nullptr && node->Level() == 0) {
    window.CurrentTopPage = node->Index();
    window.CurrentChildPage = 0;
    window.lblCaption->SetCaption(node->Text() + QStringLiteral(" : "));
    window.lblSubCaption->SetCaption(window.CurrentTopPage == logoutTopPage
                                         ? shell::LangDisplayText(confirmationKey)
                                         : node->Text());
    window.PageStatusBar()->SetSimpleText(node->Text());
  } else if (node != nullptr && node->Level() == 1) {
    vcl::TTreeNode* parent = node->Parent();
    window.lblCaption->SetCaption(parent->Text() + QStringLiteral(" : "));
    window.lblSubCaption->SetCaption(node->Text());
    window.CurrentTopPage = parent->Index();
    window.CurrentChildPage = node->Index();
    window.PageStatusBar()->SetSimpleText(parent->Text() + QStringLiteral("/") + node->Text());
  }
  window.ShowPage(window.CurrentTopPage, window.CurrentChildPage);
  window.FormResize(sender);
}

// Deletes a node of the tree; the remembered nodes never name a deleted one.
template <class W>
void DeletePageNode(vcl::TTreeNode* node) {
  WindowUnitState& unit = W::UnitState();
  if (unit.CurrentNode == node) unit.CurrentNode = unit.FirstNode;
  if (unit.PreviousNode == node) unit.PreviousNode = unit.FirstNode;
  node->Delete();
}

// A page of a window: the node indexes that address it and its shower.
template <class W>
struct PageEntry {
  // The child index for every child of the node.
  static constexpr int kAnyChild = -1;
  int top;
  int child;
  void (W::*show)();
};

// Every page hidden, then the one that `pages` gives for the pair (none for
// another pair); then Connect greyed.
template <class W>
void ShowPageAt(W& w, std::span<const PageEntry<W>> pages, int top, int child) {
  w.HideAllPages();
  for (const PageEntry<W>& page : pages) {
    if (page.top == top && (page.child == PageEntry<W>::kAnyChild || page.child == child)) {
      (w.*page.show)();
      break;
    }
  }
  GreyButton(w.btnConnect);
}

}  // namespace config
