// The loader: components made and placed from a description, properties
// set before any event is bound, Items before ItemIndex, fields and
// handlers bound by name, and faults reported with their line.
#include <gtest/gtest.h>

#include "tests/vcl/vcl_test_support.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/radio_group.h"
#include "vcl/core/exception.h"
#include "vcl/loader/form_loader.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/modal.h"
#include "vcl/testing/user_input.h"

namespace vcl {
namespace {

// Two things are used here before they exist: Menu names MainMenu1, whose object comes last, and
// both ItemIndex lines stand ahead of their Items.Strings. The tests below rely on that order;
// with the lines swapped they would still pass but no longer show that the loader copes with it.
constexpr const char* kDescription = R"(
object TestForm: TTestForm
  Caption = 'Test'
  ClientWidth = 375
  ClientHeight = 158
  BorderStyle = bsDialog
  Position = poScreenCenter
  Menu = MainMenu1
  OnCreate = FormCreate
  OnShow = FormShow
  object pnlTop: TPanel
    Height = 41
    Align = alTop
    BevelOuter = bvNone
  end
  object Panel2: TPanel
    Align = alClient
    object Label1: TLabel
      Left = 8
      Top = 8
      Caption = 'Name:'
      Font.Height = -11
      Font.Style = [fsBold]
    end
    object Edit1: TEdit
      Left = 60
      Top = 6
      MaxLength = 32
      Text = 'stored'
      OnChange = Edit1Change
    end
    object rgpDHCP: TRadioGroup
      Left = 8
      Top = 40
      Width = 200
      Height = 60
      ItemIndex = 1
      Items.Strings = ('Enable' 'Disable')
      Columns = 2
      OnClick = rgpDHCPClick
    end
    object cbxRate: TComboBox
      Left = 220
      Top = 40
      Style = csDropDownList
      ItemIndex = 2
      Items.Strings = ('1M' '2M' '5.5M' '11M')
      OnChange = cbxRateChange
    end
  end
  object BitBtn1: TBitBtn
    Left = 150
    Top = 125
    Width = 80
    Height = 30
    Default = True
    ModalResult = 1
    OnClick = BitBtn1Click
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 2000
    OnTimer = Timer1Timer
  end
  object MainMenu1: TMainMenu
    object file: TMenuItem
      Caption = '&File'
      object quit: TMenuItem
        Caption = 'E&xit'
        ShortCut = 'Ctrl+X'
        OnClick = quitClick
      end
    end
  end
end
)";

// Records every handler call in log, so that a test can compare both which events ran and in what
// order.
class TTestForm : public TForm {
 public:
  // Loading belongs in the constructor body. By then the nullptr initialisers of the fields below
  // have run; had the base class constructor filled the fields, those initialisers would have
  // wiped the pointers afterwards.
  explicit TTestForm(TComponent* owner) : TForm(owner) {
    LoadFormFromText(this, kDescription, Binding(), "TestForm.dfm");
    constructorSawHandlers = static_cast<bool>(Edit1->OnChange);
    // The text differs from the loaded 'stored', so this is a real change and reaches Edit1Change
    // at once, before CreateForm raises OnCreate.
    Edit1->SetText("from the constructor");  // events are bound by now
  }

