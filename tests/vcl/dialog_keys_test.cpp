// Enter and Esc: the focused button, else the Default or Cancel button that
// can take the focus, before the focused control sees the key.
#include <gtest/gtest.h>

#include "tests/vcl/vcl_test_support.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/panel.h"
#include "vcl/testing/modal.h"
#include "vcl/testing/user_input.h"

namespace vcl {
namespace {

using testing::PressEnter;
using testing::PressEscape;

// Each test changes the focus, visibility or enabled state of these controls, sends keys through
// RunModal and reads the modal result to learn which button was pressed.
class DialogKeysTest : public VclTest {
 protected:
  void SetUp() override {
    VclTest::SetUp();
    form = NewForm(375, 158);
    // As in the message window: Cancel first, then OK, both answering Esc.
    cancel = AddButton("BitBtn2", mrCancel);
    cancel->SetCancel(true);
    ok = AddButton("BitBtn1", mrOk);
    ok->SetDefault(true);
    ok->SetCancel(true);
    edit = new TEdit(form);
    edit->SetParent(form);
    // Records the keys that reach the edit, so an empty list shows that the dialog took the key
    // first.
    edit->OnKeyPress = [this](TObject*, Char& key) { editKeys.push_back(key); };
  }
  TButton* AddButton(const QString& name, TModalResult result) {
    auto* button = new TBitBtn(form);
    button->SetName(name);
    button->SetParent(form);
    button->SetModalResult(result);
    return button;
  }
  // Shows the form modally, runs the action inside its loop, returns the result.
  int RunModal(const std::function<void()>& action) {
    // ShowModal blocks until the form has a modal result, so the action has to be queued before
    // that call.
    testing::ModalScript script;
    script.Then([&](TForm& f) {
      action();
      // Without a result the modal loop would not end. The value -1 differs from what the two
      // buttons return, so a test can tell the cases apart.
      if (f.ModalResult() == mrNone) f.SetModalResult(-1);  // nothing took the key
    });
    return form->ShowModal();
  }
  TForm* form = nullptr;
  TButton* ok = nullptr;
  TButton* cancel = nullptr;
  TEdit* edit = nullptr;
  std::vector<int> editKeys;
};

TEST_F(DialogKeysTest, EnterInAnEditPressesTheDefaultButtonAndTheEditSeesNothing) {
  EXPECT_EQ(RunModal([&] {
              edit->SetFocus();
              PressEnter(form);
            }),
            mrOk);
  EXPECT_TRUE(editKeys.empty());
}

TEST_F(DialogKeysTest, EscPressesTheFirstCancelButtonThatCanTakeTheFocus) {
  EXPECT_EQ(RunModal([&] { PressEscape(form); }), mrCancel);
  // Both buttons answer Esc, so hiding the first hands the key to OK when the same form runs
  // again.
  cancel->SetVisible(false);
  EXPECT_EQ(RunModal([&] { PressEscape(form); }), mrOk);
}

TEST_F(DialogKeysTest, EnterPressesTheFocusedButtonRatherThanTheDefault) {
  EXPECT_EQ(RunModal([&] {
              cancel->SetFocus();
              PressEnter(form);
            }),
            mrCancel);
}

TEST_F(DialogKeysTest, WithBothButtonsHiddenNeitherKeyDoesAnything) {
  ok->SetVisible(false);
  cancel->SetVisible(false);
  EXPECT_EQ(RunModal([&] {
              // Both keys go into one run: had either pressed a button, its result would replace
              // the -1.
              PressEnter(form);
              PressEscape(form);
            }),
            -1);
}

TEST_F(DialogKeysTest, ADefaultButtonOnAHiddenPageLeavesEnterToTheFocusedEdit) {
  auto* page = new TPanel(form);
  page->SetParent(form);
  ok->SetParent(page);
  cancel->SetCancel(false);
  // Only the panel is hidden and the button's own flag stays as it was, so the search has to
  // consider the parents too.
  page->SetVisible(false);
  EXPECT_EQ(RunModal([&] {
              edit->SetFocus();
              PressEnter(form);
            }),
            -1);
  // 13 is the carriage return character that Enter produces.
  EXPECT_EQ(editKeys, std::vector<int>{13});
}

TEST_F(DialogKeysTest, ADisabledDefaultButtonDoesNotTakeEnter) {
  ok->SetEnabled(false);
  EXPECT_EQ(RunModal([&] {
              edit->SetFocus();
              PressEnter(form);
            }),
            -1);
  EXPECT_EQ(editKeys, std::vector<int>{13});
}

TEST_F(DialogKeysTest, SetFocusOnAHiddenOrDisabledControlIsANoOp) {
  // The form is shown first so that a false result comes from the edit's own state and not from a
  // hidden form.
  form->Show();
  edit->SetVisible(false);
  EXPECT_FALSE(edit->SetFocus());
  edit->SetVisible(true);
  edit->SetEnabled(false);
  EXPECT_FALSE(edit->SetFocus());
  edit->SetEnabled(true);
  EXPECT_TRUE(edit->SetFocus());
}

}  // namespace
}  // namespace vcl
