// Device commands: the request that makes the opened device (the session
// CurrentSession) restart, take over a written file, apply or store settings,
// survey, join or list its stations. Each operation sets its own reply
// timeout for its requests and puts the previous one back.
#pragma once

#include <cstdint>

namespace devlink {

// The command codes, sent big-endian, alone or followed by the bytes 01 00.
enum DeviceCommand : uint16_t {
  kCommandRestart = 0x0100,
  kCommandFirmwareTakeOver = 0x0200,      // take over the image written to "ap.img"
  kCommandApply = 0x0400,                 // with 01 00 also store, a restart follows
  kCommandSettingsFileTakeOver = 0x0500,  // take over the file written to "ap.cfg"
  kCommandFactorySettings = 0x0D00,
  kCommandSurveyFirstPage = 0x1002,
  kCommandJoin = 0x1003,  // join the access point whose ESSID was just set
  kCommandSurveySecondPage = 0x1004,
  kCommandStationList = 0x1005,
};

// The device's answers to a firmware take-over that refuse it.
inline constexpr uint16_t kFirmwareImageBad = 0x0201;
inline constexpr uint16_t kFirmwareImageWrong = 0x0202;

// Sends the code followed by 01 00; true when the reply data are the status
// word 00 00. For the firmware take-over it then pauses 5000 ms without
// processing messages, and a refusal is shown as the store result.
bool SendCommandWithParam(uint16_t code, uint16_t replyTimeoutMs);
// As SendCommandWithParam, the code sent alone.
bool SendCommandCode(uint16_t code, uint16_t replyTimeoutMs);
// As SendCommandCode, and the request's result must be 0 as well.
bool CommandSucceeds(uint16_t code, uint16_t replyTimeoutMs);

// Up to two restart commands, with a new login after a session the device
// calls invalid; the session is logged out afterwards. True when the device
// accepted.
bool RestartDevice(uint16_t replyTimeoutMs);

}  // namespace devlink
