// Drives the emulator core without sockets: requests built with the project
// codec in the program's direction, replies taken apart with its check.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "link/codec/body_reader.h"
#include "link/codec/packet_builder.h"
#include "link/codec/packet_check.h"
#include "tools/emulator/core/emulator.h"

namespace kqemutest {

using kqemu::Bytes;
using kqemu::Mac;

inline const Mac kPc = *Mac::Parse("02:00:00:00:10:00");
inline const Mac kDevice = *Mac::Parse("02:00:00:00:00:01");
inline constexpr uint32_t kPcId = 0x12345678;

// A received reply: its frame and, when it passed the packet check, header and body.
struct Reply {
  std::string interfaceName;
  Bytes frame;
  bool valid = false;
  devlink::MgmtHeader header;
  Bytes body;
  Mac source() const { return Mac::From(&frame[6]); }
  Mac destination() const { return Mac::From(frame.data()); }
  devlink::MgmtBodyReader Reader() const { return devlink::MgmtBodyReader(body); }
};

class EmulatorHarness {
 public:
  EmulatorHarness() : emulator_({"dv0", "dv1"}, 1) { Must("set jitter_ms=0"); }

  kqemu::Emulator& emulator() { return emulator_; }
  int64_t now = 1000;

  kqemu::ControlAnswer Control(const std::string& line) { return emulator_.Control(line, now); }
  void Must(const std::string& line) {
    kqemu::ControlAnswer answer = Control(line);
    ASSERT_FALSE(answer.lines.empty()) << line;
    ASSERT_EQ(answer.lines[0].rfind("ok", 0), 0u) << line << " -> " << answer.lines[0];
  }

  // Sends a frame from the pc and returns what comes back within `waitMs`.
  std::vector<Reply> Exchange(const Bytes& frame, int waitMs = 50,
                              const std::string& interfaceName = "dv0") {
    emulator_.OnFrame(interfaceName, frame, now);
    return Advance(waitMs);
  }

  // Moves the clock on and collects the frames sent meanwhile.
  std::vector<Reply> Advance(int ms) {
    std::vector<Reply> replies;
    int64_t end = now + ms;
    for (;;) {
      std::optional<int64_t> next = emulator_.NextDue();
      int64_t step = next && *next <= end ? std::max(*next, now) : end;
      now = step;
      for (kqemu::Outgoing& out : emulator_.TakeDue(now)) replies.push_back(Parse(out));
      if (!next || *next > end) break;
    }
    now = end;
    return replies;
  }

  static Reply Parse(const kqemu::Outgoing& out) {
    Reply reply;
    reply.interfaceName = out.interfaceName;
    reply.frame = out.frame;
    if (out.frame.size() > 14) {
      std::span<const uint8_t> payload(out.frame.data() + 14, out.frame.size() - 14);
      reply.valid = devlink::CheckMgmtPacket(payload, reply.header);
      if (reply.valid) {
        reply.body.assign(payload.begin() + 17, payload.begin() + 17 + (reply.header.length - 4));
      }
    }
    return reply;
  }

  // A frame from the pc to the device (or to everybody for discovery), padded
  // to 60 bytes as the program's packet driver does.
  template <typename Body>
  Bytes Frame(const Body& body, uint16_t sequence, const Mac& to = kDevice,
              uint32_t destinationId = 1, const Mac& from = kPc) {
    Bytes packet(1500);
    size_t length = devlink::BuildMgmtPacket(packet, destinationId, kPcId, sequence, body);
    EXPECT_GT(length, 0u);
    packet.resize(length);
    Bytes frame(to.bytes.begin(), to.bytes.end());
    frame.insert(frame.end(), from.bytes.begin(), from.bytes.end());
    frame.push_back(0xAA);
    frame.push_back(0xAA);
    frame.insert(frame.end(), packet.begin(), packet.end());
    if (frame.size() < 60) frame.resize(60, 0);
    return frame;
  }

  Bytes Discovery(uint16_t sequence) {
    devlink::DiscoveryRequest body;
    for (int i = 0; i < 3; ++i) body.elements[i].tag = static_cast<uint16_t>(3 + i);
    return Frame(body, sequence, kqemu::kBroadcastMac, 0);
  }

  Bytes Login(const std::string& password, uint16_t sequence, const Mac& to = kDevice,
              const Mac& from = kPc) {
    return Frame(devlink::SessionPacket{devlink::kSessionLogin, 0, 0, "admin", password}, sequence,
                 to, 1, from);
  }

  // Logs in and returns the session index (0 when refused).
  uint16_t LogIn(const std::string& password = "admin", const Mac& to = kDevice,
                 const Mac& from = kPc) {
    std::vector<Reply> replies = Exchange(Login(password, sequence_++, to, from));
    if (replies.size() != 1 || !replies[0].valid) return 0;
    devlink::MgmtBodyReader reader = replies[0].Reader();
    reader.U16();
    uint16_t status = reader.U16();
    uint16_t index = reader.U16();
    return status == 0 ? index : 0;
  }

  uint16_t NextSequence() { return sequence_++; }

  // Sends a request with a fresh sequence and returns the one reply (or fails).
  template <typename Body>
  Reply Ask(const Body& body, int waitMs = 50, const Mac& to = kDevice) {
    std::vector<Reply> replies = Exchange(Frame(body, sequence_++, to), waitMs);
    EXPECT_EQ(replies.size(), 1u);
    if (replies.size() != 1) return Reply{};
    EXPECT_TRUE(replies[0].valid);
    return replies[0];
  }

  // A command's reply: header status and data.
  std::pair<uint16_t, Bytes> Command(uint16_t session, const Bytes& code, int waitMs = 50) {
    Reply reply =
        Ask(devlink::CommandRequest{session, static_cast<uint16_t>(code.size()), code}, waitMs);
    devlink::MgmtBodyReader reader = reply.Reader();
    reader.U16();
    uint16_t status = reader.U16();
    uint16_t length = reader.U16();
    std::span<const uint8_t> data = reader.Bytes(length);
    return {status, Bytes(data.begin(), data.end())};
  }

 private:
  kqemu::Emulator emulator_;
  uint16_t sequence_ = 100;
};

// CRC-16/XMODEM, bit by bit: an independent check of the codec's table.
inline uint16_t BitwiseCrc16(const uint8_t* bytes, size_t count) {
  uint16_t crc = 0;
  for (size_t i = 0; i < count; ++i) {
    crc ^= static_cast<uint16_t>(bytes[i] << 8);
    for (int bit = 0; bit < 8; ++bit) {
      crc = static_cast<uint16_t>(crc & 0x8000 ? crc << 1 ^ 0x1021 : crc << 1);
    }
  }
  return crc;
}

inline Bytes HexBytes(const std::string& text) {
  return *kqemu::FromHex(text);
}

}  // namespace kqemutest
