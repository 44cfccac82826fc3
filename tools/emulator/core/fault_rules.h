// Fault injection: rules of the form match -> actions -> count.
//
//   fault add dev=02:00:00:00:00:01 type=2 status=7 count=1
//
// Match keys (all given must hold): dev, iface, client (the requester's MAC),
// type, sub (session subtype), cmd (command code), file, tag (a get or set
// that holds it), nth (only the n-th request the other keys match), copy
// ("k" or "a-b": the k-th copy of one request sequence, counted per client).
// count=N|always (default always) limits how often the rule acts.
//
// Actions: drop, reboot-first, delay=ms, dup=n, gap=ms, seq=+k|-k|prev,
// session=+-k, handle=+-k, offset=+-k, length=+-k, status=n, index=n,
// data=hex|empty, rtype=n, omit-term, add-elem=tag:hex, del-elem=tag, crc,
// magic, L=+-k, bodycut=n, truncate=n, pad=n, oversize, ethertype=n,
// from=mac, to=mac, bcast, pre=sessioncheck:b|logout:s|hex:bytes.
// Flag actions take "=1".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/emulator/core/bytes.h"
#include "tools/emulator/core/command_line.h"

namespace kqemu {

// What is known of a request when the rules are asked.
struct RequestFacts {
  Mac device;
  std::string interfaceName;
  Mac client;
  int type = -1;
  int subtype = -1;
  int command = -1;
  std::string file;
  std::vector<uint16_t> tags;
  int copy = 1;  // 1 for the first request with this sequence, 2 for its first resend, ...
  uint16_t previousSequence = 0;  // of the client's request before this one (not matched on)
};

struct PreSend {
  enum class Kind { kSessionCheck, kLogout, kRaw } kind = Kind::kRaw;
  uint16_t index = 0;
  Bytes raw;  // a whole packet, sent as given
};

struct FaultActions {
  bool drop = false;
  bool rebootFirst = false;
  int delayMs = 0;
  int duplicates = 0;
  int gapMs = 0;
  std::optional<int> sequenceDelta;
  bool previousSequence = false;
  std::optional<int> sessionDelta, handleDelta, offsetDelta, lengthDelta;
  std::optional<int> status, index, replyType;
  std::optional<Bytes> data;
  bool omitTerminator = false;
  std::vector<std::pair<uint16_t, Bytes>> addElements;
  std::vector<uint16_t> deleteElements;
  bool badCrc = false, badMagic = false, oversize = false, broadcast = false;
  std::optional<int> lengthFieldDelta, bodyCut, truncate, pad, etherType;
  std::optional<Mac> from, to;
  std::vector<PreSend> preSends;

  // The actions of a later rule are laid over these.
  void Merge(const FaultActions& later);
  bool AltersReply() const;
};

struct FaultRule {
  int id = 0;
  std::string text;  // as given
  std::optional<Mac> device, client;
  std::string interfaceName, file;
  std::optional<int> type, subtype, command, tag;
  int nth = 0;
  int copyFrom = 0, copyTo = 0;  // 0: any copy
  int remaining = -1;            // -1: always
  FaultActions actions;
  int matched = 0;  // requests the match keys took (for nth)
  int applied = 0;

  // Parses the arguments of "fault add"; the answer is empty or the reason.
  static std::string Parse(const CommandLine& command, FaultRule& rule);
  // Counts the request and answers whether the rule acts on it now.
  bool TakeRequest(const RequestFacts& facts);
};

class FaultRules {
 public:
  int Add(FaultRule rule);  // returns its id
  void Clear() { rules_.clear(); }
  bool Remove(int id);
  // The merged actions of every rule that acts on the request, and their ids.
  FaultActions Apply(const RequestFacts& facts, std::vector<int>& ids);
  std::vector<std::string> Describe() const;
  bool Empty() const { return rules_.empty(); }

 private:
  std::vector<FaultRule> rules_;
  int nextId_ = 1;
};

}  // namespace kqemu
