/*
 * Turns the key=value arguments of a fault command into a rule and decides, request by request,
 * which rules act and with what combined effect. Parse fills the match keys itself and hands other
 * keys to a table of setters, each of which writes into the rule's FaultActions. For a request,
 * Apply asks the stored rules in the order they were added; TakeRequest compares the keys and
 * moves the rule's counters, and Merge folds the acting rules into one set of actions. Those
 * counters live in the rules, so asking about a request is itself a change of state and belongs
 * once to each request.
 */
#include "tools/emulator/core/fault_rules.h"

#include <algorithm>
#include <functional>
#include <map>

namespace kqemu {
namespace {

using ActionSetter = std::function<std::string(FaultActions&, const std::string&)>;

// Accepts a leading plus, which is cut off before ParseNumber sees the text, so "+3" and "3" both
// give 3. The limits are checked on the wide value, which keeps the cast to int lossless.
std::optional<int> SignedNumber(const std::string& text) {
  std::string digits = !text.empty() && text[0] == '+' ? text.substr(1) : text;
  std::optional<long long> value = ParseNumber(digits);
  if (!value || *value < -0x7FFFFFFFLL || *value > 0x7FFFFFFFLL) return std::nullopt;
  return static_cast<int>(*value);
}

// The member pointer is captured by value, so the setter stays usable after this call has
// returned. "0" is accepted too and still counts as an action in Parse, but it cannot undo a flag
// set by another rule, because Merge joins flags with "or".
ActionSetter FlagAction(bool FaultActions::*field) {
  return [=](FaultActions& actions, const std::string& value) -> std::string {
    if (value != "1" && value != "0") return "takes =1";
    actions.*field = value == "1";
    return {};
  };
}

// Negative values are refused, so the delays and duplicates that Merge adds up can't cancel each
// other out.
ActionSetter IntAction(int FaultActions::*field) {
  return [=](FaultActions& actions, const std::string& value) -> std::string {
    std::optional<int> number = SignedNumber(value);
    if (!number || *number < 0) return "not a count";
    actions.*field = *number;
    return {};
  };
}

// Setting the field to 0 is not the same as leaving it out: status=0 gives an optional that holds
// 0, and both Merge and AltersReply go by whether a value is there.
ActionSetter OptionalAction(std::optional<int> FaultActions::*field) {
  return [=](FaultActions& actions, const std::string& value) -> std::string {
    std::optional<int> number = SignedNumber(value);
    if (!number) return "not a number";
    actions.*field = *number;
    return {};
  };
}

ActionSetter MacAction(std::optional<Mac> FaultActions::*field) {
  return [=](FaultActions& actions, const std::string& value) -> std::string {
    std::optional<Mac> mac = Mac::Parse(value);
    if (!mac) return "not a MAC address";
    actions.*field = *mac;
    return {};
  };
}

// Built on the first call and shared afterwards. Parse looks here only after its own match keys,
// so an action named like one of those would not be reached.
const std::map<std::string, ActionSetter>& ActionSetters() {
  static const std::map<std::string, ActionSetter> setters = {
      {"drop", FlagAction(&FaultActions::drop)},
      {"reboot-first", FlagAction(&FaultActions::rebootFirst)},
      {"delay", IntAction(&FaultActions::delayMs)},
      {"dup", IntAction(&FaultActions::duplicates)},
      {"gap", IntAction(&FaultActions::gapMs)},
      {"seq",
       [](FaultActions& actions, const std::string& value) -> std::string {
         // "prev" sets a flag of its own and leaves the delta alone, so after a merge both can be
         // set.
         if (value == "prev") {
           actions.previousSequence = true;
           return {};
         }
         std::optional<int> delta = SignedNumber(value);
         if (!delta) return "not +k, -k or prev";
         actions.sequenceDelta = *delta;
         return {};
       }},
      {"session", OptionalAction(&FaultActions::sessionDelta)},
      {"handle", OptionalAction(&FaultActions::handleDelta)},
      {"offset", OptionalAction(&FaultActions::offsetDelta)},
      {"length", OptionalAction(&FaultActions::lengthDelta)},
      {"status", OptionalAction(&FaultActions::status)},
      {"index", OptionalAction(&FaultActions::index)},
      {"rtype", OptionalAction(&FaultActions::replyType)},
      {"data",
       [](FaultActions& actions, const std::string& value) -> std::string {
         // "empty" yields a value holding zero bytes, which is different from no value: the first
         // counts as replacement data, the second leaves the data alone.
         std::optional<Bytes> bytes = value == "empty" ? Bytes{} : FromHex(value);
         if (!bytes) return "not hex or empty";
         actions.data = *bytes;
         return {};
       }},
      {"omit-term", FlagAction(&FaultActions::omitTerminator)},
      {"add-elem",
       [](FaultActions& actions, const std::string& value) -> std::string {
         // Without a colon the whole text is the tag and the element gets no bytes; "5:0a0b" gives
         // tag 5 with two bytes. The tag is range-checked before it is narrowed to 16 bits.
         size_t colon = value.find(':');
         std::optional<long long> tag = ParseNumber(value.substr(0, colon));
         std::optional<Bytes> bytes =
             colon == std::string::npos ? Bytes{} : FromHex(value.substr(colon + 1));
         if (!tag || *tag < 0 || *tag > 0xFFFF || !bytes || bytes->size() > 255) {
           return "not tag:hex";
         }
         actions.addElements.emplace_back(static_cast<uint16_t>(*tag), *bytes);
         return {};
       }},
      {"del-elem",
       [](FaultActions& actions, const std::string& value) -> std::string {
         std::optional<long long> tag = ParseNumber(value);
         if (!tag || *tag < 0 || *tag > 0xFFFF) return "not a tag";
         actions.deleteElements.push_back(static_cast<uint16_t>(*tag));
         return {};
       }},
      {"crc", FlagAction(&FaultActions::badCrc)},
      {"magic", FlagAction(&FaultActions::badMagic)},
      {"L", OptionalAction(&FaultActions::lengthFieldDelta)},
      {"bodycut", OptionalAction(&FaultActions::bodyCut)},
      {"truncate", OptionalAction(&FaultActions::truncate)},
      {"pad", OptionalAction(&FaultActions::pad)},
      {"oversize", FlagAction(&FaultActions::oversize)},
      {"ethertype", OptionalAction(&FaultActions::etherType)},
      {"from", MacAction(&FaultActions::from)},
      {"to", MacAction(&FaultActions::to)},
      {"bcast", FlagAction(&FaultActions::broadcast)},
      {"pre",
       [](FaultActions& actions, const std::string& value) -> std::string {
         // "logout:3" splits into the kind "logout" and the index 3. The hex branch sets no kind
         // because PreSend starts out as kRaw. Entries are appended, so several packets keep their
         // order.
         size_t colon = value.find(':');
         std::string kind = value.substr(0, colon);
         std::string argument = colon == std::string::npos ? "" : value.substr(colon + 1);
         PreSend send;
         if (kind == "hex") {
           std::optional<Bytes> bytes = FromHex(argument);
           if (!bytes) return "hex: needs bytes";
           send.raw = *bytes;
         } else {
           std::optional<long long> index = ParseNumber(argument);
           if (!index || *index < 0 || *index > 0xFFFF) return "needs :index";
           send.index = static_cast<uint16_t>(*index);
           if (kind == "sessioncheck") {
             send.kind = PreSend::Kind::kSessionCheck;
           } else if (kind == "logout") {
             send.kind = PreSend::Kind::kLogout;
           } else {
             return "not sessioncheck, logout or hex";
           }
         }
         actions.preSends.push_back(send);
         return {};
       }},
  };
  return setters;
}

// An unset later value leaves the earlier one standing.
template <typename T>
void Over(std::optional<T>& mine, const std::optional<T>& later) {
  if (later) mine = later;
}

}  // namespace

// Flags are joined, delays and duplicates add up, the longer gap wins, and for single values the
// later rule wins: delay=100 status=7 followed by delay=50 status=9 gives a delay of 150 and
// status 9. Apply starts from a default FaultActions, so a new field that is not merged here would
// never reach its result.
void FaultActions::Merge(const FaultActions& later) {
  drop |= later.drop;
  rebootFirst |= later.rebootFirst;
  delayMs += later.delayMs;
  duplicates += later.duplicates;
  gapMs = std::max(gapMs, later.gapMs);
  Over(sequenceDelta, later.sequenceDelta);
  previousSequence |= later.previousSequence;
  Over(sessionDelta, later.sessionDelta);
  Over(handleDelta, later.handleDelta);
  Over(offsetDelta, later.offsetDelta);
  Over(lengthDelta, later.lengthDelta);
  Over(status, later.status);
  Over(index, later.index);
  Over(replyType, later.replyType);
  Over(data, later.data);
  omitTerminator |= later.omitTerminator;
  // Lists are joined rather than replaced, with the earlier rule's entries first.
  addElements.insert(addElements.end(), later.addElements.begin(), later.addElements.end());
  deleteElements.insert(deleteElements.end(), later.deleteElements.begin(),
                        later.deleteElements.end());
  badCrc |= later.badCrc;
  badMagic |= later.badMagic;
  oversize |= later.oversize;
  broadcast |= later.broadcast;
  Over(lengthFieldDelta, later.lengthFieldDelta);
  Over(bodyCut, later.bodyCut);
  Over(truncate, later.truncate);
  Over(pad, later.pad);
  Over(etherType, later.etherType);
  Over(from, later.from);
  Over(to, later.to);
  preSends.insert(preSends.end(), later.preSends.begin(), later.preSends.end());
}

// Tests whether values are present, not what they are, so session=+0 or data=empty also answers
// true. Drop, reboot, delay, duplicates, gap and the extra packets sent beforehand don't count as
// altering the reply.
bool FaultActions::AltersReply() const {
  return sequenceDelta || previousSequence || sessionDelta || handleDelta || offsetDelta ||
         lengthDelta || status || index || replyType || data || omitTerminator ||
         !addElements.empty() || !deleteElements.empty() || badCrc || badMagic || oversize ||
         broadcast || lengthFieldDelta || bodyCut || truncate || pad || etherType || from || to;
}

// Expects a fresh rule, since the text and the list actions are appended to. Arguments are stored
// as they are read, so after a refusal the rule is partly filled and should be discarded.
std::string FaultRule::Parse(const CommandLine& command, FaultRule& rule) {
  bool anyAction = false;
  for (const auto& [key, value] : command.arguments) {
    rule.text += (rule.text.empty() ? "" : " ") + key + "=" + value;
    // Leaves the field untouched when the value is refused, and checks the range before narrowing
    // to int.
    auto number = [&](std::optional<int>& field, long long high) -> std::string {
      std::optional<long long> parsed = ParseNumber(value);
      if (!parsed || *parsed < 0 || *parsed > high) return key + ": not a number in range";
      field = static_cast<int>(*parsed);
      return {};
    };
    std::string refused;
    if (key == "dev" || key == "client") {
      // "*" leaves the optional unset, which TakeRequest reads as no restriction.
      if (value != "*") {
        std::optional<Mac> mac = Mac::Parse(value);
        if (!mac) return key + ": not a MAC address";
        (key == "dev" ? rule.device : rule.client) = *mac;
      }
    } else if (key == "iface") {
      rule.interfaceName = value;
    } else if (key == "file") {
      rule.file = value;
    } else if (key == "type") {
      refused = number(rule.type, 0xFFFF);
    } else if (key == "sub") {
      refused = number(rule.subtype, 0xFFFF);
    } else if (key == "cmd") {
      refused = number(rule.command, 0xFFFF);
    } else if (key == "tag") {
      refused = number(rule.tag, 0xFFFF);
    } else if (key == "nth") {
      // 0 means that no particular request is picked, the same as leaving the key out.
      std::optional<int> nth;
      refused = number(nth, 1 << 30);
      rule.nth = nth.value_or(0);
    } else if (key == "copy") {
      // "3" becomes the range 3 to 3 and "2-4" the range 2 to 4, both ends included. Copies start
      // at 1 because a copyFrom of 0 stands for any copy.
      size_t dash = value.find('-');
      std::optional<long long> from = ParseNumber(value.substr(0, dash));
      std::optional<long long> to =
          dash == std::string::npos ? from : ParseNumber(value.substr(dash + 1));
      if (!from || !to || *from < 1 || *to < *from) return "copy: not k or a-b";
      rule.copyFrom = static_cast<int>(*from);
      rule.copyTo = static_cast<int>(*to);
    } else if (key == "count") {
      // -1 marks a rule without a limit. A count of 0 is accepted and gives a rule that counts its
      // matches but doesn't act.
      if (value == "always") {
        rule.remaining = -1;
      } else {
        std::optional<int> count;
        refused = number(count, 1 << 30);
        rule.remaining = count.value_or(-1);
      }
    } else {
      auto it = ActionSetters().find(key);
      if (it == ActionSetters().end()) return "unknown fault key " + key;
      refused = it->second(rule.actions, value);
      // The setters don't know under which key they are registered, so the key is put in front
      // here, as in "drop: takes =1".
      if (!refused.empty()) refused = key + ": " + refused;
      anyAction = true;
    }
    if (!refused.empty()) return refused;
  }
  // Match keys alone would make a rule without effect, so they are refused.
  return anyAction ? "" : "a fault needs an action";
}

// Unset keys are skipped. Facts that are unknown stay at -1, which no parsed type, sub or cmd can
// equal, so a rule naming one of them passes such a request by.
bool FaultRule::TakeRequest(const RequestFacts& facts) {
  if (device && *device != facts.device) return false;
  if (client && *client != facts.client) return false;
  if (!interfaceName.empty() && interfaceName != facts.interfaceName) return false;
  if (type && *type != facts.type) return false;
  if (subtype && *subtype != facts.subtype) return false;
  if (command && *command != facts.command) return false;
  if (!file.empty() && file != facts.file) return false;
  // One equal tag among those of the request is enough; a request without tags can't match.
  if (tag && std::find(facts.tags.begin(), facts.tags.end(), *tag) == facts.tags.end()) {
    return false;
  }
  if (copyFrom != 0 && (facts.copy < copyFrom || facts.copy > copyTo)) return false;
  // Counted after all match keys hold but before nth and the limit are looked at. With nth=2 the
  // first matching request raises this to 1 and is let through, the second raises it to 2 and is
  // acted on. Counting later would keep nth from being reached.
  ++matched;
  if (nth != 0 && matched != nth) return false;
  // A used-up rule stays in the list and goes on counting matches. The -1 of an unlimited rule
  // passes both tests unchanged.
  if (remaining == 0) return false;
  if (remaining > 0) --remaining;
  ++applied;
  return true;
}

// Overwrites whatever id the rule carried. Numbers start at 1 and go on rising after Remove or
// Clear, so an old id can't come to mean a new rule.
int FaultRules::Add(FaultRule rule) {
  rule.id = nextId_++;
  rules_.push_back(std::move(rule));
  return rules_.back().id;
}

// Answers false for an unknown id. The remaining rules keep their order, on which the merge
// depends.
bool FaultRules::Remove(int id) {
  auto it = std::find_if(rules_.begin(), rules_.end(),
                         [id](const FaultRule& rule) { return rule.id == id; });
  if (it == rules_.end()) return false;
  rules_.erase(it);
  return true;
}

// Doesn't stop at the first rule that acts, so several can add to one result and each spends its
// own count. The ids are appended to what the caller's list already holds.
FaultActions FaultRules::Apply(const RequestFacts& facts, std::vector<int>& ids) {
  FaultActions merged;
  for (FaultRule& rule : rules_) {
    if (rule.TakeRequest(facts)) {
      merged.Merge(rule.actions);
      ids.push_back(rule.id);
    }
  }
  return merged;
}

std::vector<std::string> FaultRules::Describe() const {
  std::vector<std::string> lines;
  for (const FaultRule& rule : rules_) {
    // The rule's own text goes last because it contains spaces. For status=7 count=1 after three
    // matching requests, the first rule added reads "id=1 matched=3 applied=1 left=0 status=7
    // count=1".
    lines.push_back("id=" + std::to_string(rule.id) + " matched=" + std::to_string(rule.matched) +
                    " applied=" + std::to_string(rule.applied) + " left=" +
                    (rule.remaining < 0 ? std::string("always") : std::to_string(rule.remaining)) +
                    " " + rule.text);
  }
  return lines;
}

}  // namespace kqemu
