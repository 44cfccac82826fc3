// The busy state around a device operation, in both windows: what it locks,
// that the user's changes meanwhile mark nothing, and that the modified
// state from before the operation comes back, whichever way it ends.
#include <initializer_list>

#include "browser/browse_state.h"
#include "config/shared/window_unit_state.h"
#include "tests/config_windows/both_windows.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/forms/screen.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace configtest {
namespace {

// Shows an access point before each test and gives two matching checks, one for the locked state
// and one for the state after it. Tests call ExpectLocked between StartOperation and either
// ending, then ExpectFreed.
template <class Window>
class BusyStateTest : public Window {
 protected:
  void SetUp() override {
    Window::SetUp();
    this->ShowAccessPoint();
    // The arrow differs from the default cursor, so ExpectFreed can tell whether the earlier
    // cursor was put back or merely reset to the default.
    vcl::Screen->SetCursor(vcl::crArrow);
  }
  void TearDown() override {
    // The screen object is shared by the whole program, so the cursor must not stay changed for
    // the tests that follow.
    vcl::Screen->SetCursor(vcl::crDefault);
    Window::TearDown();
  }
  uint8_t SuppressChanges() const { return this->window->UnitState().SuppressChanges; }
  void ExpectLocked() {
    auto* const window = this->window;
    // These buttons lose their glyph as well as being disabled, so both properties are checked,
    // here and again when the window is freed.
    for (vcl::TBitBtn* button : {window->bbnApply, window->bbnUndo, window->bbnDefault,
                                 window->btnSaveSettings, window->btnLoadSettings}) {
      EXPECT_FALSE(button->Enabled()) << button->Name().toStdString();
      EXPECT_FALSE(button->HasGlyph()) << button->Name().toStdString();
    }
    EXPECT_FALSE(window->PageTree()->Enabled());
    EXPECT_EQ(vcl::Screen->Cursor(), vcl::crHourGlass);
    EXPECT_EQ(SuppressChanges(), 1);
    EXPECT_EQ(browser::OperationInProgress, 1);
  }
  void ExpectFreed() {
    auto* const window = this->window;
    // Apply and Undo are left out on purpose: whether they come back enabled depends on whether
    // the window was modified before the operation, which each test checks for itself.
    for (vcl::TBitBtn* button :
         {window->bbnDefault, window->btnSaveSettings, window->btnLoadSettings}) {
      EXPECT_TRUE(button->Enabled()) << button->Name().toStdString();
      EXPECT_TRUE(button->HasGlyph()) << button->Name().toStdString();
    }
    EXPECT_TRUE(window->PageTree()->Enabled());
    EXPECT_EQ(vcl::Screen->Cursor(), vcl::crArrow);
    EXPECT_EQ(SuppressChanges(), 0);
    EXPECT_EQ(browser::OperationInProgress, 0);
  }
};

TYPED_TEST_SUITE(BusyStateTest, BothWindows, WindowName);

TYPED_TEST(BusyStateTest, ModifiedWindowIsLockedAndModifiedAgainAfterEitherEnd) {
  auto* const window = this->window;
  for (const bool failed : {false, true}) {
    // Typing marks the window before each round. The second round runs on the same window, so it
    // also shows that an operation can start again after an earlier one has finished.
    vcl::testing::UserType(window->edtApName, QStringLiteral("-2"));
    ASSERT_TRUE(this->Modified());
    window->StartOperation();
    this->ExpectLocked();
    if (failed) {
      window->FailOperation();
    } else {
      window->FinishOperation();
    }
    this->ExpectFreed();
    EXPECT_TRUE(this->Modified()) << "failed " << failed;
    EXPECT_TRUE(window->bbnApply->HasGlyph());
    EXPECT_TRUE(window->bbnUndo->Enabled());
    EXPECT_TRUE(window->bbnUndo->HasGlyph());
    // The window remembers in ApplyWasEnabled that it was modified when the operation began. The
    // field has to be back at 0 afterwards, or a later operation could start from a stale value.
    EXPECT_EQ(window->ApplyWasEnabled, 0);
  }
}

TYPED_TEST(BusyStateTest, UnmodifiedWindowStaysUnmodifiedAndChangesMeanwhileMarkNothing) {
  auto* const window = this->window;
  ASSERT_FALSE(this->Modified());
  // The country is noted before the operation starts, because the handler called below is expected
  // to restore this very item.
  const int country = window->cbxCountry->ItemIndex();
  window->StartOperation();
  this->ExpectLocked();
  window->edtApName->SetText(QStringLiteral("renamed"));
  window->edtRTS->SetText(QStringLiteral("100"));
  window->cbxCountry->SetItemIndex(6);
  // The change handler is called directly, as after a user's choice. While changes are suppressed
  // it must put the old item back without asking, so an empty script log is part of the expected
  // result.
  window->cbxCountryChange(window->cbxCountry);
  EXPECT_FALSE(this->Modified());
  EXPECT_EQ(window->cbxCountry->ItemIndex(), country) << "the list handler puts the country back";
  EXPECT_TRUE(this->script.Seen().isEmpty()) << "no country question while busy";
  window->FinishOperation();
  this->ExpectFreed();
  EXPECT_FALSE(this->Modified()) << "the window was not modified before the operation";
  EXPECT_FALSE(window->bbnUndo->Enabled());
}

TYPED_TEST(BusyStateTest, HeartbeatStopsAndStartsWithOrWithoutSkipMarker) {
  auto* const window = this->window;
  ASSERT_TRUE(window->HeartTimer->Enabled()) << "the window's showing starts it";
  // The Tag starts at 0, so the 3 found later can only come from the start with a marker. The last
  // start passes none and has to find that 3 still in place.
  window->HeartTimer->SetTag(0);
  window->StopHeartbeat();
  EXPECT_FALSE(window->HeartTimer->Enabled());
  window->StartHeartbeat(3);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Tag(), 3);
  window->StopHeartbeat();
  window->StartHeartbeat();
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Tag(), 3) << "a start without marker keeps the Tag";
}

}  // namespace
}  // namespace configtest
