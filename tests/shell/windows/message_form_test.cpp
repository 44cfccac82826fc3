// The message window: ShowResultMessage's kinds as the user sees them (caption, text, buttons,
// timer, answer), Enter and Esc, the timed close and its interval, the layout done at each show,
// and a second message asked for while one is open.
#include "shell/message_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <optional>

#include "tests/shell/windows/window_test_support.h"
#include "vcl/testing/modal.h"
#include "vcl/testing/user_input.h"

namespace shell {
namespace {

using vcl::testing::FireTimer;
using vcl::testing::ModalScript;
using vcl::testing::PressEnter;
using vcl::testing::PressEscape;
using vcl::testing::UserClick;

// What the open window showed.
struct Shown {
  QString caption;
  QString text;
  bool ok = false;  // visible and enabled
  bool cancel = false;
  bool timer = false;
  int interval = 0;
  bool okFocused = false;
  vcl::TAlignment alignment = vcl::taLeftJustify;
};

// Has to be called while the window is open: the timer's interval and the focus may be different
// once it has closed. A button counts as shown only if the user could press it, that is, if it is
// both visible and enabled.
Shown Read(TMessageForm& form) {
  Shown shown;
  shown.caption = form.Caption();
  shown.text = form.Label1->Caption();
  shown.ok = form.BitBtn1->Visible() && form.BitBtn1->Enabled();
  shown.cancel = form.BitBtn2->Visible() && form.BitBtn2->Enabled();
  shown.timer = form.Timer1->Enabled();
  shown.interval = form.Timer1->Interval();
  shown.okFocused = form.BitBtn1->Focused();
  shown.alignment = form.Label1->Alignment();
  return shown;
}

class MessageFormTest : public testing::ShellWindowTest {
 protected:
  // The order matters. The message window takes its centre from the main window when it is made,
  // so the main window must exist and have its bounds before MessageForm is created.
  void SetUp() override {
    vcl::Application->CreateForm(mainWindow);
    mainWindow->SetBounds(100, 80, 600, 400);
    vcl::Application->CreateForm(MessageForm);
  }

  // Runs one call; the answer acts inside the open window.
  bool Call(int32_t result, int32_t operation, MessageKind kind,
            const std::function<void(TMessageForm&)>& answer) {
    // Queued before the call because ShowResultMessage returns only after the window has closed.
    // Capturing answer by reference is enough, since the step runs during that call. When no
    // window opens, seen keeps its old value, which is empty in a new test.
    script.Then([&](vcl::TForm&) {
      seen = Read(*MessageForm);
      answer(*MessageForm);
    });
    return ShowResultMessage(result, operation, kind);
  }

  static void PressOk(TMessageForm& form) { UserClick(form.BitBtn1); }
  static void PressCancel(TMessageForm& form) { UserClick(form.BitBtn2); }
  // Fires the timer by hand, so notices with intervals of 10000 or 20000 ms do not hold up the
  // tests.
  static void CloseByTimer(TMessageForm& form) { FireTimer(form.Timer1); }

