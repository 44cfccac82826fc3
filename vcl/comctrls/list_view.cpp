/*
 * Puts a Qt table and a Qt list over one item model and one selection model, and shows the one
 * that fits the view style. Items and columns hold the data; their setters call back into the
 * view, which rewrites the matching model cells. Row n of the model stands for item n, so adding
 * and deleting change both sides in a fixed order. Selection changes made by the program set
 * quiet_ and raise their events by hand, while the user's changes arrive through Qt's signal; both
 * end in RaiseSelectItems.
 */
#include "vcl/comctrls/list_view.h"

#include <QHeaderView>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOptionSlider>
#include <QTableView>
#include <algorithm>
#include <set>
#include <utility>

#include "vcl/core/dispatch.h"
#include "vcl/misc/image_list.h"

namespace vcl {
namespace {

// Clicks anywhere in a view's area, items or empty space.
class ViewClicks : public QObject {
 public:
  // The parent is the Qt view whose viewport is watched, so the filter is deleted together with
  // that view.
  explicit ViewClicks(TListView* view, QObject* parent) : QObject(parent), view_(view) {}

 protected:
  // Acts on the release, when the press has already moved the selection, so a click handler sees
  // the new one. A double click arrives as press, release, double click, release: ViewClicked runs
  // twice and ViewDoubleClicked once.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      RunHandler(view_, [this] { view_->ViewClicked(); });
    } else if (event->type() == QEvent::MouseButtonDblClick &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      RunHandler(view_, [this] { view_->ViewDoubleClicked(); });
    }
    // False passes the event on, so the view still does its own mouse handling.
    return false;
  }

 private:
  TListView* view_;
};

// Flat scroll bars: a plain trough, and a handle and arrow buttons that are
// plain faces with a thin edge, without bevels or gradients.
class FlatScrollBarStyle : public QProxyStyle {
 public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    const QPalette& palette = option->palette;
    painter->save();
    painter->fillRect(option->rect, palette.midlight());
    const auto face = [&](const QRect& rect) {
      painter->fillRect(rect, palette.button());
      painter->setPen(palette.mid().color());
      // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle's size,
      // hence the -1.
      painter->drawRect(rect.adjusted(0, 0, -1, -1));
    };
    // Without a range there is nothing to scroll, so the trough stays empty.
    if (bar->maximum > bar->minimum) {
      face(subControlRect(control, option, SC_ScrollBarSlider, widget));
    }
    const bool vertical = bar->orientation == Qt::Vertical;
    const std::pair<SubControl, PrimitiveElement> buttons[] = {
        {SC_ScrollBarSubLine, vertical ? PE_IndicatorArrowUp : PE_IndicatorArrowLeft},
        {SC_ScrollBarAddLine, vertical ? PE_IndicatorArrowDown : PE_IndicatorArrowRight}};
    for (const auto& [button, arrow] : buttons) {
      const QRect rect = subControlRect(control, option, button, widget);
      face(rect);
      QStyleOption arrowOption = *option;
      // A button of 16 by 16 leaves 10 by 10 for the arrow.
      arrowOption.rect = rect.adjusted(3, 3, -3, -3);
      drawPrimitive(arrow, &arrowOption, painter, widget);
    }
    painter->restore();
  }
};

// Keeps both views at the full size of the frame, the hidden one too, so a change of view style
// needs no new layout.
class FrameWidget : public QWidget {
 public:
  void resizeEvent(QResizeEvent*) override {
    for (QObject* child : children()) {
      if (auto* view = qobject_cast<QAbstractItemView*>(child)) view->setGeometry(rect());
    }
  }
};

}  // namespace

// A change to the sub-items redraws the whole row. The callback holds the address of this item, so
// the item must not move in memory; TListItems keeps it behind a unique_ptr.
TListItem::TListItem(TListView* view)
    : view_(view), subItems_([this](TStrings::Change, int) { view_->ItemChanged(this); }) {}

void TListItem::SetCaption(const QString& caption) {
  caption_ = caption;
  view_->ItemChanged(this);
}

