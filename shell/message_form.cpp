/*
 * Fills one shared window and runs it modally. ShowResultMessage gets a plan from
 * PlanResultMessage, resets buttons and timer, writes caption and text, and turns the modal result
 * into the plan's answer. ShowTimedNotice and ShowComposedMessage preset the interval or the label
 * and then go through it, while AskQuestion sets the window up without the table. Layout is left
 * to FormShow, because the text and buttons differ from one show to the next.
 */
#include "shell/message_form.h"

#include "shell/display_text.h"
#include "vcl/forms/application.h"
#include "vcl/forms/screen.h"
#include "vcl/loader/form_loader.h"

namespace shell {
namespace {

constexpr int kOkLeftBeside = 80;  // OK beside Cancel
constexpr int kCancelLeft = 220;
constexpr int kOkLeftAlone = 150;

QString LabelText(const ResultMessagePlan& plan) {
  QString text = LangDisplayText(plan.textKeys[0]);
  if (!plan.textKeys[1].empty()) text += '\n' + LangDisplayText(plan.textKeys[1]);
  return text;
}

// Step 1 of every call: OK only, no timer (its interval stays).
void Reset(TMessageForm& form) {
  form.BitBtn1->SetVisible(true);
  form.BitBtn1->SetEnabled(true);
  form.BitBtn2->SetVisible(false);
  form.BitBtn2->SetEnabled(false);
  form.Timer1->SetEnabled(false);
}

// Relies on Reset having run: OK on, Cancel off, timer stopped. Each case changes only what
// differs from that.
void ApplyButtons(TMessageForm& form, const ResultMessagePlan& plan) {
  switch (plan.buttons) {
    case MessageButtons::kOk:
      break;
    case MessageButtons::kTimed:
      form.BitBtn1->SetVisible(false);
      form.BitBtn1->SetEnabled(false);
      // An interval of 0 leaves the timer's own, which is how the value set by ShowTimedNotice
      // survives.
      if (plan.intervalMs > 0) form.Timer1->SetInterval(plan.intervalMs);
      form.Timer1->SetEnabled(true);
      break;
    case MessageButtons::kOkCancel:
      form.BitBtn2->SetVisible(true);
      form.BitBtn2->SetEnabled(true);
      break;
  }
}

// False both before the window is made or after it is destroyed, and while a message is open.
bool Available() {
  return MessageForm != nullptr && !MessageForm->IsOpen();
}

}  // namespace

TMessageForm::TMessageForm(vcl::TComponent* owner) : vcl::TForm(owner) {
  // Must come first: the controls used below are null until the description is loaded.
  vcl::LoadForm(this, QStringLiteral("MessageForm.dfm"), Binding());
  BitBtn1->SetCaption(LangDisplayText("BTN_OK"));
  BitBtn2->SetCaption(LangDisplayText("BTN_CANCEL"));
}

TMessageForm::~TMessageForm() {
  // Clears the global only if it names this instance, so that Available sees null instead of a
  // dangling pointer.
  if (MessageForm == this) MessageForm = nullptr;
}

const vcl::FormBinding& TMessageForm::Binding() {
  static const auto binding = vcl::Bindings<TMessageForm>()
                                  .Field("pnlImage", &TMessageForm::pnlImage)
                                  .Field("ImageVL", &TMessageForm::ImageVL)
                                  .Field("MessagePanel", &TMessageForm::MessagePanel)
                                  .Field("pnlInPnl", &TMessageForm::pnlInPnl)
                                  .Field("Label1", &TMessageForm::Label1)
                                  .Field("BitBtn1", &TMessageForm::BitBtn1)
                                  .Field("BitBtn2", &TMessageForm::BitBtn2)
                                  .Field("Timer1", &TMessageForm::Timer1)
                                  .Handler("FormCreate", &TMessageForm::FormCreate)
                                  .Handler("FormShow", &TMessageForm::FormShow)
                                  .Handler("BitBtn1Click", &TMessageForm::BitBtn1Click)
                                  .Handler("BitBtn2Click", &TMessageForm::BitBtn2Click)
                                  .Handler("Timer1Timer", &TMessageForm::Timer1Timer);
  return binding;
}

void TMessageForm::FormCreate(vcl::TObject*) {
  // Start-up makes the main window first, so this is its place then; without one (a program
  // part used alone) messages centre on the screen.
  const vcl::TForm* main = vcl::Application != nullptr ? vcl::Application->MainForm() : nullptr;
  // If this window is itself the main form, the screen's centre is used.
  if (main != nullptr && main != this) {
    centreTop_ = main->Top() + main->Height() / 2;
    centreLeft_ = main->Left() + main->Width() / 2;
  } else if (vcl::Screen != nullptr) {
    centreTop_ = vcl::Screen->Height() / 2;
    centreLeft_ = vcl::Screen->Width() / 2;
  }
}

void TMessageForm::FormShow(vcl::TObject*) {
  // Centres around the stored point: with centreLeft_ 500 and a width of 400, the left edge is
  // 300.
  SetBounds(centreLeft_ - Width() / 2, centreTop_ - Height() / 2, Width(), Height());
  BitBtn2->SetLeft(kCancelLeft);
  // Cancel's visibility was settled before the show, so it decides here where OK goes.
  BitBtn1->SetLeft(BitBtn2->Visible() ? kOkLeftBeside : kOkLeftAlone);
  if (BitBtn1->Visible()) BitBtn1->SetFocus();
  if (Label1->Width() > kMessageLabelMaxWidth) {
    Label1->SetClientWidth(kMessageLabelMaxWidth);
    Label1->SetWordWrap(true);
  }
  const QString text = Label1->Caption();
  // Without a newline the whole text counts as the first line. 68 characters are still centred, 69
  // are left-aligned.
  const qsizetype firstLine = text.indexOf('\n') < 0 ? text.size() : text.indexOf('\n');
  Label1->SetAlignment(firstLine > kCentredFirstLineMax ? vcl::taLeftJustify : vcl::taCenter);
}

void TMessageForm::BitBtn1Click(vcl::TObject*) {
  SetModalResult(kMessageOk);
}

void TMessageForm::BitBtn2Click(vcl::TObject*) {
  SetModalResult(kMessageCancel);
}

void TMessageForm::Timer1Timer(vcl::TObject*) {
  // Stopped first so it cannot fire again. Restoring the default keeps a special interval from
  // carrying over to the next timed notice.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(kDefaultCloseIntervalMs);
  Close();
}

bool ShowResultMessage(int32_t result, int32_t operation, MessageKind kind) {
  const ResultMessagePlan plan = PlanResultMessage(result, operation, kind);
  // A refused call touches nothing in the window. Kind 51 then gives false, but an OK-only kind
  // such as 1 gives true, since its answer does not depend on the button.
  if (!Available()) return plan.shows ? plan.AnswerFor(kMessageCancel) : plan.answer;
  TMessageForm& form = *MessageForm;
  Reset(form);
  if (plan.captionKey) form.SetCaption(LangDisplayText(*plan.captionKey));
  if (plan.setsText) form.Label1->SetCaption(LabelText(plan));
  // Reached with caption and label already changed when an operation succeeded: the call returns
  // true and no window appears.
  if (!plan.shows) return plan.answer;
  ApplyButtons(form, plan);
  return plan.AnswerFor(form.ShowModal());
}

bool ShowTimedNotice(MessageKind kind, int closeIntervalMs) {
  // Checked here as well, so that a refused notice does not alter the interval of the open one.
  if (Available()) MessageForm->Timer1->SetInterval(closeIntervalMs);
  return ShowResultMessage(0, 0, kind);
}

bool ShowComposedMessage(const QString& text) {
  // Set before the call, because the plan for this kind has setsText false and leaves the label
  // alone.
  if (Available()) MessageForm->Label1->SetCaption(text);
  return ShowResultMessage(0, 0, kCallerTextMessage);
}

int AskQuestion(const QString& text) {
  if (!Available()) return kMessageCancel;
  TMessageForm& form = *MessageForm;
  form.SetCaption(LangDisplayText("MSG"));
  form.Label1->SetCaption(text);
  form.BitBtn1->SetVisible(true);
  form.BitBtn1->SetEnabled(true);
  form.BitBtn2->SetVisible(true);
  form.BitBtn2->SetEnabled(true);
  // A timed notice closed by hand leaves its timer enabled, and that timer could close the
  // question as a Cancel.
  form.Timer1->SetEnabled(false);
  return form.ShowModal();
}

QString TwoLineText(std::string_view firstKey, std::string_view secondKey, int lineBreaks) {
  // Two breaks leave an empty line between the texts; zero or a negative count joins them
  // directly.
  return LangDisplayText(firstKey) + QString(std::max(lineBreaks, 0), '\n') +
         LangDisplayText(secondKey);
}

}  // namespace shell
