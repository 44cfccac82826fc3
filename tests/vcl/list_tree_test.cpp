// Trees and list views: which selection events run for changes by the user
// and by the program, in which order, and what deleting does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include "tests/vcl/vcl_test_support.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/testing/user_input.h"

namespace vcl {
namespace {

// The tree has three top-level nodes, the first with one child and the second with two. Tests
// select or delete nodes and compare the log, which holds both kinds of event in the order they
// ran.
class TreeTest : public VclTest {
 protected:
  void SetUp() override {
    VclTest::SetUp();
    form = NewForm();
    tree = new TTreeView(form);
    tree->SetParent(form);
    info = tree->Items()->Add("Information");
    general = tree->Items()->AddChild(info, "General");
    config = tree->Items()->Add("Configuration");
    configGeneral = tree->Items()->AddChild(config, "General");
    encryption = tree->Items()->AddChild(config, "Encryption");
    logout = tree->Items()->Add("Logout");
    // The handlers are attached after the nodes are added, so building the tree leaves nothing in
    // the log.
    tree->OnChanging = [this](TObject*, TTreeNode* node, bool&) {
      log.push_back("changing " + node->Text().toStdString());
    };
    tree->OnChange = [this](TObject*, TTreeNode* node) {
      log.push_back("change " + node->Text().toStdString());
    };
  }
  TForm* form = nullptr;
  TTreeView* tree = nullptr;
  TTreeNode *info, *general, *config, *configGeneral, *encryption, *logout;
  std::vector<std::string> log;
};

TEST_F(TreeTest, WalkOrderLevelsAndIndexes) {
  std::vector<std::string> walk;
  // GetNext goes depth first: a node, then its children, then its next sibling, whether or not the
  // branches are expanded.
  for (TTreeNode* n = tree->Items()->GetFirstNode(); n != nullptr; n = n->GetNext()) {
    walk.push_back(n->Text().toStdString());
  }
  EXPECT_EQ(walk, (std::vector<std::string>{"Information", "General", "Configuration", "General",
                                            "Encryption", "Logout"}));
  // Level starts at 0 for top-level nodes. Index counts among siblings, so Logout, the third
  // top-level node, has 2, while Item counts through the whole walk and finds it at 5.
  EXPECT_EQ(encryption->Level(), 1);
  EXPECT_EQ(encryption->Index(), 1);
  EXPECT_EQ(encryption->Parent(), config);
  EXPECT_EQ(logout->Index(), 2);
  EXPECT_EQ(tree->Items()->Item(5), logout);
}

TEST_F(TreeTest, SelectingFromCodeRaisesChangingThenChangeInsideTheCall) {
  tree->SetSelected(encryption);
  EXPECT_EQ(log, (std::vector<std::string>{"changing Encryption", "change Encryption"}));
  EXPECT_EQ(tree->Selected(), encryption);
  log.clear();
  tree->SetSelected(encryption);  // selected already
  EXPECT_TRUE(log.empty());
}

TEST_F(TreeTest, UserSelectionRaisesBothEvents) {
  testing::UserSelectNode(tree, logout);
  EXPECT_EQ(log, (std::vector<std::string>{"changing Logout", "change Logout"}));
}

TEST_F(TreeTest, RefusedChangeKeepsTheOldNode) {
  tree->SetSelected(info);
  // Replaces the logging handler, so this test judges by the selected node alone, first for a
  // change from code and then for one by the user.
  tree->OnChanging = [](TObject*, TTreeNode*, bool& allow) { allow = false; };
  tree->SetSelected(logout);
  EXPECT_EQ(tree->Selected(), info);
  testing::UserSelectNode(tree, logout);
  EXPECT_EQ(tree->Selected(), info);
}

TEST_F(TreeTest, DeletingTheSelectedNodeMovesTheSelectionWithEvents) {
  tree->SetSelected(configGeneral);
  log.clear();
  // The node is gone after this call and its pointer must not be used again. The selection moves
  // to another node, which brings one changing and one change event.
  configGeneral->Delete();
  ASSERT_NE(tree->Selected(), nullptr);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(config->Count(), 1);
  log.clear();
  logout->Delete();  // not selected: nothing
  EXPECT_TRUE(log.empty());
}

TEST_F(TreeTest, AutoExpandOpensTheSelectedBranchAndClosesTheOthers) {
  tree->SetAutoExpand(true);
  tree->SetSelected(general);
  EXPECT_TRUE(info->Expanded());
  // Selecting a child expands its parent; moving to the other branch also collapses the one left
  // behind.
  tree->SetSelected(encryption);
  EXPECT_TRUE(config->Expanded());
  EXPECT_FALSE(info->Expanded());
}

// Three rows in report style, with a log that notes for each event the item's caption and whether
// it gained or lost the selection.
class ListViewTest : public VclTest {
 protected:
  void SetUp() override {
    VclTest::SetUp();
    form = NewForm();
    list = new TListView(form);
    list->SetParent(form);
    list->SetViewStyle(vsReport);
    for (const char* caption : {"ap-1", "ap-2", "ap-3"}) {
      TListItem* item = list->Items()->Add();
      item->SetCaption(caption);
      item->SubItems()->Add("00:11:22:33:44:55");
    }
    // Set after the rows are filled, so that the log starts empty.
    list->OnSelectItem = [this](TObject*, TListItem* item, bool selected) {
      log.push_back(item->Caption().toStdString() + (selected ? " on" : " off"));
    };
  }
  TForm* form = nullptr;
  TListView* list = nullptr;
  std::vector<std::string> log;
};

TEST_F(ListViewTest, SelectionChangeReportsTheLosingItemFirst) {
  list->Items()->Item(0)->SetSelected(true);
  list->Items()->Item(2)->SetSelected(true);
  // Only one row is selected at a time, so choosing the third row first takes the selection from
  // the first.
  EXPECT_EQ(log, (std::vector<std::string>{"ap-1 on", "ap-1 off", "ap-3 on"}));
  log.clear();
  testing::UserSelectRow(list, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"ap-3 off", "ap-2 on"}));
  EXPECT_EQ(list->Selected(), list->Items()->Item(1));
  EXPECT_EQ(list->SelCount(), 1);
  log.clear();
  // An index of -1 clears the selection: the old item reports its loss and no item reports a gain.
  list->SetItemIndex(-1);
  EXPECT_EQ(log, (std::vector<std::string>{"ap-2 off"}));
  EXPECT_EQ(list->Selected(), nullptr);
}

