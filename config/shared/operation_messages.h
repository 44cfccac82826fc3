// The message-table entries that the device operations of the configuration
// windows show: the operations whose results they report (kind 0) and the
// numbered messages.
#pragma once

#include "shell/message_form.h"
#include "shell/message_table.h"

namespace config {

// Operations of kind 0: the request whose result is reported.
inline constexpr int kOperationSet = 6;
inline constexpr int kOperationOpenFile = 8;
inline constexpr int kOperationReadBlock = 12;
inline constexpr int kOperationWriteBlock = 14;

// Numbered messages.
inline constexpr shell::MessageKind kMessageOpenFail = 2;         // "MSG_OPENFAIL"
inline constexpr shell::MessageKind kMessageOverflow = 3;         // "MSG_OVERFLOW"
inline constexpr shell::MessageKind kNoticeRestarting = 5;        // "MSG_CDPAS", "MSG_RPAS"
inline constexpr shell::MessageKind kMessageNotTakenOver = 6;     // "MSG_CXPAS"
inline constexpr shell::MessageKind kNoticeUpgraded = 9;          // "MSG_UPAS", "MSG_RPAS"
inline constexpr shell::MessageKind kMessageNotUpgraded = 10;     // "MSG_UXPAS"
inline constexpr shell::MessageKind kMessageCompleted = 29;       // "MSG_CDPAS"
inline constexpr shell::MessageKind kMessageFileEmpty = 34;       // "MSG_XFILESIZEEMPTY"
inline constexpr shell::MessageKind kMessageNoFileName = 35;      // "MSG_XFILENAMEEMPTY"
inline constexpr shell::MessageKind kMessageWpaNotJoinable = 50;  // "MSG_NOTWPA"
inline constexpr shell::MessageKind kQuestionJoin = 51;           // "MSG_SUCCESSENCRYPT"

// Shows the numbered message; true when its outcome counts as success (OK
// to a question).
inline bool ShowNumberedMessage(shell::MessageKind kind) {
  return shell::ShowResultMessage(0, 0, kind);
}

}  // namespace config
