// The program's one message window, made once at start-up and shown modally for every
// message, notice and question, and ShowResultMessage, which fills it from the message table.
//
// One message at a time: while the window is open (a timer handler running inside an open
// message), every further request is refused quietly and its caller gets what a Cancel gives.
#pragma once

#include <QString>
#include <cstdint>
#include <string_view>

#include "shell/message_table.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/image.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/forms/form.h"
#include "vcl/loader/bindings.h"
#include "vcl/misc/timer.h"

namespace shell {

class TMessageForm : public vcl::TForm {
 public:
  explicit TMessageForm(vcl::TComponent* owner);
  ~TMessageForm() override;

  static const vcl::FormBinding& Binding();

  // Shown now (a message is open).
  bool IsOpen() const { return Visible() || Modal(); }

  // Handlers of the stored description.
  void FormCreate(vcl::TObject* sender);
  void FormShow(vcl::TObject* sender);
  void BitBtn1Click(vcl::TObject* sender);
  void BitBtn2Click(vcl::TObject* sender);
  void Timer1Timer(vcl::TObject* sender);

  vcl::TPanel* pnlImage = nullptr;
  vcl::TImage* ImageVL = nullptr;
  vcl::TPanel* MessagePanel = nullptr;
  vcl::TPanel* pnlInPnl = nullptr;
  vcl::TLabel* Label1 = nullptr;
  vcl::TBitBtn* BitBtn1 = nullptr;  // OK
  vcl::TBitBtn* BitBtn2 = nullptr;  // Cancel
  vcl::TTimer* Timer1 = nullptr;    // closes timed notices

 private:
  // The centre of the main window when this window was made.
  int32_t centreTop_ = 0;
  int32_t centreLeft_ = 0;
};

// The one instance; start-up makes it (Application->CreateForm(MessageForm)).
inline TMessageForm* MessageForm = nullptr;

// Widths and lengths of the layout done each time the window shows.
inline constexpr int kMessageLabelMaxWidth = 320;
inline constexpr int kCentredFirstLineMax = 68;  // characters; a longer first line is left-aligned

// Fills the window from the message table and shows it modally when the table says so; true when
// the outcome counts as success (see PlanResultMessage). Returns only after the window closed.
// With the window open, or not made, nothing changes: the answer is what a Cancel gives.
bool ShowResultMessage(int32_t result, int32_t operation, MessageKind kind);

// A timed notice (kinds 5, 7, 9) that closes after `closeIntervalMs` instead of the current
// interval, which falls back to 2000 ms when the timer closes it.
bool ShowTimedNotice(MessageKind kind, int closeIntervalMs);

// Kind 24 with a text of the caller's own; refused like any message while the window is open.
bool ShowComposedMessage(const QString& text);

// The question pattern: caption "MSG", the text, OK and Cancel, no timer, modal. Returns the
// modal result: kMessageOk for yes; kMessageCancel for no, the close box, and a refused question.
int AskQuestion(const QString& text);

// The language texts of two keys, one under the other (`lineBreaks` newlines between them).
QString TwoLineText(std::string_view firstKey, std::string_view secondKey, int lineBreaks = 1);

}  // namespace shell