void TListItem::SetImageIndex(int index) {
  imageIndex_ = index;
  view_->ItemChanged(this);
}

// Searched for on each call instead of stored, so it stays right when earlier items are deleted.
// The cost grows with the length of the list.
int TListItem::Index() const {
  return view_->Items()->IndexOf(this);
}

bool TListItem::Selected() const {
  const std::vector<int> rows = view_->SelectedRows();
  return std::find(rows.begin(), rows.end(), Index()) != rows.end();
}

void TListItem::SetSelected(bool selected) {
  view_->SelectRow(Index(), selected);
}

// Destroys this item; the caller must not touch it afterwards.
void TListItem::Delete() {
  view_->Items()->Delete(Index());
}

TListItem* TListItems::Add() {
  // The item goes into the vector before its row is made, because ItemChanged finds the row by
  // looking the item up and would otherwise return without filling it.
  items_.push_back(std::unique_ptr<TListItem>(new TListItem(view_)));
  view_->InsertRow(items_.back().get());
  return items_.back().get();
}

void TListItems::Delete(int index) {
  // An index out of range is ignored.
  if (index < 0 || index >= Count()) return;
  // The row goes before the item, the reverse of Add, so the model never has a row without an item
  // behind it. Clear keeps the same order.
  view_->RemoveRow(index);
  items_.erase(items_.begin() + index);
}

void TListItems::Clear() {
  view_->RemoveAllRows();
  items_.clear();
}

int TListItems::IndexOf(const TListItem* item) const {
  for (int i = 0; i < Count(); ++i) {
    if (items_[i].get() == item) return i;
  }
  return -1;
}

void TListColumn::SetCaption(const QString& caption) {
  caption_ = caption;
  view_->ColumnsChanged();
}

void TListColumn::SetWidth(int width) {
  width_ = width;
  view_->ColumnsChanged();
}

int TListColumn::Index() const {
  return view_->Columns()->IndexOf(this);
}

TListColumn* TListColumns::Add() {
  columns_.push_back(std::unique_ptr<TListColumn>(new TListColumn(view_)));
  view_->ColumnsChanged();
  return columns_.back().get();
}

void TListColumns::Clear() {
  columns_.clear();
  view_->ColumnsChanged();
}

int TListColumns::IndexOf(const TListColumn* column) const {
  for (int i = 0; i < Count(); ++i) {
    if (columns_[i].get() == column) return i;
  }
  return -1;
}

TListView::TListView(TComponent* owner) : TWinControl(owner), items_(this), columns_(this) {
  frame_ = new FrameWidget;
  // Starts with one column, since column 0 holds the captions even when no TListColumn exists.
  model_ = new QStandardItemModel(0, 1, frame_);
  table_ = new QTableView(frame_);
  list_ = new QListView(frame_);
  table_->setModel(model_);
  list_->setModel(model_);
  // Both views share the table's selection, so it survives a change of style and can be read
  // through table_ alone. This has to follow both setModel calls, because setModel gives a view a
  // selection model of its own.
  list_->setSelectionModel(table_->selectionModel());
  for (QAbstractItemView* view :
       {static_cast<QAbstractItemView*>(table_), static_cast<QAbstractItemView*>(list_)}) {
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->viewport()->installEventFilter(new ViewClicks(this, view));
  }
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(false);
  table_->horizontalHeader()->setHighlightSections(false);
  table_->horizontalHeader()->setSectionsClickable(true);
  table_->setShowGrid(false);
  table_->setWordWrap(false);
  AttachWinWidget(frame_);
  frame_->setFocusPolicy(Qt::NoFocus);
  for (QWidget* w : {static_cast<QWidget*>(table_), static_cast<QWidget*>(list_),
                     table_->viewport(), list_->viewport()}) {
    HookMouse(w);
  }
  SetColor(clWindow);
  SetBounds(0, 0, 250, 150);
  ShowCurrentView();
  QObject::connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, frame_,
                   [this](const QItemSelection& selected, const QItemSelection& deselected) {
                     // Set while the program changes the selection or removes rows. SelectRow and
                     // SetItemIndex raise the events themselves, and removal raises none.
                     if (quiet_) return;
                     RunHandler(this, [&] { SelectionChanged(selected, deselected); });
                   });
  QObject::connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, frame_,
                   [this](int section) {
                     // With no columns the model still has a placeholder section 0; the test 0 >=
                     // 0 keeps a click on it from asking for a column that does not exist.
                     if (!OnColumnClick || section >= columns_.Count()) return;
                     RunHandler(this, [&] { OnColumnClick(this, columns_.Items(section)); });
                   });
}