  vcl::TForm* mainWindow = nullptr;
  ModalScript script;
  // The state of the last window opened through Call, read before the answer was given.
  std::optional<Shown> seen;
};

// How a message can be closed: by OK alone, by the timer with no usable button, or by OK or
// Cancel.
enum class Buttons { kOk, kTimed, kOkCancel };

struct KindCase {
  int32_t result;
  int32_t operation;
  MessageKind kind;
  const char* captionKey;
  // One or two language keys, whose texts are shown as separate lines.
  std::vector<const char*> textKeys;
  Buttons buttons;
  int interval;  // of the running timer; 0 when it does not run
  // Not the same as the button pressed: the failed requests of kind 0 give false even though they
  // are closed with OK.
  bool answer;   // when the window is closed as that kind is closed (OK, or its timer)
  friend void PrintTo(const KindCase& c, std::ostream* os) {
    *os << "result " << c.result << " operation " << c.operation << " kind " << c.kind;
  }
};

// MessageFormTest is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class ShownKindTest : public MessageFormTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ShownKindTest, ShowsItsCaptionTextButtonsAndTimerAndAnswers) {
  const KindCase& c = GetParam();
  const bool answer = Call(c.result, c.operation, c.kind, [&](TMessageForm& form) {
    c.buttons == Buttons::kTimed ? CloseByTimer(form) : PressOk(form);
  });
  // Stops the test here, because the lines below read the optional.
  ASSERT_TRUE(seen.has_value()) << "nothing was shown";
  EXPECT_EQ(seen->caption, Text(c.captionKey));
  QStringList lines;
  for (const char* key : c.textKeys) {
    // If a key were missing, both the expected and the shown text could be empty and still match,
    // so a missing text is made a failure of its own.
    ASSERT_FALSE(Text(key).isEmpty()) << key << " is missing from the language file";
    lines << Text(key);
  }
  EXPECT_EQ(seen->text, lines.join('\n'));
  EXPECT_EQ(seen->ok, c.buttons != Buttons::kTimed);
  EXPECT_EQ(seen->okFocused, c.buttons != Buttons::kTimed);
  EXPECT_EQ(seen->cancel, c.buttons == Buttons::kOkCancel);
  EXPECT_EQ(seen->timer, c.interval != 0);
  // While the timer is off its interval has no effect on the user, so it is not compared.
  if (c.interval != 0) {
    EXPECT_EQ(seen->interval, c.interval);
  }
  EXPECT_EQ(answer, c.answer);
  EXPECT_FALSE(MessageForm->Visible());
  // After the close the interval is back at the default, including for kind 28, which ran with
  // 10000.
  EXPECT_EQ(MessageForm->Timer1->Interval(), kDefaultCloseIntervalMs);
}

// For kind 0 the text key is the result plus one: result 2 gives MSG_RESULT03 and result 9 gives
// MSG_RESULT10. The caption depends on the operation through a table with gaps, where 2 and 17
// share MSG_STRING02. Kinds from 1 up ignore both numbers here and use the caption "MSG".
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShownKindTest,
    ::testing::Values(
        // A request's result: caption by operation, text by result, never success.
        KindCase{2, 4, 0, "MSG_STRING03", {"MSG_RESULT03"}, Buttons::kOk, 0, false},
        KindCase{7, 6, 0, "MSG_STRING05", {"MSG_RESULT08"}, Buttons::kOk, 0, false},
        KindCase{6, 2, 0, "MSG_STRING02", {"MSG_RESULT07"}, Buttons::kOk, 0, false},
        KindCase{9, 14, 0, "MSG_STRING09", {"MSG_RESULT10"}, Buttons::kOk, 0, false},
        KindCase{1, 0, 0, "MSG_STRING01", {"MSG_RESULT02"}, Buttons::kOk, 0, false},
        KindCase{3, 16, 0, "MSG_STRING10", {"MSG_RESULT04"}, Buttons::kOk, 0, false},
        KindCase{3, 17, 0, "MSG_STRING02", {"MSG_RESULT04"}, Buttons::kOk, 0, false},
        // Numbered messages: caption "MSG".
        KindCase{0, 0, 1, "MSG", {"MSG_NU"}, Buttons::kOk, 0, true},
        KindCase{0, 0, 2, "MSG", {"MSG_OPENFAIL"}, Buttons::kOk, 0, true},
        KindCase{0, 0, 5, "MSG", {"MSG_CDPAS", "MSG_RPAS"}, Buttons::kTimed, 2000, true},
        KindCase{0, 0, 7, "MSG", {"MSG_RPAS"}, Buttons::kTimed, 2000, true},
        KindCase{0, 0, 9, "MSG", {"MSG_UPAS", "MSG_RPAS"}, Buttons::kTimed, 2000, true},
        KindCase{0, 0, 25, "MSG", {"CMD_STORE_BAD"}, Buttons::kOk, 0, true},
        KindCase{0, 0, 28, "MSG", {"MSG_FLASHROM"}, Buttons::kTimed, 10000, true},
        KindCase{0, 0, 39, "MSG", {"MSG_XCRSTATUS"}, Buttons::kOk, 0, true},
        KindCase{0, 0, 42, "MSG", {"MSG_APENCRYPTED", "MSG_ENTERWEPKEY"}, Buttons::kOk, 0, true},
        KindCase{0, 0, 51, "MSG", {"MSG_SUCCESSENCRYPT"}, Buttons::kOkCancel, 0, true},
        KindCase{0, 0, 52, "MSG", {"MSG_WDSAC"}, Buttons::kOk, 0, true}));

struct SilentCase {
  int32_t result;
  int32_t operation;
  MessageKind kind;
  bool answer;
};

class SilentKindTest : public MessageFormTest, public ::testing::WithParamInterface<SilentCase> {};

