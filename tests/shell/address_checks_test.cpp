/*
 * Pins down the checks on IPv4 texts: reading a text as a number, writing it in canonical form,
 * and judging host addresses, netmasks and host parts. Most groups are a table fed to a
 * parameterised test, where PrintTo makes a failing case readable. The functions do not read a
 * text alike: AddressValue takes a leading 0 as octal while NormalizeIpText reads decimal, so 010
 * is 8 for one and 10 for the other. An expectation from one table therefore cannot be carried
 * over to another.
 */
#include "shell/address_checks.h"

#include <gtest/gtest.h>

#include <optional>

namespace shell {
namespace {

// The sockets library's parser, as the checks rely on it.
struct ValueCase {
  std::string text;
  uint32_t expected;
  friend void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
  }
};

class AddressValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(AddressValueTest, ParsesAsTheSocketsLibraryDoes) {
  EXPECT_EQ(AddressValue(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AddressValueTest,
    ::testing::Values(ValueCase{"192.168.  1.  1", 0xC0A80101},
                      ValueCase{"192.168.010.001", 0xC0A80801},  // leading 0: octal
                      ValueCase{"0x7f.1", 0x7F000001},           // hexadecimal, two parts
                      ValueCase{"10.1.2", 0x0A010002},           // three parts
                      ValueCase{"0.0.0.0", 0}, ValueCase{"   .   .   .   ", 0xFFFFFFFF},
                      ValueCase{"", 0xFFFFFFFF}, ValueCase{"256.1.1.1", 0xFFFFFFFF},
                      ValueCase{"1.2.3.4.5", 0xFFFFFFFF}, ValueCase{"09.1.1.1", 0xFFFFFFFF},
                      ValueCase{"255.255.255.255", 0xFFFFFFFF}));

struct NormalizeCase {
  std::string text;
  std::optional<std::string> expected;
  friend void PrintTo(const NormalizeCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
  }
};

class NormalizeIpTextTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeIpTextTest, WritesTheCanonicalTextOrLeavesTheOutputAlone) {
  // The marker plays the caller's old value. A refused text must return false and leave it in
  // place, so those cases expect the marker back.
  std::string out = "untouched";
  EXPECT_EQ(NormalizeIpText(GetParam().text, out), GetParam().expected.has_value());
  EXPECT_EQ(out, GetParam().expected.value_or("untouched")) << GetParam().text;
}

// Spaces are dropped even between digits, so " 1 5" is 15, and a fifth part is ignored. Leading
// dots are skipped, but a first part of spaces only is refused, as are a part above 255 and one
// too large for an integer.
INSTANTIATE_TEST_SUITE_P(
    Texts, NormalizeIpTextTest,
    ::testing::Values(
        NormalizeCase{"192.168  .1  .1  ", "192.168.1.1"},
        NormalizeCase{"010.001.000.255", "10.1.0.255"}, NormalizeCase{" 1 5.0.0.1", "15.0.0.1"},
        NormalizeCase{"1.2.3.4.5", "1.2.3.4"},
        NormalizeCase{"..1..2.3.4", "1.2.3.4"},  // a run of dots is one separator
        NormalizeCase{"1x.2.3.4", "1.2.3.4"},    // the leading digits count
        NormalizeCase{"256.1.1.1", std::nullopt}, NormalizeCase{"   .1.1.1", std::nullopt},
        NormalizeCase{"1.2.3", std::nullopt}, NormalizeCase{"a.2.3.4", std::nullopt},
        NormalizeCase{"1.2.3.99999999999", std::nullopt}, NormalizeCase{"", std::nullopt}));

TEST(AddressPartsTest, ZeroAndBroadcastLookAtTheFourParts) {
  // A text of blank parts counts as zero here, although AddressValue cannot read it.
  EXPECT_TRUE(IsZeroAddress("   .   .   .   "));
  EXPECT_TRUE(IsZeroAddress("0.0.0.0"));
  EXPECT_TRUE(IsZeroAddress("000.0  .0.0"));
  EXPECT_FALSE(IsZeroAddress("0.0.0.1"));
  EXPECT_FALSE(IsZeroAddress("0.0.0"));
  EXPECT_TRUE(IsBroadcastAddress("255.255.255.255"));
  EXPECT_FALSE(IsBroadcastAddress("255.255.255.254"));
  EXPECT_FALSE(IsBroadcastAddress("255.255.255"));
  // The first part has to be 255 as a whole; starting with those digits is not enough.
  EXPECT_FALSE(IsBroadcastAddress("2550.255.255.255"));
  // Octets are numbered from 1, so number 2 of this address is the 0.
  EXPECT_TRUE(IsOctetZero("1.0.3.4", 2));
  EXPECT_FALSE(IsOctetZero("1.0.3.4", 1));
  // Numbers outside 1 to 4 give false even where every part is zero, and so does a part that the
  // text does not have.
  EXPECT_FALSE(IsOctetZero("0.0.0.0", 0));
  EXPECT_FALSE(IsOctetZero("0.0.0.0", 5));
  EXPECT_FALSE(IsOctetZero("0.0", 3));
}

struct HostCase {
  std::string text;
  bool validHost;
  bool emptyOrValidHost;
  friend void PrintTo(const HostCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.text);
  }
};

class HostAddressTest : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostAddressTest, TellsUsableHostAddresses) {
  EXPECT_EQ(IsValidHostAddress(GetParam().text), GetParam().validHost) << GetParam().text;
  EXPECT_EQ(IsEmptyOrValidHost(GetParam().text), GetParam().emptyOrValidHost) << GetParam().text;
}