TListView::~TListView() {
  BeforeDestruction();
  // Keeps late selection signals from running handlers while the view is being torn down.
  quiet_ = true;
}

QWidget* TListView::CurrentView() const {
  return viewStyle_ == vsReport ? static_cast<QWidget*>(table_) : static_cast<QWidget*>(list_);
}

// Applies everything that depends on the view style or the image lists, so it is called again when
// either changes.
void TListView::ShowCurrentView() {
  table_->setVisible(viewStyle_ == vsReport);
  list_->setVisible(viewStyle_ != vsReport);
  switch (viewStyle_) {
    case vsIcon:
      list_->setViewMode(QListView::IconMode);
      list_->setFlow(QListView::LeftToRight);
      list_->setIconSize(largeImages_ != nullptr
                             ? QSize(largeImages_->Width(), largeImages_->Height())
                             : QSize(32, 32));
      // Room for a caption of two lines under the icon, as icon views wrap long names.
      list_->setWordWrap(true);
      // An icon 32 wide gives a cell of max(86, 32 + 54) = 86, one 48 wide gives 102. With a line
      // height of 15, a 32-pixel icon needs 32 + 30 + 12 = 74 in height.
      list_->setGridSize(
          QSize(std::max(86, list_->iconSize().width() + 54),
                list_->iconSize().height() + 2 * list_->fontMetrics().height() + 12));
      break;
    case vsSmallIcon:
    case vsList:
      list_->setViewMode(QListView::ListMode);
      list_->setFlow(viewStyle_ == vsList ? QListView::TopToBottom : QListView::LeftToRight);
      list_->setIconSize(QSize(16, 16));
      list_->setWordWrap(false);
      // An empty size turns off the grid that the icon view may have left behind.
      list_->setGridSize(QSize());
      list_->setSpacing(2);
      break;
    case vsReport:
      break;
  }
  list_->setWrapping(true);
  list_->setResizeMode(QListView::Adjust);
  // Icon mode by default lets the user drag items about; Static pins them to the layout.
  list_->setMovement(QListView::Static);
  // The image list and the alignment written into each row depend on the style, so the rows are
  // rebuilt.
  for (int row = 0; row < items_.Count(); ++row) ItemChanged(items_.Item(row));
}

void TListView::SetViewStyle(TViewStyle style) {
  if (style == viewStyle_) return;
  // Asked before the switch, because hiding the focused view takes the focus away from it.
  const bool hadFocus = Focused();
  viewStyle_ = style;
  ShowCurrentView();
  if (hadFocus) CurrentView()->setFocus();
}

void TListView::SetShowColumnHeaders(bool show) {
  showColumnHeaders_ = show;
  table_->horizontalHeader()->setVisible(show);
}

void TListView::SetGridLines(bool gridLines) {
  table_->setShowGrid(gridLines);
}

void TListView::SetColumnClick(bool columnClick) {
  table_->horizontalHeader()->setSectionsClickable(columnClick);
}

void TListView::SetBorderStyle(TBorderStyle style) {
  // Styles other than bsNone are all stored as bsSingle, which ClientWidth and ClientHeight rely
  // on.
  borderStyle_ = style == bsNone ? bsNone : bsSingle;
  const auto shape = borderStyle_ == bsNone ? QFrame::NoFrame : QFrame::StyledPanel;
  table_->setFrameShape(shape);
  list_->setFrameShape(shape);
}

