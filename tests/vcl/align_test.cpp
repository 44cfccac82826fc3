// The align engine: order of the aligned children, synchronous realignment,
// and the parts of a control's size that alignment overrules.
#include "vcl/core/align.h"

#include <gtest/gtest.h>

#include "tests/vcl/vcl_test_support.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"

namespace vcl {
namespace {

// The size across each edge-aligned slot is given as 0 and filled in by the alignment. Results
// come back at the index of their entry, not in placing order: the client slot stands first in the
// list and is still placed last.
TEST(ArrangeAligned, StacksTopBottomLeftThenClientGetsTheRest) {
  const QRect area(0, 0, 400, 300);
  const std::vector<AlignSlot> entries = {
      {alClient, QRect(5, 5, 10, 10)},  {alTop, QRect(0, 50, 0, 30)},
      {alTop, QRect(0, 10, 0, 20)},     {alBottom, QRect(0, 290, 0, 24)},
      {alBottom, QRect(0, 200, 0, 57)}, {alLeft, QRect(0, 0, 153, 0)},
      {alLeft, QRect(153, 0, 1, 0)},    {alNone, QRect(7, 8, 9, 10)},
  };
  const std::vector<QRect> placed = ArrangeAligned(area, entries);
  // Top-aligned by their Top: the one at 10 first.
  EXPECT_EQ(placed[2], QRect(0, 0, 400, 20));
  EXPECT_EQ(placed[1], QRect(0, 20, 400, 30));
  // Bottom-aligned: the lowest first, at the very bottom.
  EXPECT_EQ(placed[3], QRect(0, 276, 400, 24));
  EXPECT_EQ(placed[4], QRect(0, 219, 400, 57));
  // Left-aligned by their Left: tree pane, then the splitter beside it.
  EXPECT_EQ(placed[5], QRect(0, 50, 153, 169));
  EXPECT_EQ(placed[6], QRect(153, 50, 1, 169));
  // The client gets what is left: 400 - 153 - 1 = 246 wide and 300 - 20 - 30 - 24 - 57 = 169 high.
  EXPECT_EQ(placed[0], QRect(154, 50, 246, 169));
  EXPECT_EQ(placed[7], QRect(7, 8, 9, 10));
}

TEST(ArrangeAligned, HiddenSlotsTakeNoRoom) {
  const std::vector<AlignSlot> entries = {{alTop, QRect(0, 0, 0, 40), false}, {alClient, QRect()}};
  const std::vector<QRect> placed = ArrangeAligned(QRect(0, 0, 100, 100), entries);
  // The hidden slot keeps the rectangle it came with, and its 40 pixels go to the client.
  EXPECT_EQ(placed[0], QRect(0, 0, 0, 40));
  EXPECT_EQ(placed[1], QRect(0, 0, 100, 100));
}

class AlignTest : public VclTest {};

TEST_F(AlignTest, ChangesRealignAtOnceSoHandlersReadNewSizes) {
  TForm* form = NewForm(400, 300);
  auto* top = new TPanel(form);
  top->SetParent(form);
  top->SetHeight(57);
  top->SetAlign(alTop);
  auto* rest = new TPanel(form);
  rest->SetParent(form);
  rest->SetAlign(alClient);
  // The top panel takes 57 of 300, which leaves 243.
  EXPECT_EQ(rest->BoundsRect(), QRect(0, 57, 400, 243));

  top->SetVisible(false);  // no message processing in between
  EXPECT_EQ(rest->BoundsRect(), QRect(0, 0, 400, 300));
  top->SetVisible(true);
  top->SetHeight(100);
  EXPECT_EQ(rest->Top(), 100);

  form->SetClientWidth(500);
  EXPECT_EQ(top->Width(), 500);
  EXPECT_EQ(rest->Width(), 500);
}

TEST_F(AlignTest, AnAlignedControlsSizeAlongItsAxisIsOverruled) {
  TForm* form = NewForm(375, 200);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetBounds(16, 2, 345, 76);
  // Without its bevel the panel has no inset, so the label gets the full 345.
  panel->SetBevelOuter(bvNone);
  auto* label = new TLabel(form);
  label->SetParent(panel);
  label->SetAutoSize(false);
  label->SetAlign(alClient);
  EXPECT_EQ(label->Width(), 345);

  label->SetClientWidth(320);  // the message window narrows a long text this way
  EXPECT_EQ(label->Width(), 345);
}

TEST_F(AlignTest, SwitchingAlignOffKeepsTheBoundsThenTheProgramMovesIt) {
  TForm* form = NewForm(400, 300);
  auto* page = new TPanel(form);
  page->SetParent(form);
  page->SetAlign(alClient);
  page->SetAlign(alNone);
  // With alNone a height of 500 is accepted although the form has only 300, and the later change
  // to 350 leaves it alone.
  page->SetBounds(0, 0, form->ClientWidth(), 500);
  EXPECT_EQ(page->BoundsRect(), QRect(0, 0, 400, 500));
  form->SetClientHeight(350);
  EXPECT_EQ(page->Height(), 500);
}

TEST_F(AlignTest, BorderWidthAndBevelsInsetTheAlignedArea) {
  TForm* form = NewForm(400, 300);
  form->SetBorderWidth(2);
  // The border counts on both sides: 400 - 2 * 2 = 396, and likewise 296 in height. Child
  // coordinates start inside it, hence the origin 0, 0 below.
  EXPECT_EQ(form->ClientWidth(), 396);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  panel->SetAlign(alClient);
  EXPECT_EQ(panel->BoundsRect(), QRect(0, 0, 396, 296));
  panel->SetBevelInner(bvRaised);  // outer raised by default: 2 pixels of bevel
  auto* inner = new TPanel(form);
  inner->SetParent(panel);
  inner->SetAlign(alClient);
  // The bevels also count on both sides: 396 - 4 = 392 and 296 - 4 = 292.
  EXPECT_EQ(inner->BoundsRect(), QRect(2, 2, 392, 292));
}

TEST_F(AlignTest, AutoSizePanelFitsItsChildren) {
  TForm* form = NewForm(400, 300);
  auto* title = new TPanel(form);
  title->SetParent(form);
  title->SetBevelOuter(bvNone);
  title->SetAlign(alTop);
  title->SetAutoSize(true);
  auto* caption = new TLabel(form);
  caption->SetParent(title);
  caption->SetAutoSize(false);
  caption->SetBounds(10, 4, 250, 30);
  // The height is the caption's lower edge, 4 + 30 = 34. The width stays at the form's 400,
  // because alTop overrules the 10 + 250 that the caption would need.
  EXPECT_EQ(title->Height(), 34);
  EXPECT_EQ(title->Width(), 400);
  auto* below = new TPanel(form);
  below->SetParent(form);
  below->SetAlign(alClient);
  EXPECT_EQ(below->Top(), 34);
  caption->SetHeight(40);
  // The new height passes through two levels at once: the title grows to 4 + 40 = 44, then the
  // form moves the client panel.
  EXPECT_EQ(below->Top(), 44);
}

}  // namespace
}  // namespace vcl
