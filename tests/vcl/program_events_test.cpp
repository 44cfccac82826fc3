// Which handler runs when the program changes a control, and which when the
// user does: the gating of the configuration windows rests on these.
#include <gtest/gtest.h>

#include <QRadioButton>

#include "tests/vcl/vcl_test_support.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/radio_group.h"
#include "vcl/testing/user_input.h"

namespace vcl {
namespace {

using testing::UserClick;
using testing::UserSelect;
using testing::UserType;

class ProgramEventsTest : public VclTest {
 protected:
  // This override replaces the base version, which therefore has to be called before a form is
  // made.
  void SetUp() override {
    VclTest::SetUp();
    form = NewForm(400, 300);
    form->Show();
  }
  template <class T>
  T* Add() {
    // The form is owner and parent alike, so the control sits in a window that is already shown.
    auto* control = new T(form);
    control->SetParent(form);
    return control;
  }
  TForm* form = nullptr;
};

TEST_F(ProgramEventsTest, EditTextFromCodeRaisesOnChangeOnlyWhenItChanges) {
  auto* edit = Add<TEdit>();
  int changes = 0;
  QString seen;
  edit->OnChange = [&](TObject*) {
    ++changes;
    seen = edit->Text();
  };
  edit->SetText("KQ640");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(seen, "KQ640");  // synchronous: the handler saw the new text
  // Setting the same text again is no change and raises nothing, so handlers that write back an
  // equal text do not run again.
  edit->SetText("KQ640");
  EXPECT_EQ(changes, 1);
  UserType(edit, "x");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(edit->Text(), "KQ640x");
}

TEST_F(ProgramEventsTest, MaxLengthLimitsTypingButNotTextSetByTheProgram) {
  auto* edit = Add<TEdit>();
  edit->SetMaxLength(32);
  // 40 characters exceed the limit of 32. They are kept whole, and the typed "z" is dropped
  // because the text is already over the limit.
  const QString essid(40, 'e');  // a device may hold a longer ESSID
  edit->SetText(essid);
  EXPECT_EQ(edit->Text(), essid);
  UserType(edit, "z");
  EXPECT_EQ(edit->Text(), essid);

  auto* key = Add<TEdit>();
  key->SetText("0123456789");
  // Lowering the limit does not cut the ten characters already there; it counts from the next
  // typing, where "abcdefg" stops after five.
  key->SetMaxLength(5);  // set at run time over a longer text
  EXPECT_EQ(key->Text(), "0123456789");
  key->SetText("");
  UserType(key, "abcdefg");
  EXPECT_EQ(key->Text(), "abcde");

  auto* unlimited = Add<TEdit>();
  // Zero means no limit, so all 20 characters get in.
  unlimited->SetMaxLength(0);
  UserType(unlimited, "00:11:22:33:44:55:66");
  EXPECT_EQ(unlimited->Text(), "00:11:22:33:44:55:66");
}

TEST_F(ProgramEventsTest, UpperCaseEditTurnsTypedAndSetLettersIntoCapitals) {
  auto* mac = Add<TEdit>();
  mac->SetCharCase(ecUpperCase);
  UserType(mac, "00:0a:bc");
  EXPECT_EQ(mac->Text(), "00:0A:BC");
  mac->SetText("de:ad");
  EXPECT_EQ(mac->Text(), "DE:AD");
}

TEST_F(ProgramEventsTest, KeyPressHandlerSeesControlCharactersAndCanDiscardKeys) {
  auto* edit = Add<TEdit>();
  std::vector<int> keys;
  // The key comes by reference: setting it to 0 discards it, another value replaces it. Typing
  // "agb" thus leaves "Ab".
  edit->OnKeyPress = [&](TObject*, Char& key) {
    keys.push_back(key);
    if (key == 'g') key = 0;
    if (key == 'a') key = 'A';
  };
  UserType(edit, "agb");
  testing::UserKey(edit, Qt::Key_V, Qt::ControlModifier);
  testing::UserKey(edit, Qt::Key_Backspace);
  // Control keys arrive as character codes, Ctrl+V as 22 and Backspace as 8. The final "A" is "Ab"
  // without its last letter, so it also needs the paste to have added nothing.
  EXPECT_EQ(keys, (std::vector<int>{'a', 'g', 'b', 22, 8}));
  EXPECT_EQ(edit->Text(), "A");
}

TEST_F(ProgramEventsTest, CheckBoxRaisesOnClickOncePerChangeByCodeOrUser) {
  auto* box = Add<TCheckBox>();
  int clicks = 0;
  bool stateInHandler = false;
  box->OnClick = [&](TObject*) {
    ++clicks;
    stateInHandler = box->Checked();
  };
  box->SetChecked(true);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(stateInHandler);
  box->SetChecked(true);
  EXPECT_EQ(clicks, 1);
  // The box is checked at this point, so the user's click clears it, and that counts as one more
  // change.
  UserClick(box);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(box->Checked());
}

TEST_F(ProgramEventsTest, RadioGroupClicksOnChangeAndGoesBackToNoItem) {
  auto* group = Add<TRadioGroup>();
  group->SetBounds(10, 10, 200, 80);
  group->SetColumns(2);
  int clicks = 0;
  group->OnClick = [&](TObject*) { ++clicks; };
  group->Items()->Add("Enable");
  group->Items()->Add("Disable");
  // Adding items selects none of them, so the following SetItemIndex(1) is a real change.
  EXPECT_EQ(group->ItemIndex(), -1);
  group->SetItemIndex(1);
  EXPECT_EQ(clicks, 1);
  group->SetItemIndex(1);
  EXPECT_EQ(clicks, 1);
  group->SetItemIndex(-1);  // no item: no click
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(clicks, 1);
  // From no item to item 0 is a change again and clicks, unlike the step to -1 before it.
  group->SetItemIndex(0);
  EXPECT_EQ(clicks, 2);

  // Rebuilding the items (new language texts) loses the choice without a click.
  group->Items()->Clear();
  group->Items()->Add("On");
  group->Items()->Add("Off");
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ProgramEventsTest, RadioGroupUserClickOnTheCheckedButtonRaisesNothing) {
  auto* group = Add<TRadioGroup>();
  group->SetBounds(10, 10, 200, 80);
  group->Items()->Add("Open");
  group->Items()->Add("Allow");
  // The choice is made before OnClick is bound, so the counter starts from the user's first click.
  group->SetItemIndex(0);
  int clicks = 0;
  group->OnClick = [&](TObject*) { ++clicks; };
  // Clicks the Qt buttons themselves, as a user would. The size is asserted first because
  // buttons[1] is used below.
  auto buttons = group->Widget()->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 2);
  buttons[1]->click();
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
  // The button is already checked, so the index stays at 1 and no second click is raised.
  buttons[1]->click();
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ProgramEventsTest, ComboIndexFromCodeRaisesNothingAndAddingSelectsNothing) {
  auto* combo = Add<TComboBox>();
  int changes = 0;
  int selects = 0;
  combo->OnChange = [&](TObject*) { ++changes; };
  combo->OnSelect = [&](TObject*) { ++selects; };
  combo->Items()->Add("1");  // Qt alone would select this first item
  combo->Items()->Add("2");
  EXPECT_EQ(combo->ItemIndex(), -1);
  // Unlike a radio group, a combo box stays silent when code moves its index.
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->ItemIndex(), 1);
  combo->SetItemIndex(3);  // no such item: none selected
  EXPECT_EQ(combo->ItemIndex(), -1);
  combo->Items()->Clear();
  // Neither counter ever goes down, so a sum of 0 means that both handlers stayed quiet through
  // adding, selecting and clearing.
  EXPECT_EQ(changes + selects, 0);
}

TEST_F(ProgramEventsTest, ComboUserPickRaisesOnSelectOrElseOnChangeEvenForTheSameItem) {
  auto* country = Add<TComboBox>();
  country->Items()->Add("USA");
  country->Items()->Add("ETSI");
  int selects = 0;
  int changes = 0;
  country->OnSelect = [&](TObject*) { ++selects; };
  country->OnChange = [&](TObject*) { ++changes; };
  UserSelect(country, 1);
  // Picking the item that is already selected still counts as a pick, hence two selects. With both
  // handlers bound, OnSelect takes the place of OnChange.
  UserSelect(country, 1);
  EXPECT_EQ(selects, 2);
  EXPECT_EQ(changes, 0);

  auto* preamble = Add<TComboBox>();
  preamble->Items()->Add("Long");
  int preambleChanges = 0;
  // Without OnSelect the same kind of pick falls back to OnChange.
  preamble->OnChange = [&](TObject*) { ++preambleChanges; };
  UserSelect(preamble, 0);
  EXPECT_EQ(preambleChanges, 1);
}

}  // namespace
}  // namespace vcl