void TListView::SetFlatScrollBars(bool flat) {
  flatScrollBars_ = flat;
  if (flat && flatStyle_ == nullptr) {
    flatStyle_ = new FlatScrollBarStyle;
    // QWidget::setStyle does not take ownership, so the frame is made the parent and deletes the
    // style. One style is created on first use and serves all four bars.
    flatStyle_->setParent(frame_);
  }
  for (QAbstractScrollArea* view :
       {static_cast<QAbstractScrollArea*>(table_), static_cast<QAbstractScrollArea*>(list_)}) {
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()}) {
      // A null style returns the bar to the application's own style.
      bar->setStyle(flat ? flatStyle_ : nullptr);
    }
  }
}

void TListView::SetLargeImages(TImageList* images) {
  largeImages_ = images;
  ShowCurrentView();
}

void TListView::SetSmallImages(TImageList* images) {
  smallImages_ = images;
  ShowCurrentView();
}

int TListView::ClientWidth() const {
  const int frame = borderStyle_ == bsSingle ? 2 : 0;
  const auto* view = static_cast<const QAbstractItemView*>(CurrentView());
  const int bar = view->verticalScrollBar()->isVisible() ? view->verticalScrollBar()->width() : 0;
  // A bordered list 250 wide with a visible bar of 17 leaves 250 - 4 - 17 = 229. The result never
  // drops below 0.
  return std::max(0, Width() - 2 * frame - bar);
}

int TListView::ClientHeight() const {
  const int frame = borderStyle_ == bsSingle ? 2 : 0;
  const auto* view = static_cast<const QAbstractItemView*>(CurrentView());
  const int bar =
      view->horizontalScrollBar()->isVisible() ? view->horizontalScrollBar()->height() : 0;
  return std::max(0, Height() - 2 * frame - bar);
}

void TListView::ApplyColor() {
  TWinControl::ApplyColor();
  for (QWidget* view : {static_cast<QWidget*>(table_), static_cast<QWidget*>(list_)}) {
    QPalette palette = view->palette();
    // Base is the palette role that item views fill their background with.
    palette.setColor(QPalette::Base, ToQColor(EffectiveColor()));
    view->setPalette(palette);
  }
}

void TListView::ApplyFont() {
  TWinControl::ApplyFont();
  const QFont font = Font()->ToQFont();
  table_->setFont(font);
  list_->setFont(font);
  // Report rows follow the font: a font height of 15 gives rows of 21 pixels.
  table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
}

void TListView::InsertRow(TListItem* item) {
  // The new row goes to the end, which matches the item just pushed to the back of the vector.
  const int row = model_->rowCount();
  model_->insertRow(row);
  ItemChanged(item);
}

// Rebuilds the row from the item with fresh cells. setItem takes ownership of each new cell and
// deletes the one it replaces, so no pointer to a cell may be kept.
void TListView::ItemChanged(TListItem* item) {
  const int row = items_.IndexOf(item);
  // Skips an item that is not in the list or has no row in the model yet.
  if (row < 0 || row >= model_->rowCount()) return;
  TImageList* images = viewStyle_ == vsIcon ? largeImages_ : smallImages_;
  auto* first = new QStandardItem(item->Caption());
  if (images != nullptr) {
    const QPixmap icon = images->GetBitmap(item->ImageIndex());
    if (!icon.isNull()) first->setIcon(QIcon(icon));
  }
  first->setTextAlignment(viewStyle_ == vsIcon ? Qt::AlignHCenter
                                               : Qt::AlignLeft | Qt::AlignVCenter);
  model_->setItem(row, 0, first);
  for (int column = 1; column < model_->columnCount(); ++column) {
    // Sub-item 0 belongs in column 1. With three columns and one sub-item, column 2 gets an empty
    // text.
    const QString text =
        column - 1 < item->SubItems()->Count() ? (*item->SubItems())[column - 1] : QString();
    model_->setItem(row, column, new QStandardItem(text));
  }
}

