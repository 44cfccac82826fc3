// TListView: items with sub-items in four view styles (large icons, small
// icons, list, report with columns). OnSelectItem runs for the item that
// loses the selection, then for the one that gains it, whether the user or
// the program changed it; Clear and Delete raise nothing. OnClick and
// OnDblClick come for clicks anywhere in the list, empty space included.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "vcl/core/strings.h"
#include "vcl/core/win_control.h"

class QItemSelection;
class QListView;
class QStandardItemModel;
class QStyle;
class QTableView;

namespace vcl {

class TImageList;
class TListView;

class TListItem {
 public:
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  TStrings* SubItems() { return &subItems_; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  bool Selected() const;
  void SetSelected(bool selected);
  int Index() const;
  void Delete();

 private:
  friend class TListItems;
  friend class TListView;
  explicit TListItem(TListView* view);

  TListView* view_;
  QString caption_;
  TStrings subItems_;
  int imageIndex_ = -1;
};

class TListItems {
 public:
  explicit TListItems(TListView* view) : view_(view) {}
  TListItems(const TListItems&) = delete;
  TListItems& operator=(const TListItems&) = delete;

  TListItem* Add();
  int Count() const { return static_cast<int>(items_.size()); }
  TListItem* Item(int index) const { return items_.at(index).get(); }
  TListItem* operator[](int index) const { return Item(index); }
  void Delete(int index);
  void Clear();
  int IndexOf(const TListItem* item) const;

 private:
  TListView* view_;
  std::vector<std::unique_ptr<TListItem>> items_;
};

class TListColumn {
 public:
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  int Width() const { return width_; }
  void SetWidth(int width);
  int Index() const;

 private:
  friend class TListColumns;
  explicit TListColumn(TListView* view) : view_(view) {}
  TListView* view_;
  QString caption_;
  int width_ = 50;
};

class TListColumns {
 public:
  explicit TListColumns(TListView* view) : view_(view) {}
  TListColumns(const TListColumns&) = delete;
  TListColumns& operator=(const TListColumns&) = delete;

  TListColumn* Add();
  int Count() const { return static_cast<int>(columns_.size()); }
  TListColumn* Items(int index) const { return columns_.at(index).get(); }
  void Clear();
  int IndexOf(const TListColumn* column) const;

 private:
  TListView* view_;
  std::vector<std::unique_ptr<TListColumn>> columns_;
};

class TListView : public TWinControl {
 public:
  explicit TListView(TComponent* owner);
  ~TListView() override;

  TListItems* Items() { return &items_; }
  TListColumns* Columns() { return &columns_; }
  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle style);
  // The first selected item, or nullptr.
  TListItem* Selected() const;
  void SetSelected(TListItem* item);
  int SelCount() const;
  std::vector<int> SelectedRows() const;
  int ItemIndex() const;
  void SetItemIndex(int index);

  bool ShowColumnHeaders() const { return showColumnHeaders_; }
  void SetShowColumnHeaders(bool show);
  void SetGridLines(bool gridLines);
  void SetRowSelect(bool) {}
  void SetReadOnly(bool) {}
  void SetHideSelection(bool) {}
  void SetColumnClick(bool columnClick);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  // Scroll bars drawn flat: one plain trough, handle and arrow buttons, no bevels.
  bool FlatScrollBars() const { return flatScrollBars_; }
  void SetFlatScrollBars(bool flat);
  TImageList* LargeImages() const { return largeImages_; }
  void SetLargeImages(TImageList* images);
  TImageList* SmallImages() const { return smallImages_; }
  void SetSmallImages(TImageList* images);
  TImageList* StateImages() const { return stateImages_; }
  void SetStateImages(TImageList* images) { stateImages_ = images; }

  int ClientWidth() const override;
  int ClientHeight() const override;

  // The image lists may be filled after the list in the description.
  void Loaded() override { ShowCurrentView(); }

  TLVSelectItemEvent OnSelectItem;
  TLVColumnClickEvent OnColumnClick;

  // For items and columns: keep the model in step.
  void ItemChanged(TListItem* item);
  void ColumnsChanged();
  void SelectRow(int row, bool selected);
  void RemoveRow(int row);
  void RemoveAllRows();
  void InsertRow(TListItem* item);
  // For the views: clicks anywhere in the list.
  void ViewClicked();
  void ViewDoubleClicked();

 protected:
  void ApplyColor() override;
  void ApplyFont() override;

 private:
  void SelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
  void RaiseSelectItems(const std::vector<int>& lost, const std::vector<int>& gained);
  void ShowCurrentView();
  QWidget* CurrentView() const;

  QWidget* frame_;
  QStandardItemModel* model_;
  QTableView* table_;
  QListView* list_;
  TListItems items_;
  TListColumns columns_;
  TViewStyle viewStyle_ = vsIcon;
  bool showColumnHeaders_ = true;
  TBorderStyle borderStyle_ = bsSingle;
  bool flatScrollBars_ = false;
  QStyle* flatStyle_ = nullptr;
  TImageList* largeImages_ = nullptr;
  TImageList* smallImages_ = nullptr;
  TImageList* stateImages_ = nullptr;
  bool quiet_ = false;
};

}  // namespace vcl
