// The login dialog as its creator uses it: made, set up, shown modally, freed. OK, Enter in the
// field, Cancel, Esc and the close box; the 32-character limit; what CurrentPassword keeps.
#include "shell/password_dialog.h"

#include <gtest/gtest.h>

#include "tests/shell/windows/window_test_support.h"
#include "vcl/testing/modal.h"
#include "vcl/testing/user_input.h"

namespace shell {
namespace {

using vcl::testing::ModalScript;
using vcl::testing::PressEnter;
using vcl::testing::PressEscape;
using vcl::testing::UserClick;
using vcl::testing::UserType;

// Tests act through Ask, which returns the dialog's result and leaves two observations behind: the
// result as it stood right after creation, and whether the field had the focus once the dialog was
// open.
class PasswordDialogTest : public testing::ShellWindowTest {
 protected:
  // The start value -1 is neither confirmed (1) nor refused (0), so a 0 read after creation must
  // have been set by creating the dialog.
  void SetUp() override {
    CurrentPassword.clear();
    PasswordDialogResult = -1;
  }
  void TearDown() override {
    CurrentPassword.clear();
    ShellWindowTest::TearDown();
  }

  // The creator's steps; the answer acts inside the open dialog.
  int Ask(const std::function<void(TPassword&)>& answer) {
    TPassword* dialog = vcl::CreateForm<TPassword>(vcl::Application);
    // Read before ShowModal, since the answer given there can change it.
    resultAtCreation = PasswordDialogResult;
    dialog->SetCaption(Text("PWD_CAPTION"));
    dialog->Label2->SetCaption(Text("PWD_PWDSTR2") + "Office AP");
    // The step is queued first because ShowModal returns only once the dialog has closed. It runs
    // inside that call, so its references to Ask's locals are still valid.
    script.Then([&, dialog](vcl::TForm&) {
      editFocused = dialog->Edit1->Focused();
      answer(*dialog);
    });
    dialog->ShowModal();
    vcl::Free(dialog);
    vcl::Application->ProcessMessages();
    // The dialog is already freed here; the result is a global that outlives it.
    return PasswordDialogResult;
  }

  ModalScript script;
  int resultAtCreation = -1;
  bool editFocused = false;
};

TEST_F(PasswordDialogTest, OkStoresTheTypedPassword) {
  EXPECT_EQ(Ask([](TPassword& d) {
              UserType(d.Edit1, "s3cret");
              UserClick(d.BitBtn1);
            }),
            1);
  EXPECT_EQ(CurrentPassword, "s3cret");
  EXPECT_EQ(resultAtCreation, 0);
  EXPECT_TRUE(editFocused);
  EXPECT_TRUE(vcl::AllForms().empty());  // freed once, by its creator
}

// No button is clicked: the key alone must give 1 and store the field's text.
TEST_F(PasswordDialogTest, EnterInTheFieldActsAsOk) {
  EXPECT_EQ(Ask([](TPassword& d) {
              UserType(d.Edit1, "typed");
              PressEnter(&d);
            }),
            1);
  EXPECT_EQ(CurrentPassword, "typed");
}

// An empty answer still counts as an answer: the result is 1 and "earlier" is replaced by an empty
// string, whereas a refusal would keep it.
TEST_F(PasswordDialogTest, OkWithAnEmptyFieldConfirmsAnEmptyPassword) {
  CurrentPassword = "earlier";
  EXPECT_EQ(Ask([](TPassword& d) { UserClick(d.BitBtn1); }), 1);
  EXPECT_EQ(CurrentPassword, "");
}

struct RefusalCase {
  const char* name;
  std::function<void(TPassword&)> answer;
  // GoogleTest finds PrintTo by argument type and prints the case's name instead of the raw bytes
  // of the struct.
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class PasswordRefusalTest : public PasswordDialogTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

// The first dialog leaves result 1 and password "first". The second must bring the result back to
// 0 and must not store "second", although that text was already in the field when it was refused.
TEST_P(PasswordRefusalTest, KeepsTheEarlierPasswordAndGivesZero) {
  ASSERT_EQ(Ask([](TPassword& d) {
              UserType(d.Edit1, "first");
              UserClick(d.BitBtn1);
            }),
            1);
  EXPECT_EQ(Ask([&](TPassword& d) {
              UserType(d.Edit1, "second");
              GetParam().answer(d);
            }),
            0);
  EXPECT_EQ(CurrentPassword, "first");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PasswordRefusalTest,
    ::testing::Values(RefusalCase{"Cancel", [](TPassword& d) { UserClick(d.BitBtn2); }},
                      RefusalCase{"Esc", [](TPassword& d) { PressEscape(&d); }},
                      RefusalCase{"CloseBox", [](TPassword& d) { d.Widget()->close(); }}));

TEST_F(PasswordDialogTest, TheFieldTakesAtMost32Characters) {
  const std::string full(32, 'k');
  Ask([&](TPassword& d) {
    // 32 + 8 = 40 characters are typed; the last 8 must be dropped, which leaves exactly the 32 in
    // full.
    UserType(d.Edit1, QString::fromStdString(full) + "overflow");
    UserClick(d.BitBtn1);
  });
  EXPECT_EQ(CurrentPassword, full);
}

TEST_F(PasswordDialogTest, NonAsciiPasswordIsKeptAsUtf8) {
  Ask([](TPassword& d) {
    d.Edit1->SetText(QStringLiteral("pässwörd"));  // typed through an input method
    UserClick(d.BitBtn1);
  });
  // Eight characters become ten bytes, as each umlaut takes two. The hex escapes end at s and r,
  // which are not hex digits.
  EXPECT_EQ(CurrentPassword, "p\xC3\xA4ssw\xC3\xB6rd");
}

TEST_F(PasswordDialogTest, FieldShowsStarsAndTheTextsComeFromTheLanguageFile) {
  // The dialog is inspected without being shown, and the fixture's TearDown frees it.
  TPassword* d = vcl::CreateForm<TPassword>(vcl::Application);
  EXPECT_EQ(d->Edit1->PasswordChar(), '*');
  EXPECT_EQ(d->Edit1->MaxLength(), 32);
  EXPECT_EQ(d->Edit1->Text(), "");
  EXPECT_EQ(d->Edit1->Width(), 222);  // 3/5 of the group box
  EXPECT_EQ(d->Label1->Left(), d->Label3->Left());
  EXPECT_EQ(d->GroupBox1->Caption(), Text("PWD_AUTH"));
  EXPECT_EQ(d->Label3->Caption(), Text("PWD_PWDSTR1"));
  EXPECT_EQ(d->Label1->Caption(), Text("PWD_ENTERPSD"));
  EXPECT_EQ(d->BitBtn1->Caption(), Text("BTN_OK"));
  EXPECT_EQ(d->BitBtn2->Caption(), Text("BTN_CANCEL"));
  EXPECT_FALSE(d->Image1->Picture()->Empty());
  EXPECT_EQ(d->ClientWidth(), 397);
  EXPECT_EQ(d->ClientHeight(), 188);
  // The password field sits right of its label, inside the group box.
  EXPECT_LT(d->Label1->Left() + d->Label1->Width(), d->Edit1->Left());
  // Left counts from the parent's edge, so the right edge is compared with the group box's width
  // alone.
  EXPECT_LE(d->Edit1->Left() + d->Edit1->Width(), d->GroupBox1->Width());
}

}  // namespace
}  // namespace shell