TEST_F(ListViewTest, DeletingTheSelectedRowOrClearingRaisesNoSelectEvents) {
  list->Items()->Item(1)->SetSelected(true);
  log.clear();
  list->Items()->Delete(1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(list->Items()->Count(), 2);
  // The rows after the deleted one move up, so "ap-3" goes from index 2 to 1.
  EXPECT_EQ(list->Items()->Item(1)->Caption(), "ap-3");
  // Selects a row again, so that Clear also has a selected item to remove.
  list->Items()->Item(0)->SetSelected(true);
  log.clear();
  list->Items()->Clear();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(list->SelCount(), 0);
}

TEST_F(ListViewTest, ColumnsKeepTheirWidthsAndSubItemsShowInThem) {
  TListColumn* name = list->Columns()->Add();
  name->SetCaption("Name");
  name->SetWidth(97);
  TListColumn* mac = list->Columns()->Add();
  mac->SetCaption("MAC");
  mac->SetWidth(120);
  EXPECT_EQ(list->Columns()->Count(), 2);
  EXPECT_EQ(list->Columns()->Items(1)->Width(), 120);
  // The caption fills the first column, so sub-item 0 belongs to the second one.
  EXPECT_EQ((*list->Items()->Item(0)->SubItems())[0], "00:11:22:33:44:55");
}

TEST_F(ListViewTest, EveryViewShowsWholeCaptions) {
  // Names of different lengths side by side: no caption may be cut short.
  list->Items()->Item(0)->SetCaption("Warehouse");
  list->SetBounds(0, 0, 390, 300);
  form->Show();
  // Fetched once and used for all three styles below, so they have to share this one list view.
  QListView* view = list->Widget()->findChild<QListView*>();
  ASSERT_NE(view, nullptr);
  for (TViewStyle style : {vsIcon, vsSmallIcon, vsList}) {
    list->SetViewStyle(style);
    // Lets pending layout work finish, so that visualRect below gives the rectangle for the new
    // style.
    QApplication::processEvents();
    const QModelIndex first = view->model()->index(0, 0);
    // Measured with the view's own font, so the check does not depend on which font the platform
    // supplies.
    const int textWidth = view->fontMetrics().horizontalAdvance("Warehouse");
    EXPECT_GT(view->visualRect(first).width(), textWidth) << "view style " << style;
  }
}

TEST_F(ListViewTest, ClicksOnEmptySpaceStillRaiseOnClickAndOnDblClick) {
  form->SetClientHeight(300);
  list->SetBounds(0, 0, 300, 300);
  form->Show();
  int clicks = 0;
  int doubles = 0;
  list->OnClick = [&](TObject*) { ++clicks; };
  list->OnDblClick = [&](TObject*) { ++doubles; };
  // Qt gives this object name to the viewport of a scroll area, the widget that receives the mouse
  // events over the rows and the space below them.
  auto* table = list->Widget()->findChild<QWidget*>("qt_scrollarea_viewport");
  ASSERT_NE(table, nullptr);
  QTest::mouseClick(table, Qt::LeftButton, Qt::NoModifier, QPoint(150, 250));
  QTest::mouseDClick(table, Qt::LeftButton, Qt::NoModifier, QPoint(150, 250));
  // At least one, since the test leaves open whether the double click counts as a click as well.
  // The double click itself has to arrive exactly once.
  EXPECT_GE(clicks, 1);
  EXPECT_EQ(doubles, 1);
}

TEST_F(ListViewTest, FlatScrollBarsStillScrollByTheirArrows) {
  // With the three rows from SetUp this makes 43, named up to "ap-43", far more than fit into a
  // height of 120, so the vertical bar has a range to scroll.
  for (int i = 0; i < 40; ++i) list->Items()->Add()->SetCaption(QString("ap-%1").arg(i + 4));
  list->SetBounds(0, 0, 200, 120);
  list->SetFlatScrollBars(true);
  form->Show();
  QApplication::processEvents();
  auto* view = list->Widget()->findChild<QTableView*>();
  ASSERT_NE(view, nullptr);
  QScrollBar* bar = view->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  // Style pointers are compared: both bars share one flat style, while the view itself keeps its
  // own.
  EXPECT_EQ(bar->style(), view->horizontalScrollBar()->style());
  EXPECT_NE(bar->style(), view->style());
  EXPECT_GT(bar->maximum(), 0);
  // Four pixels above the lower end is on the down arrow, and one click there moves by a single
  // step. The click near the top then takes the bar back to 0.
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, bar->height() - 4));
  EXPECT_EQ(bar->value(), bar->singleStep());
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(8, 4));
  EXPECT_EQ(bar->value(), 0);
  // Saves a picture for viewing only when the variable is set; the outcome of the test does not
  // depend on it.
  if (const char* folder = std::getenv("VELMORA_RENDER_DIR")) {
    form->Widget()->grab().save(QString(folder) + "/list-flat-scroll-bars.png");
  }
  // Turning the option off has to give the bar the view's style back.
  list->SetFlatScrollBars(false);
  EXPECT_EQ(bar->style(), view->style());
}

}  // namespace
}  // namespace vcl