// 223 as first octet passes and 224 does not; 0 and 127 are refused as well. A last octet of 0 or
// 255 is refused whatever the rest.
INSTANTIATE_TEST_SUITE_P(
    Texts, HostAddressTest,
    ::testing::Values(HostCase{"10.0.0.1", true, true}, HostCase{"223.1.1.1", true, true},
                      HostCase{"192.168.010.001", true, true}, HostCase{"0.1.2.3", false, false},
                      HostCase{"127.0.0.1", false, false}, HostCase{"224.0.0.1", false, false},
                      HostCase{"240.1.1.1", false, false}, HostCase{"10.0.0.0", false, false},
                      HostCase{"10.0.0.255", false, false},
                      HostCase{"not an address", false, false}, HostCase{"0.0.0.0", false, true},
                      HostCase{"0.0.0.1", false, false},
                      HostCase{"   .   .   .   ", false, false}));

struct MaskCase {
  std::string address;
  std::string mask;
  bool valid;
  friend void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.address + " / " + c.mask);
  }
};

class NetmaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(NetmaskTest, WantsAContiguousMaskThatTheAddressFits) {
  EXPECT_EQ(IsValidNetmask(GetParam().address, GetParam().mask), GetParam().valid)
      << GetParam().address << " / " << GetParam().mask;
}

INSTANTIATE_TEST_SUITE_P(Pairs, NetmaskTest,
                         ::testing::Values(MaskCase{"192.168.1.1", "255.255.255.0", true},
                                           MaskCase{"10.1.2.3", "255.0.0.0", true},
                                           MaskCase{"192.168.1.1", "255.255.0.255", false},
                                           MaskCase{"192.168.1.1", "0.255.255.255", false},
                                           MaskCase{"192.168.1.0", "255.255.255.0", false},
                                           MaskCase{"192.168.1.255", "255.255.255.0", false},
                                           MaskCase{"0.0.0.1", "255.255.255.0", false},
                                           MaskCase{"255.255.255.1", "255.255.255.0", false},
                                           MaskCase{"192.168.1.1", "0.0.0.0", false},
                                           MaskCase{"192.168.1.1", "255.255.255.255", false}));

struct HostPartCase {
  std::string address;
  int hostBits;
  bool valid;
  friend void PrintTo(const HostPartCase& c, std::ostream* os) {
    *os << c.address << " with " << c.hostBits << " host bits";
  }
};

class HostPartTest : public ::testing::TestWithParam<HostPartCase> {};

TEST_P(HostPartTest, RefusesHostPartsOfZeroOrAllOnesAndTooManyHostBits) {
  EXPECT_EQ(IsValidHostPart(GetParam().address, "255.255.255.0", GetParam().hostBits),
            GetParam().valid)
      << GetParam().address << " with " << GetParam().hostBits;
}

INSTANTIATE_TEST_SUITE_P(Addresses, HostPartTest,
                         ::testing::Values(HostPartCase{"192.168.1.1", 8, true},
                                           HostPartCase{"192.168.1.0", 8, false},
                                           HostPartCase{"192.168.1.255", 8, false},
                                           HostPartCase{"192.168.1.1", 9, false},  // class C
                                           HostPartCase{"172.16.1.1", 16, true},
                                           HostPartCase{"172.16.1.1", 17, false},  // class B
                                           HostPartCase{"10.1.1.1", 24, true},
                                           HostPartCase{"10.1.1.1", 25, false},  // class A
                                           HostPartCase{"10.1.1.255", 25, false},
                                           HostPartCase{"224.0.0.1", 40, true}));  // no limit

}  // namespace
}  // namespace shell
