// The busy state of the KQ642 window around a device operation: what it
// locks (with this window's tree and button glyphs), that changes meanwhile
// mark nothing, and that the modified state from before comes back.
#include <initializer_list>

#include "browser/browse_state.h"
#include "config/kq642/kq642_state.h"
#include "tests/config_kq642/kq642_window_fixture.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/forms/screen.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace kq642test {
namespace {

// Each test starts with an access point shown and unmodified, and calls the window's operation
// methods directly, without a real device request.
class BusyStateTest : public Kq642WindowTest {
 protected:
  void SetUp() override {
    Kq642WindowTest::SetUp();
    ShowDevice(1, AccessPointSettings());
    // The arrow differs from the default cursor, so ExpectFreed can tell a cursor that was put
    // back from one merely reset to crDefault.
    vcl::Screen->SetCursor(vcl::crArrow);
  }
  void TearDown() override {
    // The screen object outlives the window, so its cursor must not carry over into the next test.
    vcl::Screen->SetCursor(vcl::crDefault);
    Kq642WindowTest::TearDown();
  }
  // Checks the controls together with the two flags the handlers depend on, since either half
  // could be set without the other.
  void ExpectLocked() {
    for (vcl::TBitBtn* button : {window->bbnApply, window->bbnUndo, window->bbnDefault,
                                 window->btnSaveSettings, window->btnLoadSettings}) {
      EXPECT_FALSE(button->Enabled()) << button->Name().toStdString();
      EXPECT_FALSE(button->HasGlyph()) << button->Name().toStdString();
    }
    EXPECT_FALSE(window->tvwKQ642->Enabled());
    EXPECT_EQ(vcl::Screen->Cursor(), vcl::crHourGlass);
    EXPECT_EQ(config::kq642::SuppressChanges, 1);
    EXPECT_EQ(browser::OperationInProgress, 1);
  }
  // Apply and Undo are left out here because their state after an operation depends on whether the
  // window was modified before; each test checks them itself.
  void ExpectFreed() {
    for (vcl::TBitBtn* button :
         {window->bbnDefault, window->btnSaveSettings, window->btnLoadSettings}) {
      EXPECT_TRUE(button->Enabled()) << button->Name().toStdString();
      EXPECT_TRUE(button->HasGlyph()) << button->Name().toStdString();
    }
    EXPECT_TRUE(window->tvwKQ642->Enabled());
    EXPECT_EQ(vcl::Screen->Cursor(), vcl::crArrow);
    EXPECT_EQ(config::kq642::SuppressChanges, 0);
    EXPECT_EQ(browser::OperationInProgress, 0);
  }
};

TEST_F(BusyStateTest, ModifiedWindowIsLockedAndModifiedAgainAfterEitherEnd) {
  // The second round runs on the window the first one left, so a lock that was only partly undone
  // would also show there.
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
    // The remembered Apply state is used up when the operation ends, so it cannot mark the window
    // after a later one.
    EXPECT_EQ(window->ApplyWasEnabled, 0);
  }
}

TEST_F(BusyStateTest, UnmodifiedWindowStaysUnmodifiedAndChangesMeanwhileMarkNothing) {
  ASSERT_FALSE(Modified());
  const int country = window->cbxCountry->ItemIndex();
  window->StartOperation();
  ExpectLocked();
  window->edtApName->SetText(QStringLiteral("renamed"));
  window->cbxCountry->SetItemIndex(6);
  // Setting the index from code does not stand for a user's choice, so the handler is called by
  // hand.
  window->cbxCountryChange(window->cbxCountry);
  EXPECT_FALSE(Modified());
  EXPECT_EQ(window->cbxCountry->ItemIndex(), country) << "the list handler puts the country back";
  // No answer was queued, so an entry here would mean that a message window opened.
  EXPECT_TRUE(script.Seen().isEmpty()) << "no country question while busy";
  window->FinishOperation();
  ExpectFreed();
  EXPECT_FALSE(Modified());
  EXPECT_FALSE(window->bbnUndo->Enabled());
}

TEST_F(BusyStateTest, HeartbeatStopsAndStartsWithOrWithoutSkipMarker) {
  // The Tag starts at 0 so that the 4 seen below can only come from StartHeartbeat.
  window->HeartTimer->SetTag(0);
  window->StopHeartbeat();
  EXPECT_FALSE(window->HeartTimer->Enabled());
  window->StartHeartbeat(4);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Tag(), 4);
  window->StopHeartbeat();
  // Started without an argument, the timer must still carry the 4 from the earlier start, even
  // across the stop.
  window->StartHeartbeat();
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Tag(), 4) << "a start without marker keeps the Tag";
}

}  // namespace
}  // namespace kq642test
