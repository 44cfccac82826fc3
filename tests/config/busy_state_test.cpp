// The busy state around a device operation: what it locks, that the user's
// changes meanwhile mark nothing, and that the modified state from before
// the operation comes back, whichever way the operation ends.
#include <initializer_list>

#include "browser/browse_state.h"
#include "config/kq640/kq640_state.h"
#include "tests/config/kq640_window_fixture.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/forms/screen.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace kq640test {
namespace {

class BusyStateTest : public Kq640WindowTest {
 protected:
  void SetUp() override {
    Kq640WindowTest::SetUp();
    ShowDevice("KQ640+", AccessPointSettings());
    // An arrow instead of the default cursor lets ExpectFreed tell a cursor that was put back from
    // one merely reset to the default.
    vcl::Screen->SetCursor(vcl::crArrow);
  }
  void TearDown() override {
    // The screen object is shared by the tests of the process, so its cursor must not carry over
    // to the next one.
    vcl::Screen->SetCursor(vcl::crDefault);
    Kq640WindowTest::TearDown();
  }
  // The enabled Apply button is the window's modified state; there is no separate flag to ask.
  bool Modified() const { return window->bbnApply->Enabled(); }
  // A locked button loses its picture as well as its enabled state. The two counters must stand at
  // exactly 1, for one operation begun.
  void ExpectLocked() {
    for (vcl::TBitBtn* button : {window->bbnApply, window->bbnUndo, window->bbnDefault,
                                 window->btnSaveSettings, window->btnLoadSettings}) {
      EXPECT_FALSE(button->Enabled()) << button->Name().toStdString();
      EXPECT_FALSE(button->HasGlyph()) << button->Name().toStdString();
    }
    EXPECT_FALSE(window->tvwKQ640Plus->Enabled());
    EXPECT_EQ(vcl::Screen->Cursor(), vcl::crHourGlass);
    EXPECT_EQ(config::kq640::SuppressChanges, 1);
    EXPECT_EQ(browser::OperationInProgress, 1);
  }
  // Apply and Undo are left out because their state afterwards depends on whether the window was
  // modified before the operation.
  void ExpectFreed() {
    for (vcl::TBitBtn* button :
         {window->bbnDefault, window->btnSaveSettings, window->btnLoadSettings}) {
      EXPECT_TRUE(button->Enabled()) << button->Name().toStdString();
      EXPECT_TRUE(button->HasGlyph()) << button->Name().toStdString();
    }
    EXPECT_TRUE(window->tvwKQ640Plus->Enabled());
    EXPECT_EQ(vcl::Screen->Cursor(), vcl::crArrow);
    EXPECT_EQ(config::kq640::SuppressChanges, 0);
    EXPECT_EQ(browser::OperationInProgress, 0);
  }
};

TEST_F(BusyStateTest, ModifiedWindowIsLockedAndModifiedAgainAfterEitherEnd) {
  // Success and failure run on the same window one after the other, so the second round also shows
  // that the first left nothing behind.
  for (const bool failed : {false, true}) {
    vcl::testing::UserType(window->edtApName, QStringLiteral("-2"));
    ASSERT_TRUE(Modified());
    window->StartOperation();
    ExpectLocked();
    if (failed) {
      window->FailOperation();
    } else {
      window->FinishOperation();
    }
    ExpectFreed();
    EXPECT_TRUE(Modified()) << "failed " << failed;
    EXPECT_TRUE(window->bbnApply->HasGlyph());
    EXPECT_TRUE(window->bbnUndo->Enabled());
    EXPECT_TRUE(window->bbnUndo->HasGlyph());
    // The remembered state is used up by the end of the operation; left at 1, it could mark an
    // unmodified window after the next one.
    EXPECT_EQ(window->ApplyWasEnabled, 0);
  }
}

// The counterpart to the test above: an end that simply enabled Apply and Undo would pass there
// and fail here.
TEST_F(BusyStateTest, UnmodifiedWindowStaysUnmodified) {
  ASSERT_FALSE(Modified());
  window->StartOperation();
  ExpectLocked();
  window->FinishOperation();
  ExpectFreed();
  EXPECT_FALSE(Modified());
  EXPECT_FALSE(window->bbnUndo->Enabled());
}

TEST_F(BusyStateTest, ChangesDuringTheOperationMarkNothing) {
  // Read before the operation, as the value the list handler has to return to.
  const int country = window->cbxCountry->ItemIndex();
  window->StartOperation();
  window->edtApName->SetText(QStringLiteral("renamed"));
  window->edtRTS->SetText(QStringLiteral("100"));
  window->cbxCountry->SetItemIndex(6);
  // The handler is called by hand after the index is set, so that its answer to a change while
  // busy is tested directly.
  window->cbxCountryChange(window->cbxCountry);
  EXPECT_FALSE(Modified());
  EXPECT_EQ(window->cbxCountry->ItemIndex(), country) << "the list handler puts the country back";
  EXPECT_TRUE(script.Seen().isEmpty()) << "no country question while busy";
  window->FinishOperation();
  EXPECT_FALSE(Modified()) << "the window was not modified before the operation";
}

TEST_F(BusyStateTest, HeartbeatStopsAndStartsWithOrWithoutSkipMarker) {
  ASSERT_TRUE(window->HeartTimer->Enabled()) << "the window's showing starts it";
  // Cleared first, so the 3 found later can only have come from StartHeartbeat(3).
  window->HeartTimer->SetTag(0);
  window->StopHeartbeat();
  EXPECT_FALSE(window->HeartTimer->Enabled());
  window->StartHeartbeat(3);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Tag(), 3);
  // The second start passes no marker and must find the 3 of the first one still in the Tag.
  window->StopHeartbeat();
  window->StartHeartbeat();
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Tag(), 3) << "a start without marker keeps the Tag";
}

}  // namespace
}  // namespace kq640test
