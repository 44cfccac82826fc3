// The message table of the program's one message window: which caption, text, buttons and timer
// a call of ShowResultMessage gets, and what it tells its caller. Pure data and decisions; the
// window itself is TMessageForm (shell/message_form.h).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace shell {

// The kind argument of ShowResultMessage: 0 reports a request's result, 1 to 52 are the
// numbered messages; above 52 nothing is shown.
using MessageKind = uint32_t;
inline constexpr MessageKind kOperationResult = 0;
inline constexpr MessageKind kCallerTextMessage = 24;  // shows the text the caller put in Label1
inline constexpr MessageKind kLastMessageKind = 52;

// Modal results of the message window: OK, and Cancel (also the timer and the close box).
inline constexpr int kMessageOk = 1;
inline constexpr int kMessageCancel = 2;

// Timer1's interval: the default, and the one kind 28 sets before it starts the timer.
inline constexpr int kDefaultCloseIntervalMs = 2000;
inline constexpr int kFlashCloseIntervalMs = 10000;

enum class MessageButtons {
  kOk,        // OK only
  kTimed,     // no button; the window closes by its timer
  kOkCancel,  // OK and Cancel
};

struct NumberedMessage {
  std::array<std::string_view, 2> textKeys;  // the second empty for one line; both empty: none
  MessageButtons buttons = MessageButtons::kOk;
  int intervalMs = 0;       // set before the timer starts; 0 keeps the current interval
  bool shown = true;        // false: nothing is shown and the result is false (46, 47)
  bool callerText = false;  // Label1 keeps what the caller put there (24)
};

// Index = kind; entry 0 is the operation result, described by the two look-ups below.
extern const std::array<NumberedMessage, kLastMessageKind + 1> kNumberedMessages;

// The caption key of an operation (the packet type of the request reported by kind 0), or
// nullopt when the table has none.
std::optional<std::string_view> OperationCaptionKey(int32_t operation);
// "MSG_RESULT01" to "MSG_RESULT10" for the results 0 to 9; nullopt for any other.
std::optional<std::string_view> ResultTextKey(int32_t result);

// What one call of ShowResultMessage does.
struct ResultMessagePlan {
  std::optional<std::string_view> captionKey;  // nullopt: the caption is not changed
  std::array<std::string_view, 2> textKeys;    // the lines of Label1, when setsText
  bool setsText = false;
  MessageButtons buttons = MessageButtons::kOk;
  int intervalMs = 0;  // 0 keeps Timer1's interval
  bool shows = false;
  // The answer: without the window, `answer`; with it, `answer`, or only for OK when okOnly.
  bool answer = false;
  bool okOnly = false;

  bool AnswerFor(int modalResult) const { return okOnly ? modalResult == kMessageOk : answer; }
};

ResultMessagePlan PlanResultMessage(int32_t result, int32_t operation, MessageKind kind);

}  // namespace shell
