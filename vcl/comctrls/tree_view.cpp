/*
 * Gives each item of a Qt tree widget a TTreeNode object, held in a map keyed by the Qt item's
 * address. Text, structure and expansion live in the Qt items, and the nodes read them from there.
 * A node must leave the map before its Qt item is deleted, as Forget does. Selection changes by
 * user and program meet in RaiseChange, where OnChanging can refuse them; quiet_ silences Qt's
 * signal while this code moves the selection itself.
 */
#include "vcl/comctrls/tree_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <functional>

#include "vcl/core/dispatch.h"
#include "vcl/misc/image_list.h"

namespace vcl {
namespace {

class TreeWidget : public QTreeWidget {
 public:
  explicit TreeWidget(TTreeView* view) : view_(view) {
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // Right presses do not reach the base class, so they select nothing by themselves;
    // RightClicked decides that.
    if (event->button() == Qt::RightButton) {
      const QPoint at = event->position().toPoint();
      RunHandler(view_, [&] { view_->RightClicked(at); });
      return;
    }
    QTreeWidget::mousePressEvent(event);
  }

 private:
  TTreeView* view_;
};

// An item counts as inside itself, and a null item is inside nothing.
bool IsInside(QTreeWidgetItem* item, QTreeWidgetItem* root) {
  for (; item != nullptr; item = item->parent()) {
    if (item == root) return true;
  }
  return false;
}

}  // namespace

QString TTreeNode::Text() const {
  return item_->text(0);
}

void TTreeNode::SetText(const QString& text) {
  item_->setText(0, text);
}

int TTreeNode::Level() const {
  int level = 0;
  for (QTreeWidgetItem* p = item_->parent(); p != nullptr; p = p->parent()) ++level;
  return level;
}

int TTreeNode::Index() const {
  QTreeWidgetItem* parent = item_->parent();
  // A top-level item has no parent to ask, so the tree widget supplies its position.
  return parent != nullptr ? parent->indexOfChild(item_)
                           : item_->treeWidget()->indexOfTopLevelItem(item_);
}

TTreeNode* TTreeNode::Parent() const {
  return owner_->NodeOf(item_->parent());
}

int TTreeNode::Count() const {
  return item_->childCount();
}

TTreeNode* TTreeNode::Item(int index) const {
  return owner_->NodeOf(item_->child(index));
}

TTreeNode* TTreeNode::GetNextSibling() const {
  QTreeWidgetItem* parent = item_->parent();
  const int next = Index() + 1;
  // Past the last sibling Qt returns null, which NodeOf passes on as nullptr.
  return owner_->NodeOf(parent != nullptr ? parent->child(next)
                                          : item_->treeWidget()->topLevelItem(next));
}

// Walks the tree depth first: the first child, else the next sibling, else the next sibling of the
// nearest ancestor that has one. For A with children B and C, followed by D, the order is A, B, C,
// D, then nullptr. Collapsed branches are visited too.
TTreeNode* TTreeNode::GetNext() const {
  if (Count() > 0) return Item(0);
  for (const TTreeNode* node = this; node != nullptr; node = node->Parent()) {
    if (TTreeNode* sibling = node->GetNextSibling()) return sibling;
  }
  return nullptr;
}

void TTreeNode::SetImageIndex(int index) {
  imageIndex_ = index;
  UpdateIcon();
}

void TTreeNode::SetSelectedIndex(int index) {
  selectedIndex_ = index;
  UpdateIcon();
}

void TTreeNode::UpdateIcon() {
  TImageList* images = owner_->Tree()->Images();
  if (images == nullptr) {
    item_->setIcon(0, QIcon());
    return;
  }
  // One icon carries both pictures, and Qt picks the selected one when it draws a selected row.
  QIcon icon;
  const QPixmap normal = images->GetBitmap(imageIndex_);
  if (!normal.isNull()) icon.addPixmap(normal, QIcon::Normal);
  const QPixmap selected = images->GetBitmap(selectedIndex_);
  if (!selected.isNull()) icon.addPixmap(selected, QIcon::Selected);
  item_->setIcon(0, icon);
}

bool TTreeNode::Selected() const {
  return owner_->Tree()->Selected() == this;
}

bool TTreeNode::Expanded() const {
  return item_->isExpanded();
}

void TTreeNode::Expand(bool recurse) {
  item_->setExpanded(true);
  if (recurse) {
    for (int i = 0; i < Count(); ++i) Item(i)->Expand(true);
  }
}

void TTreeNode::Collapse(bool recurse) {
  item_->setExpanded(false);
  if (recurse) {
    for (int i = 0; i < Count(); ++i) Item(i)->Collapse(true);
  }
}

void TTreeNode::Delete() {
  // This node is destroyed by the call and must not be used after it.
  owner_->Delete(this);
}

TTreeNode* TTreeNodes::Wrap(QTreeWidgetItem* item) {
  auto node = std::unique_ptr<TTreeNode>(new TTreeNode(this, item));
  TTreeNode* raw = node.get();
  // The map owns the node. Only the unique_ptr is moved, so the raw pointer stays valid until
  // Forget erases the entry.
  nodes_[item] = std::move(node);
  return raw;
}

TTreeNode* TTreeNodes::NodeOf(QTreeWidgetItem* item) const {
  if (item == nullptr) return nullptr;
  auto it = nodes_.find(item);
  return it != nodes_.end() ? it->second.get() : nullptr;
}

TTreeNode* TTreeNodes::GetFirstNode() const {
  return NodeOf(tree_->QtTree()->topLevelItem(0));
}

TTreeNode* TTreeNodes::Add(const QString& text) {
  auto* item = new QTreeWidgetItem(QStringList{text});
  tree_->QtTree()->addTopLevelItem(item);
  return Wrap(item);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const QString& text) {
  if (parent == nullptr) return Add(text);
  auto* item = new QTreeWidgetItem(QStringList{text});
  parent->QtItem()->addChild(item);
  return Wrap(item);
}

// Counts over all levels in GetNext order, starting from the first node each time, so a loop over
// indexes costs far more than following GetNext.
TTreeNode* TTreeNodes::Item(int index) const {
  TTreeNode* node = GetFirstNode();
  for (int i = 0; node != nullptr && i < index; ++i) node = node->GetNext();
  return node;
}

// Drops the nodes of a whole branch, children first. The Qt items must still exist here, since the
// walk goes through them.
void TTreeNodes::Forget(QTreeWidgetItem* item) {
  for (int i = 0; i < item->childCount(); ++i) Forget(item->child(i));
  nodes_.erase(item);
}

void TTreeNodes::Delete(TTreeNode* node) {
  tree_->DeleteNode(node);
}

void TTreeNodes::Clear() {
  while (TTreeNode* first = GetFirstNode()) {
    QTreeWidgetItem* item = first->QtItem();
    Forget(item);
    // Deleting an item takes it and its children out of the tree, so the next top-level item
    // becomes the first and the loop ends.
    delete item;
  }
}

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner), nodes_(this) {
  tree_ = new TreeWidget(this);
  AttachWinWidget(tree_);
  HookMouse(tree_->viewport());
  SetColor(clWindow);
  SetBounds(0, 0, 121, 97);
  QObject::connect(tree_, &QTreeWidget::currentItemChanged, tree_,
                   [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                     if (quiet_) return;
                     RunHandler(this, [&] { UserSelectionChanged(current, previous); });
                   });
}