  // Built on the first call and shared by all instances, which works because it holds member
  // pointers and not objects. The strings must match the names in kDescription. Panel2 has no
  // entry, so a component without a field is no fault.
  static const FormBinding& Binding() {
    static const auto binding = Bindings<TTestForm>()
                                    .Field("pnlTop", &TTestForm::pnlTop)
                                    .Field("Label1", &TTestForm::Label1)
                                    .Field("Edit1", &TTestForm::Edit1)
                                    .Field("rgpDHCP", &TTestForm::rgpDHCP)
                                    .Field("cbxRate", &TTestForm::cbxRate)
                                    .Field("BitBtn1", &TTestForm::BitBtn1)
                                    .Field("Timer1", &TTestForm::Timer1)
                                    .Field("quit", &TTestForm::quit)
                                    .Handler("FormCreate", &TTestForm::FormCreate)
                                    .Handler("FormShow", &TTestForm::FormShow)
                                    .Handler("Edit1Change", &TTestForm::Edit1Change)
                                    .Handler("rgpDHCPClick", &TTestForm::rgpDHCPClick)
                                    .Handler("cbxRateChange", &TTestForm::cbxRateChange)
                                    .Handler("BitBtn1Click", &TTestForm::BitBtn1Click)
                                    .Handler("Timer1Timer", &TTestForm::Timer1Timer)
                                    .Handler("quitClick", &TTestForm::quitClick);
    return binding;
  }

  void FormCreate(TObject*) { log.push_back("create"); }
  void FormShow(TObject*) { log.push_back("show"); }
  // Reads the text through the field, so Edit1 must be filled before this event can run.
  void Edit1Change(TObject*) { log.push_back("change " + Edit1->Text().toStdString()); }
  void rgpDHCPClick(TObject*) { log.push_back("dhcp"); }
  void cbxRateChange(TObject*) { log.push_back("rate"); }
  void BitBtn1Click(TObject*) { log.push_back("ok"); }
  void Timer1Timer(TObject*) { log.push_back("tick"); }
  void quitClick(TObject*) { log.push_back("quit"); }

