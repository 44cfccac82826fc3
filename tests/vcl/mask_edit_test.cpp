// Masked address fields: the stored mask's digit codes, the text with its
// literal dots and a blank in every empty position.
#include <gtest/gtest.h>

#include "tests/vcl/vcl_test_support.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/edit_mask.h"
#include "vcl/testing/user_input.h"

namespace vcl {
namespace {

constexpr const char* kAddressMask = "999.999.999.999;1; ";

TEST(EditMask, StoredDigitCodesAreSwappedForQt) {
  const EditMask mask = ParseEditMask(kAddressMask);
  // '9' is an optional digit in the stored mask: Qt's '0'.
  EXPECT_EQ(mask.qtMask, "000.000.000.000; ");
  EXPECT_TRUE(mask.saveLiterals);
  EXPECT_EQ(mask.blank, QChar(' '));
  EXPECT_EQ(ParseEditMask("00:00;0;_").qtMask, "99:99;_");
  EXPECT_EQ(ParseEditMask("LL-aa;1;_").qtMask, "AA-nn;_");
}

TEST(EditMask, TextWithoutLiteralsKeepsOnlyTheInputPositions) {
  const EditMask mask = ParseEditMask("99-99;0;_");
  EXPECT_EQ(MaskedText(mask, "12-3_"), "123_");
  EXPECT_EQ(MaskedText(ParseEditMask(kAddressMask), "1  .2  .3  .4  "), "1  .2  .3  .4  ");
}

class MaskEditTest : public VclTest {
 protected:
  TMaskEdit* NewAddressField() {
    form = NewForm();
    form->Show();
    auto* field = new TMaskEdit(form);
    field->SetParent(form);
    field->SetEditMask(kAddressMask);
    field->SetMaxLength(15);
    return field;
  }
  TForm* form = nullptr;
};

TEST_F(MaskEditTest, TextKeepsTheDotsAndABlankForEachEmptyPosition) {
  TMaskEdit* field = NewAddressField();
  EXPECT_EQ(field->Text(), "   .   .   .   ");
  field->SetText("192.168.1.1");
  EXPECT_EQ(field->Text(), "192.168.1  .1  ");
  field->SetText("0.0.0.0");
  EXPECT_EQ(field->Text(), "0  .0  .0  .0  ");
}

TEST_F(MaskEditTest, PartlyFilledFieldStillTakesEnterThroughOnKeyPress) {
  // With Qt's own '9' (a required digit) a partial address would not be accepted.
  TMaskEdit* field = NewAddressField();
  field->SetText("10.0.0.");
  int enters = 0;
  field->OnKeyPress = [&](TObject*, Char& key) {
    if (key == 13) ++enters;
  };
  testing::UserKey(field, Qt::Key_Return);
  EXPECT_EQ(enters, 1);
}

TEST_F(MaskEditTest, OnChangeFollowsTypingAndProgramChanges) {
  TMaskEdit* field = NewAddressField();
  int changes = 0;
  field->OnChange = [&](TObject*) { ++changes; };
  field->SetText("10.1.1.1");
  EXPECT_EQ(changes, 1);
  field->SetText("10.1.1.1");
  EXPECT_EQ(changes, 1);
  field->SetText("");
  changes = 0;
  testing::UserType(field, "1");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(field->Text(), "1  .   .   .   ");
}

}  // namespace
}  // namespace vcl
