// TTreeView with its nodes. Selecting a different node, by the user or by
// the program, raises OnChanging and then OnChange synchronously; selecting
// the node that is selected raises nothing. Deleting the selected node moves
// the selection to a neighbour, with both events.
#pragma once

#include <QString>
#include <memory>
#include <unordered_map>

#include "vcl/core/win_control.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace vcl {

class TImageList;
class TTreeView;
class TTreeNodes;

class TTreeNode {
 public:
  QString Text() const;
  void SetText(const QString& text);
  int Level() const;
  // The position among its siblings.
  int Index() const;
  TTreeNode* Parent() const;
  int Count() const;
  TTreeNode* Item(int index) const;
  TTreeNode* GetFirstChild() const { return Count() > 0 ? Item(0) : nullptr; }
  TTreeNode* GetNextSibling() const;
  // The next node in walk order: each node, then its children.
  TTreeNode* GetNext() const;
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index);
  int StateIndex() const { return stateIndex_; }
  void SetStateIndex(int index) { stateIndex_ = index; }
  bool Selected() const;
  bool Expanded() const;
  void Expand(bool recurse = false);
  void Collapse(bool recurse = false);
  // Removes the node and its children.
  void Delete();

  QTreeWidgetItem* QtItem() const { return item_; }
  void UpdateIcon();

 private:
  friend class TTreeNodes;
  TTreeNode(TTreeNodes* owner, QTreeWidgetItem* item) : owner_(owner), item_(item) {}

  TTreeNodes* owner_;
  QTreeWidgetItem* item_;
  int imageIndex_ = -1;
  int selectedIndex_ = -1;
  int stateIndex_ = -1;
};

class TTreeNodes {
 public:
  explicit TTreeNodes(TTreeView* tree) : tree_(tree) {}
  TTreeNodes(const TTreeNodes&) = delete;
  TTreeNodes& operator=(const TTreeNodes&) = delete;

  TTreeNode* GetFirstNode() const;
  // A new last node at the top level.
  TTreeNode* Add(const QString& text);
  TTreeNode* AddChild(TTreeNode* parent, const QString& text);
  // Every node, in walk order.
  int Count() const { return static_cast<int>(nodes_.size()); }
  TTreeNode* Item(int index) const;
  void Clear();
  void Delete(TTreeNode* node);

  TTreeNode* NodeOf(QTreeWidgetItem* item) const;
  TTreeView* Tree() const { return tree_; }

 private:
  friend class TTreeView;
  TTreeNode* Wrap(QTreeWidgetItem* item);
  void Forget(QTreeWidgetItem* item);

  TTreeView* tree_;
  std::unordered_map<QTreeWidgetItem*, std::unique_ptr<TTreeNode>> nodes_;
};

class TTreeView : public TWinControl {
 public:
  explicit TTreeView(TComponent* owner);
  ~TTreeView() override;

  TTreeNodes* Items() { return &nodes_; }
  TTreeNode* Selected() const;
  void SetSelected(TTreeNode* node);

  bool AutoExpand() const { return autoExpand_; }
  void SetAutoExpand(bool autoExpand) { autoExpand_ = autoExpand; }
  bool RightClickSelect() const { return rightClickSelect_; }
  void SetRightClickSelect(bool value) { rightClickSelect_ = value; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  void SetRowSelect(bool rowSelect);
  int Indent() const;
  void SetIndent(int indent);
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);
  TImageList* StateImages() const { return stateImages_; }
  void SetStateImages(TImageList* images) { stateImages_ = images; }

  TTVChangingEvent OnChanging;
  TTVChangedEvent OnChange;

  // The image list may be filled after the tree in the description.
  void Loaded() override { SetImages(images_); }

  // For the nodes.
  QTreeWidget* QtTree() const { return tree_; }
  void DeleteNode(TTreeNode* node);
  // For the widget: a right click selects the node under the pointer.
  void RightClicked(const QPoint& at);

 protected:
  void ApplyColor() override;

 private:
  void UserSelectionChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
  void SelectQuietly(QTreeWidgetItem* item);
  void ExpandForSelection(TTreeNode* node);
  // OnChanging then OnChange for node; false when OnChanging refused.
  bool RaiseChange(TTreeNode* node);

  QTreeWidget* tree_;
  TTreeNodes nodes_;
  TImageList* images_ = nullptr;
  TImageList* stateImages_ = nullptr;
  bool autoExpand_ = false;
  bool rightClickSelect_ = false;
  bool readOnly_ = true;
  bool quiet_ = false;
};

}  // namespace vcl