  // The loader fills these by name; the class itself frees none of them.
  TPanel* pnlTop = nullptr;
  TLabel* Label1 = nullptr;
  TEdit* Edit1 = nullptr;
  TRadioGroup* rgpDHCP = nullptr;
  TComboBox* cbxRate = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TTimer* Timer1 = nullptr;
  TMenuItem* quit = nullptr;
  bool constructorSawHandlers = false;
  std::vector<std::string> log;
};

class LoaderTest : public VclTest {};

TEST_F(LoaderTest, PropertiesRaiseNoEventsThenTheConstructorBodyThenOnCreate) {
  TTestForm* form = CreateForm<TTestForm>(nullptr);
  EXPECT_TRUE(form->constructorSawHandlers);
  // The exact list matters: an entry "change stored", "dhcp" or "rate" would mean that setting
  // Text or ItemIndex during the load had raised an event. "show" is absent because the
  // description does not make the form visible.
  EXPECT_EQ(form->log, (std::vector<std::string>{"change from the constructor", "create"}));
  EXPECT_EQ(form->Caption(), "Test");
  EXPECT_EQ(form->ClientWidth(), 375);
  EXPECT_EQ(form->BorderStyle(), bsDialog);
}

TEST_F(LoaderTest, ItemsComeBeforeItemIndexWhateverTheirOrder) {
  TTestForm* form = CreateForm<TTestForm>(nullptr);
  // Had the index been applied on reading, the group would still have been empty and 1 would have
  // named no item.
  EXPECT_EQ(form->rgpDHCP->ItemIndex(), 1);
  EXPECT_EQ(form->rgpDHCP->Items()->Count(), 2);
  EXPECT_EQ(form->cbxRate->ItemIndex(), 2);
  // Indexes count from zero, so 2 picks the third of '1M', '2M', '5.5M', '11M'.
  EXPECT_EQ(form->cbxRate->Text(), "5.5M");
}

TEST_F(LoaderTest, ControlsArePlacedAlignedAndStyled) {
  TTestForm* form = CreateForm<TTestForm>(nullptr);
  // alTop stretches the panel over the form's client width of 375; only its height of 41 comes
  // from its own description.
  EXPECT_EQ(form->pnlTop->BoundsRect(), QRect(0, 0, 375, 41));
  // Panel2 has no bound field and is looked up by name. The cast gives null for a missing
  // component or one of another class, and the assertion then stops the test before the pointer is
  // used.
  auto* panel2 = dynamic_cast<TPanel*>(form->FindComponent("Panel2"));
  ASSERT_NE(panel2, nullptr);
  EXPECT_EQ(panel2->Top(), 41);
  // alClient takes what pnlTop leaves of the client height: 158 - 41 = 117.
  EXPECT_EQ(panel2->Height(), 117);
  EXPECT_EQ(form->Label1->Parent(), panel2);
  EXPECT_TRUE(form->Label1->Font()->Style() & fsBold);
  EXPECT_GT(form->Label1->Width(), 0);  // sized to its text
  EXPECT_EQ(form->Edit1->MaxLength(), 32);
  EXPECT_TRUE(form->BitBtn1->Default());
  // The description stores the plain number 1, which has to arrive as mrOk.
  EXPECT_EQ(form->BitBtn1->ModalResult(), mrOk);
  EXPECT_FALSE(form->Timer1->Enabled());
  EXPECT_EQ(form->Timer1->Interval(), 2000);
  EXPECT_EQ(form->quit->ShortCut(), QKeySequence("Ctrl+X"));
  EXPECT_NE(form->Menu(), nullptr);
}

TEST_F(LoaderTest, BoundHandlersRunForTheUser) {
  TTestForm* form = CreateForm<TTestForm>(nullptr);
  // Drops the "change" and "create" entries of construction, so that the list below starts with
  // the modal run.
  form->log.clear();
  testing::ModalScript script;
  // The step has to be queued before ShowModal, which returns only when the form closes.
  script.Then([&](TForm&) {
    testing::UserSelect(form->cbxRate, 0);
    form->quit->Click();
    testing::FireTimer(form->Timer1);  // disabled: nothing
    // Enter goes to the button with Default set. BitBtn1Click logs "ok", and the button's
    // ModalResult of 1 ends the loop with mrOk.
    testing::PressEnter(form);
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(form->log, (std::vector<std::string>{"show", "rate", "quit", "ok"}));
}

// The message is only a fragment that the reported text must contain, so a case can leave out the
// file name or what follows.
struct FaultCase {
  const char* text;
  const char* message;
};

// VclTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LoaderFaultTest : public VclTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LoaderFaultTest, FaultsNameTheLine) {
  TForm* form = CreateForm<TForm>(nullptr);
  try {
    LoadFormFromText(form, GetParam().text, NoBinding(), "Bad.dfm");
    // Reached only when the load succeeds. FAIL records the failure and returns without throwing,
    // so the handler below does not see it.
    FAIL() << "no fault reported";
  } catch (const EReadError& e) {
    EXPECT_TRUE(e.Message().contains(GetParam().message)) << e.Message().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderFaultTest,
    ::testing::Values(
        FaultCase{"object F: TForm\n  object X: TWidget\n  end\nend\n",
                  "line 2: unknown class TWidget"},
        FaultCase{"object F: TForm\n  Colour = clRed\nend\n",
                  "line 2: TForm has no property Colour"},
        FaultCase{"object F: TForm\n  Align = alMiddle\nend\n", "line 2: unknown value alMiddle"},
        FaultCase{"object F: TForm\n  Width = 'wide'\nend\n", "line 2: an integer is expected"},
        FaultCase{"object F: TForm\n  OnShow = FormShow\nend\n",
                  "line 2: the form class has no handler FormShow"},
        FaultCase{
            "object F: TForm\n  object T: TTimer\n    object L: TLabel\n    end\n  end\nend\n",
            "line 3: L must lie inside a windowed control"},
        FaultCase{"object F: TForm\n  Menu = Nowhere\nend\n", "line 2: no component Nowhere"},
        FaultCase{"object F: TForm\n  Caption = 'x\nend\n", "Bad.dfm, line 2"}));

// The name is found in the binding, but the signature does not fit the event: OnShow passes only
// the sender, while KeyHandler also wants a Char&. The load must refuse it instead of leaving
// OnShow unbound.
TEST_F(LoaderTest, AHandlerOfTheWrongKindIsRefused) {
  struct Wrong : TForm {
    using TForm::TForm;
    void KeyHandler(TObject*, Char&) {}
  };
  // Registering the handler stands outside EXPECT_THROW, so it has to succeed; the mismatch is
  // found only when a property asks for the handler.
  const auto binding = Bindings<Wrong>().Handler("KeyHandler", &Wrong::KeyHandler);
  Wrong* form = CreateForm<Wrong>(nullptr);
  EXPECT_THROW(
      LoadFormFromText(form, "object F: TForm\n  OnShow = KeyHandler\nend\n", binding, "W"),
      EReadError);
}

// A bound field is a demand: if the description has no component of that name, the load throws, so
// the form is not left with a null pointer that its handlers would follow.
TEST_F(LoaderTest, AFieldWithoutComponentIsAFault) {
  struct Missing : TForm {
    using TForm::TForm;
    TLabel* Label9 = nullptr;
  };
  const auto binding = Bindings<Missing>().Field("Label9", &Missing::Label9);
  Missing* form = CreateForm<Missing>(nullptr);
  EXPECT_THROW(LoadFormFromText(form, "object F: TForm\nend\n", binding, "M"), EReadError);
}

TEST_F(LoaderTest, AFieldOfABaseClassIsBoundInTheFormClass) {
  // Fields that several form classes share sit in a base class between
  // TForm and each of them.
  struct Shared : TForm {
    using TForm::TForm;
    TLabel* Label1 = nullptr;
  };
  struct Own : Shared {
    using Shared::Shared;
    TPanel* Panel1 = nullptr;
  };
  // &Own::Label1 has the type TLabel* Shared::*, not TLabel* Own::*, since a member pointer keeps
  // the class that declares the member. Field has to accept both kinds in one chain.
  const auto binding = Bindings<Own>().Field("Label1", &Own::Label1).Field("Panel1", &Own::Panel1);
  Own* form = CreateForm<Own>(nullptr);
  LoadFormFromText(form,
                   "object F: TForm\n  object Panel1: TPanel\n    object Label1: TLabel\n"
                   "    end\n  end\nend\n",
                   binding, "O");
  ASSERT_NE(form->Label1, nullptr);
  EXPECT_EQ(form->Label1->Name(), "Label1");
  EXPECT_EQ(form->Label1->Parent(), form->Panel1);

  // A new form with the same binding: the name Label1 matches, but the component is a TPanel and
  // the field a TLabel*, so storing it must be refused.
  Own* wrong = CreateForm<Own>(nullptr);
  EXPECT_THROW(LoadFormFromText(wrong,
                                "object F: TForm\n  object Panel1: TPanel\n  end\n"
                                "  object Label1: TPanel\n  end\nend\n",
                                binding, "O"),
               EReadError)
      << "a base class's field of another class than the component";
}

TEST_F(LoaderTest, AChangedFrameKeepsTheStoredClientSize) {
  // The frame goes away after the client size was set (a splash window).
  TForm* form = CreateForm<TForm>(nullptr);
  // BorderStyle follows the sizes, so the frame changes after 499 and 362 were applied. The stored
  // numbers describe the client area and must outlast that change.
  LoadFormFromText(form,
                   "object F: TForm\n  BorderIcons = []\n  ClientWidth = 499\n"
                   "  ClientHeight = 362\n  BorderStyle = bsNone\n  FormStyle = fsStayOnTop\nend\n",
                   NoBinding(), "F");
  EXPECT_EQ(form->ClientWidth(), 499);
  EXPECT_EQ(form->ClientHeight(), 362);
  // The same must hold at run time, when a frame comes back around the client area.
  form->SetBorderStyle(bsDialog);
  EXPECT_EQ(form->ClientWidth(), 499);
  EXPECT_EQ(form->ClientHeight(), 362);
}

}  // namespace
}  // namespace vcl
