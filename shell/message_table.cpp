/*
 * Decides what a message call shows and answers, without touching the window. Kind 0 is worked out
 * from the operation and result look-ups, the other kinds from an array indexed by kind.
 * PlanResultMessage turns either into a plan. It starts from a default plan that shows nothing and
 * answers false, so an early return means a failed call without a window.
 */
#include "shell/message_table.h"

namespace shell {
namespace {

constexpr NumberedMessage Ok(std::string_view key) {
  return {{key, {}}, MessageButtons::kOk};
}
// Leaves intervalMs at 0, so the timer runs with whatever interval it has at that moment.
constexpr NumberedMessage Timed(std::string_view first, std::string_view second = {}) {
  return {{first, second}, MessageButtons::kTimed};
}
// Fills a place in the table so that the kinds after it keep their index.
constexpr NumberedMessage Nothing() {
  NumberedMessage message;
  message.shown = false;
  return message;
}

constexpr NumberedMessage kCallerText = [] {
  NumberedMessage message;
  message.callerText = true;
  return message;
}();

// Starts from a Timed entry and adds a fixed interval, which replaces one preset through
// ShowTimedNotice.
constexpr NumberedMessage kFlashRom = [] {
  NumberedMessage message = Timed("MSG_FLASHROM");
  message.intervalMs = kFlashCloseIntervalMs;
  return message;
}();

// The one entry with a Cancel button, and so the one whose answer depends on the button pressed.
constexpr NumberedMessage kEncryptedJoin = {{"MSG_SUCCESSENCRYPT", {}}, MessageButtons::kOkCancel};

// Pairs instead of an indexed array, because the operation numbers have gaps.
struct OperationCaption {
  int32_t operation;
  std::string_view key;
};

constexpr std::array<OperationCaption, 11> kOperationCaptions = {{
    {0, "MSG_STRING01"},   // discovery
    {2, "MSG_STRING02"},   // get
    {4, "MSG_STRING03"},   // login
    {5, "MSG_STRING04"},   // logout
    {6, "MSG_STRING05"},   // set
    {8, "MSG_STRING06"},   // open file
    {10, "MSG_STRING07"},  // close file
    {12, "MSG_STRING08"},  // read block
    {14, "MSG_STRING09"},  // write block
    {16, "MSG_STRING10"},
    {17, "MSG_STRING02"},
}};

// The index is the result number: result 7 takes "MSG_RESULT08".
constexpr std::array<std::string_view, 10> kResultTextKeys = {
    "MSG_RESULT01", "MSG_RESULT02", "MSG_RESULT03", "MSG_RESULT04", "MSG_RESULT05",
    "MSG_RESULT06", "MSG_RESULT07", "MSG_RESULT08", "MSG_RESULT09", "MSG_RESULT10"};

constexpr int32_t kGetOperation = 2;
constexpr int32_t kGetAnsweredWithStatus7 = 7;

}  // namespace

// The position is the kind, so an entry inserted in the middle would renumber those after it.
// Entry 0 only holds the place: PlanResultMessage handles kind 0 before it reads the table.
const std::array<NumberedMessage, kLastMessageKind + 1> kNumberedMessages = {{
    {},  // 0: the operation result
    Ok("MSG_NU"),
    Ok("MSG_OPENFAIL"),
    Ok("MSG_OVERFLOW"),
    Ok("MSG_XPAS"),
    Timed("MSG_CDPAS", "MSG_RPAS"),  // 5
    Ok("MSG_CXPAS"),
    Timed("MSG_RPAS"),
    Ok("MSG_RXPAS"),
    Timed("MSG_UPAS", "MSG_RPAS"),
    Ok("MSG_UXPAS"),  // 10
    Ok("MSG_DUMP"),
    Ok("MSG_OUTRTS"),
    Ok("MSG_OUTFRAG"),
    Ok("MSG_DIFPAS"),
    Ok("MSG_NOIMPORT"),  // 15
    Ok("MSG_OUTIMPORT"),
    Ok("MSG_ACCESSAPY2"),
    Ok("MSG_XACCESSAPY"),
    Ok("MSG_XACCESS"),
    Ok("MSG_XDACCESS"),  // 20
    Ok("MSG_XIP"),
    Ok("MSG_XNETMASK"),
    Ok("MSG_XGATEWAY"),
    kCallerText,
    Ok("CMD_STORE_BAD"),  // 25
    Ok("CMD_STORE_WRONG"),
    Ok("CMD_STORE_FAIL"),
    kFlashRom,
    Ok("MSG_CDPAS"),
    Ok("MSG_ESSID"),  // 30
    Ok("MSG_XFACCESS"),
    Ok("MSG_XPSKLENGTH"),
    Ok("MSG_XMACREPEAT"),
    Ok("MSG_XFILESIZEEMPTY"),
    Ok("MSG_XFILENAMEEMPTY"),  // 35
    Ok("MSG_XESSIDANY"),
    Ok("MSG_XNETMASK2"),
    Ok("MSG_XNETMASK3"),
    Ok("MSG_XCRSTATUS"),
    Ok("MSG_XESSIDANY2"),  // 40
    Ok("MSG_XWPAPSKHEX"),
    {{"MSG_APENCRYPTED", "MSG_ENTERWEPKEY"}, MessageButtons::kOk},
    Ok("MSG_MACITSELF"),
    Ok("MSG_MACMULTICAST"),
    Ok("MSG_MACBROADCAST"),  // 45
    Nothing(),
    Nothing(),
    Ok("MSG_OUTDTIM"),
    Ok("MSG_OUTBEACON"),
    Ok("MSG_NOTWPA"),  // 50
    kEncryptedJoin,
    Ok("MSG_WDSAC"),
}};

std::optional<std::string_view> OperationCaptionKey(int32_t operation) {
  for (const OperationCaption& entry : kOperationCaptions) {
    if (entry.operation == operation) return entry.key;
  }
  return std::nullopt;
}

std::optional<std::string_view> ResultTextKey(int32_t result) {
  // Tested before indexing, since the result is signed and may be negative.
  if (result < 0 || result >= static_cast<int32_t>(kResultTextKeys.size())) return std::nullopt;
  return kResultTextKeys[result];
}

ResultMessagePlan PlanResultMessage(int32_t result, int32_t operation, MessageKind kind) {
  ResultMessagePlan plan;
  // Guards the table index below. The kind is unsigned, so a negative number passed in arrives as
  // a huge one and stops here too.
  if (kind > kLastMessageKind) return plan;

  if (kind == kOperationResult) {
    plan.captionKey = OperationCaptionKey(operation);
    if (!plan.captionKey) return plan;
    const std::optional<std::string_view> textKey = ResultTextKey(result);
    // The caption key is already set here: operation 2 with result 12 changes the caption, shows
    // nothing and answers false.
    if (!textKey) return plan;
    plan.textKeys = {*textKey, {}};
    plan.setsText = true;
    // Result 7 is a success for operation 2 and stays silent. For operation 6 it shows a message,
    // and the answer is false even after OK.
    const bool success =
        result == 0 || (operation == kGetOperation && result == kGetAnsweredWithStatus7);
    plan.answer = success;
    plan.shows = !success;
    return plan;
  }

  const NumberedMessage& message = kNumberedMessages[kind];
  if (!message.shown) return plan;
  plan.captionKey = "MSG";
  plan.textKeys = message.textKeys;
  plan.setsText = !message.callerText;
  plan.buttons = message.buttons;
  plan.intervalMs = message.intervalMs;
  plan.shows = true;
  plan.answer = true;
  // With a single button or a timer, closing in whatever way gives true; with Cancel on offer,
  // only OK does.
  plan.okOnly = message.buttons == MessageButtons::kOkCancel;
  return plan;
}

}  // namespace shell