void TListView::ColumnsChanged() {
  // Never below one column, or the captions shown by the icon and list styles would have no cell.
  const int count = std::max(1, columns_.Count());
  if (model_->columnCount() != count) model_->setColumnCount(count);
  for (int i = 0; i < columns_.Count(); ++i) {
    model_->setHorizontalHeaderItem(i, new QStandardItem(columns_.Items(i)->Caption()));
    table_->horizontalHeader()->resizeSection(i, columns_.Items(i)->Width());
  }
  if (columns_.Count() == 0) model_->setHorizontalHeaderItem(0, new QStandardItem());
  // Cells of added columns are empty until the rows are written again from their items.
  for (int row = 0; row < items_.Count(); ++row) ItemChanged(items_.Item(row));
}

void TListView::RemoveRow(int row) {
  // Removing a selected row makes Qt change the selection; quiet_ keeps that from reaching
  // OnSelectItem.
  quiet_ = true;
  model_->removeRow(row);
  quiet_ = false;
}

void TListView::RemoveAllRows() {
  quiet_ = true;
  model_->removeRows(0, model_->rowCount());
  quiet_ = false;
}

std::vector<int> TListView::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  // The order matters: set_difference in SelectRow needs sorted input, and Selected and ItemIndex
  // take the front as the first row.
  std::sort(rows.begin(), rows.end());
  return rows;
}

TListItem* TListView::Selected() const {
  const std::vector<int> rows = SelectedRows();
  return rows.empty() ? nullptr : items_.Item(rows.front());
}

void TListView::SetSelected(TListItem* item) {
  if (item == nullptr) {
    SetItemIndex(-1);
  } else {
    SelectRow(item->Index(), true);
  }
}

int TListView::SelCount() const {
  return static_cast<int>(SelectedRows().size());
}

int TListView::ItemIndex() const {
  const std::vector<int> rows = SelectedRows();
  return rows.empty() ? -1 : rows.front();
}

void TListView::SetItemIndex(int index) {
  if (index >= 0 && index < items_.Count()) {
    SelectRow(index, true);
    return;
  }
  // Any index outside the list, -1 included, clears the selection. The rows selected before are
  // reported as lost, so with nothing selected no event runs.
  const std::vector<int> before = SelectedRows();
  quiet_ = true;
  table_->selectionModel()->clearSelection();
  quiet_ = false;
  RaiseSelectItems(before, {});
}

// Changes the selection silently, then works out the events by comparing before and after. Moving
// from row 1 to row 3 gives lost {1} and gained {3}; selecting a row that is already selected
// leaves both empty and raises nothing.
void TListView::SelectRow(int row, bool selected) {
  if (row < 0 || row >= items_.Count()) return;
  const std::vector<int> before = SelectedRows();
  quiet_ = true;
  const QModelIndex index = model_->index(row, 0);
  if (selected) {
    // Also moves the current index, so the arrow keys continue from this row.
    table_->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  } else {
    table_->selectionModel()->select(index,
                                     QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
  }
  quiet_ = false;
  const std::vector<int> after = SelectedRows();
  std::vector<int> lost;
  std::vector<int> gained;
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                      std::back_inserter(lost));
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                      std::back_inserter(gained));
  RaiseSelectItems(lost, gained);
}

void TListView::SelectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  // Qt reports cells, not rows: one row in a table of three columns comes as three indexes. The
  // set reduces them to one event.
  std::set<int> lost;
  std::set<int> gained;
  for (const QModelIndex& index : deselected.indexes()) lost.insert(index.row());
  for (const QModelIndex& index : selected.indexes()) gained.insert(index.row());
  RaiseSelectItems(std::vector<int>(lost.begin(), lost.end()),
                   std::vector<int>(gained.begin(), gained.end()));
}

void TListView::RaiseSelectItems(const std::vector<int>& lost, const std::vector<int>& gained) {
  if (!OnSelectItem) return;
  for (int row : lost) {
    // The count is read again for each row, because a handler may have deleted items in the
    // meantime.
    if (row < items_.Count()) OnSelectItem(this, items_.Item(row), false);
  }
  for (int row : gained) {
    if (row < items_.Count()) OnSelectItem(this, items_.Item(row), true);
  }
}

void TListView::ViewClicked() {
  Click();
}

void TListView::ViewDoubleClicked() {
  if (OnDblClick) OnDblClick(this);
}

}  // namespace vcl
