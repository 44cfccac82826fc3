// Apply in the KQ642 window against emulated KQ642 devices, as a user does
// it: edit, Apply, confirm. What the set request carried shows in the
// device's log: an access point sends its access list after the radio's
// settings, a station none; neither sends a wireless mode, DHCP, address,
// WDS or SNMP element. A success closes the window and starts a new search.
#include <algorithm>
#include <string>
#include <vector>

#include "browser/browse.h"
#include "config/kq642/fm_kq642.h"
#include "shell/message_form.h"
#include "tests/e2e/program_lab.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace e2e {
namespace {

using browser::fmBrowse;
using config::fmKQ642;

constexpr const char* kAccessPoint = "02:4b:51:00:00:42";
constexpr const char* kStation = "02:4b:51:00:00:43";

std::string ApplyLab() {
  return DeviceLine(kAccessPoint, "model=KQ642 role=1 name=kq642-ap boot_ms=200 iface=@0") +
         DeviceLine(kStation, "model=KQ642 role=2 name=kq642-station boot_ms=200 iface=@0");
}

// The tags of the set request's elements, read from the frame the device
// received: after the frame and request headers the list starts with the
// name (tag 17, 34 bytes); each element is a big-endian tag, a length byte
// and the value.
std::vector<int> ElementTags(const std::string& frameHex, int count) {
  constexpr size_t kEthernetHeaderDigits = 28;
  std::vector<int> tags;
  size_t at = kEthernetHeaderDigits;
  while (at < frameHex.size() && frameHex.compare(at, 6, "001122") != 0) at += 2;
  for (int i = 0; i < count && at + 6 <= frameHex.size(); ++i) {
    tags.push_back(std::stoi(frameHex.substr(at, 4), nullptr, 16));
    at += 6 + 2 * std::stoul(frameHex.substr(at + 4, 2), nullptr, 16);
  }
  return tags;
}

class Kq642ApplyE2E : public ProgramLabTest {
 protected:
  void SetUp() override {
    ProgramLabTest::SetUp();
    if (IsSkipped()) return;
    StartProgramInLab(ApplyLab());
  }

  // Renames the device, presses Apply and confirms; the closing notice is
  // answered too. The set request's tags in the order they went out.
  std::vector<int> RenameAndApply(const char* name, const char* mac) {
    unsigned long long mark = 0;
    OpenAndRun(name, "admin", [&](vcl::TForm&) {
      vcl::testing::UserType(fmKQ642->edtApName, "-renamed");
      mark = Emulator().LogMark();
      ThenMessageResult();
      ThenMessageResult();
      vcl::testing::UserClick(fmKQ642->bbnApply);
    });
    const auto sets = Emulator().Log(std::string("dir=rx type=6 dev=") + mac, mark);
    EXPECT_EQ(sets.size(), 1u) << name;
    if (sets.empty()) return {};
    return ElementTags(sets[0].at("hex"), std::stoi(sets[0].at("elements")));
  }

  std::string Running(const char* mac, int tag) {
    return Emulator()
        .Send(std::string("elem? dev=") + mac + " tag=" + std::to_string(tag) + " map=running")
        .Get("hex");
  }

  void ExpectClosedAndSearching() {
    EXPECT_FALSE(fmKQ642->Visible());
    EXPECT_EQ(fmKQ642->SessionOpen, 0);
    EXPECT_TRUE(fmBrowse->Visible());
    EXPECT_TRUE(WaitForSearch()) << "a new search follows";
    EXPECT_TRUE(script_.Unexpected().isEmpty());
  }
};

// Lower-case hexadecimal of the text's bytes, as the emulator shows values.
std::string Hex(const std::string& text) {
  static const char* const digits = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : text) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

const std::vector<int> kNeverSent = {18, 65, 67, 81, 82, 83, 84, 161, 162, 163, 164};

bool Contains(const std::vector<int>& tags, int tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

TEST_F(Kq642ApplyE2E, AccessPointSendsItsAccessListAfterTheRadio) {
  const std::string before = Running(kAccessPoint, 17);
  const std::vector<int> tags = RenameAndApply("kq642-ap", kAccessPoint);
  ASSERT_GE(tags.size(), 4u);
  EXPECT_EQ(tags.front(), 17);
  EXPECT_EQ(std::vector<int>(tags.end() - 3, tags.end()), (std::vector<int>{50, 49, 51}))
      << "the access list closes the list";
  EXPECT_TRUE(Contains(tags, 129) && Contains(tags, 21));
  for (int tag : kNeverSent) EXPECT_FALSE(Contains(tags, tag)) << tag;
  ASSERT_EQ(shown_.size(), 4u);
  EXPECT_EQ(shown_[2].text, "The new settings will be written to the device.\nAre you sure?");
  EXPECT_NE(Running(kAccessPoint, 17), before);
  EXPECT_NE(Running(kAccessPoint, 17).find(Hex("-renamed")), std::string::npos);
  ExpectClosedAndSearching();
}

TEST_F(Kq642ApplyE2E, StationSendsNoAccessList) {
  const std::vector<int> tags = RenameAndApply("kq642-station", kStation);
  ASSERT_FALSE(tags.empty());
  EXPECT_EQ(tags.front(), 17);
  for (int tag : {50, 49, 51}) EXPECT_FALSE(Contains(tags, tag)) << tag;
  for (int tag : kNeverSent) EXPECT_FALSE(Contains(tags, tag)) << tag;
  EXPECT_NE(Running(kStation, 17).find(Hex("-renamed")), std::string::npos);
  ExpectClosedAndSearching();
}

}  // namespace
}  // namespace e2e