TTreeView::~TTreeView() {
  BeforeDestruction();
  quiet_ = true;
}

void TTreeView::SetRowSelect(bool rowSelect) {
  tree_->setAllColumnsShowFocus(rowSelect);
}

int TTreeView::Indent() const {
  return tree_->indentation();
}

void TTreeView::SetIndent(int indent) {
  tree_->setIndentation(indent);
}

void TTreeView::SetImages(TImageList* images) {
  images_ = images;
  if (images != nullptr) tree_->setIconSize(QSize(images->Width(), images->Height()));
  for (TTreeNode* node = nodes_.GetFirstNode(); node != nullptr; node = node->GetNext()) {
    node->UpdateIcon();
  }
}

void TTreeView::ApplyColor() {
  TWinControl::ApplyColor();
  QPalette palette = tree_->palette();
  palette.setColor(QPalette::Base, ToQColor(EffectiveColor()));
  tree_->setPalette(palette);
}

TTreeNode* TTreeView::Selected() const {
  return nodes_.NodeOf(tree_->currentItem());
}

void TTreeView::SelectQuietly(QTreeWidgetItem* item) {
  quiet_ = true;
  tree_->setCurrentItem(item);
  quiet_ = false;
}

void TTreeView::ExpandForSelection(TTreeNode* node) {
  if (!autoExpand_ || node == nullptr) return;
  // One branch open at a time: the new node's, the others close.
  std::function<void(QTreeWidgetItem*)> collapseOthers = [&](QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i) collapseOthers(item->child(i));
    // Branches that contain the new node stay open. With A over B and C over D, selecting D closes
    // A and B and then opens C and D.
    if (!IsInside(node->QtItem(), item)) item->setExpanded(false);
  };
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) collapseOthers(tree_->topLevelItem(i));
  for (QTreeWidgetItem* item = node->QtItem(); item != nullptr; item = item->parent()) {
    item->setExpanded(true);
  }
}

// Asks OnChanging first; a refusal returns before anything is expanded or OnChange runs. The
// selection has already moved by then, so the caller has to put it back.
bool TTreeView::RaiseChange(TTreeNode* node) {
  bool allow = true;
  if (OnChanging) OnChanging(this, node, allow);
  if (!allow) return false;
  ExpandForSelection(node);
  if (OnChange) OnChange(this, node);
  return true;
}

void TTreeView::SetSelected(TTreeNode* node) {
  // Selecting the node that is already selected raises no events.
  if (node == Selected()) return;
  QTreeWidgetItem* previous = tree_->currentItem();
  SelectQuietly(node != nullptr ? node->QtItem() : nullptr);
  // The way back is quiet as well, so a refused change does not ask the handlers again.
  if (!RaiseChange(node)) SelectQuietly(previous);
}

void TTreeView::UserSelectionChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
  if (!RaiseChange(nodes_.NodeOf(current))) SelectQuietly(previous);
}

void TTreeView::RightClicked(const QPoint& at) {
  if (!rightClickSelect_) return;
  // Not silenced on purpose of the signal: the change runs through UserSelectionChanged like a
  // left click. Empty space has no item and changes nothing.
  if (QTreeWidgetItem* item = tree_->itemAt(at)) tree_->setCurrentItem(item);
}

void TTreeView::DeleteNode(TTreeNode* node) {
  QTreeWidgetItem* item = node->QtItem();
  // Must be read before the delete, which moves the current item elsewhere.
  const bool selectionInside = IsInside(tree_->currentItem(), item);
  // Qt picks a new current item during the delete; the handlers have to wait until the branch is
  // completely gone.
  quiet_ = true;
  nodes_.Forget(item);
  delete item;
  quiet_ = false;
  // The selection moved to a neighbour: that is a change like any other.
  if (selectionInside && tree_->currentItem() != nullptr) {
    RaiseChange(nodes_.NodeOf(tree_->currentItem()));
  }
}

}  // namespace vcl