// No step is queued, since no window may open. The return value still matters, because it tells a
// silent success from numbers that are not in the tables.
TEST_P(SilentKindTest, ShowsNothing) {
  const SilentCase& c = GetParam();
  EXPECT_EQ(ShowResultMessage(c.result, c.operation, c.kind), c.answer);
  EXPECT_TRUE(script.Seen().isEmpty());
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

// Result 7 depends on the operation: with 2 it is a success and stays silent, while with 6 it is
// shown as the error MSG_RESULT08.
INSTANTIATE_TEST_SUITE_P(Kinds, SilentKindTest,
                         ::testing::Values(
                             // Success: every operation of the table, and a get answered with 7.
                             SilentCase{0, 0, 0, true}, SilentCase{0, 4, 0, true},
                             SilentCase{0, 12, 0, true}, SilentCase{0, 17, 0, true},
                             SilentCase{7, 2, 0, true},
                             // Outside the tables.
                             SilentCase{0, 3, 0, false}, SilentCase{2, 1, 0, false},
                             SilentCase{0, -1, 0, false}, SilentCase{10, 4, 0, false},
                             SilentCase{12, 4, 0, false}, SilentCase{-1, 4, 0, false},
                             // Kinds that show nothing, and kinds above 52 (compared unsigned).
                             SilentCase{0, 0, 46, false}, SilentCase{0, 0, 47, false},
                             SilentCase{0, 0, 53, false}, SilentCase{0, 0, 0xFFFFFFFFu, false}));

TEST_F(MessageFormTest, EveryNumberedMessageHasItsTextsInTheLanguageFile) {
  // Starts at 1 because kind 0 takes its texts from the operation and the result, not from this
  // table.
  for (MessageKind kind = 1; kind <= kLastMessageKind; ++kind) {
    for (std::string_view key : kNumberedMessages[kind].textKeys) {
      // An empty key marks a line that the message does not use.
      if (!key.empty()) {
        EXPECT_FALSE(Text(key).isEmpty()) << kind << " " << key;
      }
    }
  }
}

// Kind 51 is the one tested here with a Cancel button, so the way it is closed decides the answer.
// Escape and closing the window itself count as Cancel; Enter counts as OK.
TEST_F(MessageFormTest, EncryptedJoinIsTrueOnlyForOk) {
  EXPECT_TRUE(Call(0, 0, 51, PressOk));
  EXPECT_FALSE(Call(0, 0, 51, PressCancel));
  EXPECT_FALSE(Call(0, 0, 51, [](TMessageForm& form) { PressEscape(&form); }));
  EXPECT_TRUE(Call(0, 0, 51, [](TMessageForm& form) { PressEnter(&form); }));
  EXPECT_FALSE(Call(0, 0, 51, [](TMessageForm& form) { form.Widget()->close(); }));
}

// With no Cancel to choose, Escape gives true as well. The counter shows that both keys go through
// the OK button and do not close the window some other way.
TEST_F(MessageFormTest, EnterAndEscBothPressOkWhenCancelIsHidden) {
  int pressed = 0;
  MessageForm->BitBtn1->OnClick = [&](vcl::TObject* sender) {
    ++pressed;
    // The test's handler replaces the form's own, so it must call the original, or the window
    // would stay open.
    MessageForm->BitBtn1Click(sender);
  };
  EXPECT_TRUE(Call(0, 0, 11, [](TMessageForm& form) { PressEnter(&form); }));
  EXPECT_TRUE(Call(0, 0, 11, [](TMessageForm& form) { PressEscape(&form); }));
  EXPECT_EQ(pressed, 2);
}

TEST_F(MessageFormTest, TimedNoticeIgnoresEnterAndEscAndClosesByItsTimer) {
  // Starts at a value other than mrNone, so the last check also fails if the step never ran.
  vcl::TModalResult afterKeys = -1;
  EXPECT_TRUE(Call(0, 0, 5, [&](TMessageForm& form) {
    PressEnter(&form);
    PressEscape(&form);
    // mrNone means that neither key has asked the window to close; it is still open for the timer.
    afterKeys = form.ModalResult();
    CloseByTimer(form);
  }));
  EXPECT_EQ(afterKeys, vcl::mrNone);
}

TEST_F(MessageFormTest, TimedNoticeClosesItselfAfterItsInterval) {
  // Set before the call and different from the default, so the notice keeps it. This test waits
  // for the real timer, hence the short time.
  MessageForm->Timer1->SetInterval(150);  // as a caller sets a longer one
  // The empty step makes the window an expected one without closing it.
  script.Then([](vcl::TForm&) {});        // nobody answers
  EXPECT_TRUE(ShowResultMessage(0, 0, 7));
  EXPECT_TRUE(script.Unexpected().isEmpty());
  EXPECT_FALSE(MessageForm->Visible());
}

// An interval set by a caller is used for one notice. Closing by the timer puts it back: the first
// notice runs with 20000, the next one with 2000. ShowTimedNotice takes the interval as an
// argument and leaves the default behind in the same way.
TEST_F(MessageFormTest, CallerSetIntervalLastsOneTimedCloseThenFallsBackTo2000) {
  MessageForm->Timer1->SetInterval(20000);  // the firmware upgrade's notice
  Call(0, 0, 9, CloseByTimer);
  EXPECT_EQ(seen->interval, 20000);
  Call(0, 0, 5, CloseByTimer);
  EXPECT_EQ(seen->interval, 2000);
  script.Then([&](vcl::TForm&) {
    seen = Read(*MessageForm);
    CloseByTimer(*MessageForm);
  });
  EXPECT_TRUE(ShowTimedNotice(9, 20000));
  EXPECT_EQ(seen->interval, 20000);
  EXPECT_EQ(MessageForm->Timer1->Interval(), 2000);
}

// The reset belongs to the timed close, not to showing or hiding. Closing the window directly
// skips it, and the OK message in between does not touch the interval, so the third call still
// runs with 20000.
TEST_F(MessageFormTest, TimerIntervalCarriesOverWhenTheNoticeClosedOtherwise) {
  MessageForm->Timer1->SetInterval(20000);
  Call(0, 0, 9, [](TMessageForm& form) { form.Widget()->close(); });
  Call(0, 0, 12, PressOk);  // a notice with OK stops the timer, keeps the interval
  EXPECT_FALSE(seen->timer);
  Call(0, 0, 7, CloseByTimer);
  EXPECT_EQ(seen->interval, 20000);
}

// The three kinds follow each other on purpose: one with both buttons, one with the timer and no
// buttons, one with OK alone. State left over from either of the first two would show in the
// third.
TEST_F(MessageFormTest, ButtonsAndTimerNeverCarryOverToTheNextCall) {
  Call(0, 0, 51, PressOk);
  Call(0, 0, 28, CloseByTimer);
  Call(0, 0, 30, PressOk);
  EXPECT_TRUE(seen->ok);
  EXPECT_FALSE(seen->cancel);
  EXPECT_FALSE(seen->timer);
}

// Kind 24 has no text of its own and shows what Label1 holds at that moment. A caller therefore
// has to set the label first; otherwise the previous message appears again, here that of kind 30.
TEST_F(MessageFormTest, CallerTextKindShowsWhatLabel1Holds) {
  Call(0, 0, 30, PressOk);
  Call(0, 0, 24, PressOk);  // nothing set: the previous message's text
  EXPECT_EQ(seen->text, Text("MSG_ESSID"));
  EXPECT_TRUE(ShowComposedMessage(QStringLiteral("Key 2 must be 13 characters long.")));
  EXPECT_EQ(MessageForm->Label1->Caption(), "Key 2 must be 13 characters long.");
}

// Result 0 opens no window but still writes the label. Kind 24 then makes that hidden text
// visible.
TEST_F(MessageFormTest, SilentOperationResultStillSetsCaptionAndText) {
  ShowResultMessage(0, 2, 0);
  Call(0, 0, 24, PressOk);
  EXPECT_EQ(seen->text, Text("MSG_RESULT01"));
}

// A question has the same two buttons as kind 51 but answers with a number. Escape and closing the
// window both give kMessageCancel, so a caller need only compare with kMessageOk.
TEST_F(MessageFormTest, QuestionShowsBothButtonsWithoutTimerAndYesIsOne) {
  MessageForm->Timer1->SetEnabled(true);  // left running by someone
  const QString text = TwoLineText("MSG_XCONNECT", "MSG_SURERESCAN");
  script.Then([&](vcl::TForm&) {
    seen = Read(*MessageForm);
    PressOk(*MessageForm);
  });
  EXPECT_EQ(AskQuestion(text), kMessageOk);
  EXPECT_EQ(seen->caption, Text("MSG"));
  EXPECT_EQ(seen->text, Text("MSG_XCONNECT") + '\n' + Text("MSG_SURERESCAN"));
  EXPECT_TRUE(seen->ok && seen->cancel);
  EXPECT_FALSE(seen->timer);
  script.Then([](vcl::TForm&) { PressEscape(MessageForm); });
  EXPECT_EQ(AskQuestion(text), kMessageCancel);
  script.Then([](vcl::TForm&) { MessageForm->Widget()->close(); });
  EXPECT_EQ(AskQuestion(text), kMessageCancel);
  // The third argument is the number of line ends between the two texts; 2 leaves an empty line.
  EXPECT_EQ(TwoLineText("MSG_XCONNECT", "MSG_SURERESCAN", 2),
            Text("MSG_XCONNECT") + "\n\n" + Text("MSG_SURERESCAN"));
}

// A timer firing inside an open message asks for a second one: refused, the caller gets what a
// Cancel gives, and the open message goes on unchanged.
TEST_F(MessageFormTest, SecondMessageWhileOneIsOpenIsRefusedWithTheAnswerOfCancel) {
  vcl::TTimer heartbeat(nullptr);
  heartbeat.SetInterval(20);
  // The bool members start as the opposite of what is expected below, so a call that was not made
  // cannot pass for a right answer.
  struct Answers {
    bool loginFailure = true;
    bool notice = false;
    bool join = true;
    bool getSuccess = false;
    int question = 0;
    bool timed = false;
  } answers;
  int ticks = 0;
  heartbeat.OnTimer = [&](vcl::TObject*) {
    // Switched off first, so the calls below are made once and not again while the events go on
    // being handled.
    heartbeat.SetEnabled(false);
    ++ticks;
    answers.loginFailure = ShowResultMessage(2, 4, 0);
    answers.notice = ShowResultMessage(0, 0, 11);
    answers.join = ShowResultMessage(0, 0, 51);
    // Refusal affects only messages that would open a window; a silent success still reports true.
    answers.getSuccess = ShowResultMessage(7, 2, 0);  // shows nothing anyway
    answers.question = AskQuestion(QStringLiteral("Search again?"));
    // Besides being refused, this must not pass its 20000 on to the open notice, whose interval is
    // checked as 2000 below.
    answers.timed = ShowTimedNotice(9, 20000);
    // Its text must not reach the label either, since the open window would show it at once.
    ShowComposedMessage(QStringLiteral("composed"));
  };
  std::optional<Shown> afterTick;
  script.Then([&](vcl::TForm& form) {
    seen = Read(*MessageForm);
    // The requests have to come while the modal window is running, so the timer is switched on
    // inside the step, and events are handled until it has fired.
    heartbeat.SetEnabled(true);
    while (ticks == 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    afterTick = Read(*MessageForm);
    EXPECT_TRUE(form.Visible());
    CloseByTimer(*MessageForm);
  });
  EXPECT_TRUE(ShowResultMessage(0, 0, 5));
  EXPECT_FALSE(answers.loginFailure);
  EXPECT_TRUE(answers.notice);
  EXPECT_FALSE(answers.join);
  EXPECT_TRUE(answers.getSuccess);
  EXPECT_EQ(answers.question, kMessageCancel);
  EXPECT_TRUE(answers.timed);
  ASSERT_TRUE(afterTick.has_value());
  EXPECT_EQ(afterTick->interval, 2000);
  EXPECT_EQ(afterTick->text, seen->text);
  EXPECT_EQ(afterTick->caption, seen->caption);
  EXPECT_TRUE(afterTick->timer);  // the open notice still closes by itself
  EXPECT_FALSE(afterTick->ok);
  // Only the first notice opened a window; none of the seven requests made in the tick did.
  EXPECT_EQ(script.Seen().size(), 1);
}

// The functions have to cope with a null MessageForm, as before it is created or after it is
// freed. Kind 11 still gives true, because with a single button even Escape counts as its OK.
TEST_F(MessageFormTest, WithoutTheWindowNothingIsShownAndTheAnswerIsThatOfCancel) {
  vcl::Free(MessageForm);
  ASSERT_EQ(MessageForm, nullptr);
  EXPECT_FALSE(ShowResultMessage(2, 4, 0));
  EXPECT_TRUE(ShowResultMessage(0, 0, 11));
  EXPECT_FALSE(ShowResultMessage(0, 0, 51));
  EXPECT_EQ(AskQuestion(QStringLiteral("?")), kMessageCancel);
}

TEST_F(MessageFormTest, ShowsCentredOnTheMainWindowAsItWasWhenTheMessageWindowWasMade) {
  mainWindow->SetBounds(500, 500, 100, 100);  // later moves do not move messages
  Call(0, 0, 11, PressOk);
  // The main window's old bounds give the centre: 80 + 400 / 2 is 280 from the top and 100 + 600 /
  // 2 is 400 from the left. With the new bounds the centre would be at 550 for both.
  EXPECT_EQ(MessageForm->Top(), 80 + 400 / 2 - MessageForm->Height() / 2);
  EXPECT_EQ(MessageForm->Left(), 100 + 600 / 2 - MessageForm->Width() / 2);
}

// OK stands at 150 when alone and moves to 80 to make room for Cancel at 220. The places are set
// again at each show, so the step reads them in the open window.
TEST_F(MessageFormTest, ButtonsArePlacedByWhetherCancelShows) {
  Call(0, 0, 11, [](TMessageForm& form) {
    EXPECT_EQ(form.BitBtn1->Left(), 150);
    PressOk(form);
  });
  Call(0, 0, 51, [](TMessageForm& form) {
    EXPECT_EQ(form.BitBtn1->Left(), 80);
    EXPECT_EQ(form.BitBtn2->Left(), 220);
    EXPECT_EQ(form.BitBtn1->Top(), 125);
    EXPECT_EQ(form.BitBtn2->Top(), 125);
    PressOk(form);
  });
}

struct AlignmentCase {
  // The first line end in the text matters: only the characters before it are counted.
  QString text;
  vcl::TAlignment alignment;
};

class MessageAlignmentTest : public MessageFormTest,
                             public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(MessageAlignmentTest, FirstLineOfMoreThan68CharactersIsLeftAligned) {
  // Stays empty if no window opens, and an empty optional does not equal an alignment, so that
  // case fails too.
  std::optional<vcl::TAlignment> alignment;
  script.Then([&](vcl::TForm&) {
    alignment = MessageForm->Label1->Alignment();
    PressOk(*MessageForm);
  });
  ShowComposedMessage(GetParam().text);
  EXPECT_EQ(alignment, GetParam().alignment);
}

// The limit lies between 68 and 69 characters. A second line of 90 does not count, so that text
// stays centred, while a first line of 69 is left-aligned whatever follows it.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageAlignmentTest,
    ::testing::Values(AlignmentCase{QString(68, 'a'), vcl::taCenter},
                      AlignmentCase{QString(69, 'a'), vcl::taLeftJustify},
                      AlignmentCase{QString(10, 'a') + '\n' + QString(90, 'b'), vcl::taCenter},
                      AlignmentCase{QString(69, 'a') + '\n' + "b", vcl::taLeftJustify},
                      AlignmentCase{QString(), vcl::taCenter}));

TEST_F(MessageFormTest, TextFillsTheInnerPanelSoItIsCentredInTheWindow) {
  // The layout is done when a message is shown, so one has to be shown before the label is
  // measured.
  Call(0, 0, 11, PressOk);
  EXPECT_EQ(MessageForm->Label1->BoundsRect(), QRect(0, 0, 345, 76));
  EXPECT_TRUE(MessageForm->Label1->WordWrap());
}

// Checks the form as loaded, before a message has been shown. The picture takes the top 41 pixels
// and the panel the next 80, ending at 121, which leaves the rest of the 158 for the buttons.
TEST_F(MessageFormTest, StoredDescription) {
  EXPECT_EQ(MessageForm->ClientWidth(), 375);
  EXPECT_EQ(MessageForm->ClientHeight(), 158);
  EXPECT_EQ(MessageForm->BorderStyle(), vcl::bsDialog);
  EXPECT_FALSE(MessageForm->Visible());
  EXPECT_FALSE(MessageForm->Icon()->Empty());
  EXPECT_FALSE(MessageForm->ImageVL->Picture()->Empty());
  EXPECT_EQ(MessageForm->ImageVL->BoundsRect(), QRect(0, 0, 375, 41));
  EXPECT_EQ(MessageForm->MessagePanel->BoundsRect(), QRect(0, 41, 375, 80));
  EXPECT_EQ(MessageForm->BitBtn1->Caption(), Text("BTN_OK"));
  EXPECT_EQ(MessageForm->BitBtn2->Caption(), Text("BTN_CANCEL"));
  EXPECT_FALSE(MessageForm->Timer1->Enabled());
  EXPECT_EQ(MessageForm->Timer1->Interval(), 2000);
}

}  // namespace
}  // namespace shell
