// Factory defaults without a device: the question, and a login that fails
// keeps the window open with its edits.
#include "browser/browse_state.h"
#include "browser/device_login.h"
#include "shell/message_form.h"
#include "shell/message_table.h"
#include "tests/config/kq640_window_fixture.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace kq640test {
namespace {

class FactoryDefaultsTest : public Kq640WindowTest {
 protected:
  // The typed "-2" leaves one unsaved edit, Office-AP-2, that a failed login must not lose.
  // NoAnswerCount and the timer's Tag are set to 0 last, so a value found there later comes from
  // the click on the default button.
  void SetUp() override {
    Kq640WindowTest::SetUp();
    browser::NoAnswerCount = 0;
    ShowDevice("KQ640+", AccessPointSettings());
    vcl::testing::UserType(window->edtApName, "-2");
    window->HeartTimer->SetTag(0);
  }
  // Queues one reply to the next form shown. The caption is read while that form is up, so the
  // size of texts also tells how many questions were asked.
  void ThenAnswer(int modalResult) {
    script.Then([this, modalResult](vcl::TForm& form) {
      texts << shell::MessageForm->Label1->Caption();
      form.SetModalResult(modalResult);
    });
  }
  QStringList texts;
};

TEST_F(FactoryDefaultsTest, CancelledQuestionDoesNothing) {
  ThenAnswer(shell::kMessageCancel);
  vcl::testing::UserClick(window->bbnDefault);
  ASSERT_EQ(texts.size(), 1);
  EXPECT_EQ(texts[0], Text("MSG_DEFAULT") + "\n" + Text("MSG_ASURE"));
  // Cancel has to return before the login and before the heartbeat timer is touched, so both
  // numbers are still 0.
  EXPECT_EQ(browser::NoAnswerCount, 0) << "no login was tried";
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Tag(), 0);
}

// No device answers here, so an accepted question leads to one failed login. The handler must then
// undo what it disabled for the operation: buttons, tree, timer and the OperationInProgress flag.
TEST_F(FactoryDefaultsTest, FailedLoginKeepsTheWindowAndItsEdits) {
  ThenAnswer(shell::kMessageOk);
  vcl::testing::UserClick(window->bbnDefault);
  EXPECT_EQ(browser::NoAnswerCount, 1) << "the login was tried";
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->SessionOpen, 1);
  EXPECT_EQ(window->edtApName->Text(), "Office-AP-2");
  EXPECT_TRUE(window->bbnApply->Enabled());
  EXPECT_TRUE(window->bbnDefault->Enabled());
  EXPECT_TRUE(window->tvwKQ640Plus->Enabled());
  EXPECT_EQ(browser::OperationInProgress, 0);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Tag(), 4);
  EXPECT_TRUE(window->bbnGo->Enabled());
}

}  // namespace
}  // namespace kq640test
