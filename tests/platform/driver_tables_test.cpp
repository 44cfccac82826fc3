/*
 * Runs two of the raw-socket driver's lookups through tables: errno to driver error code, and a
 * packet filter plus packet type to admitted or not. Each row holds one input and its expected
 * answer. The loops use EXPECT, so one wrong row does not hide the rows after it, and the streamed
 * values tell which row failed. The tests open no socket themselves.
 */
#include <gtest/gtest.h>
#include <linux/if_packet.h>

#include <cerrno>

#include "platform/packet/raw_socket_driver.h"

namespace platform {
namespace {

struct ErrnoCase {
  int err;
  int expected;
};

TEST(DriverErrorFromErrno, MapsSocketErrorsToTheCodesTheAdapterLayerActsOn) {
  // EINVAL, EMSGSIZE and even 0 expect the general failure, so a call made with no errno set still
  // gives that code.
  const ErrnoCase cases[] = {
      {ENODEV, kDriverFileNotFound},
      {ENXIO, kDriverFileNotFound},
      {ENOENT, kDriverPathNotFound},
      {EPERM, kDriverAccessDenied},
      {EACCES, kDriverAccessDenied},
      {EAFNOSUPPORT, kDriverServiceNotActive},
      {EPROTONOSUPPORT, kDriverServiceNotActive},
      {ESOCKTNOSUPPORT, kDriverServiceNotActive},
      {ENETDOWN, kDriverNotReady},
      {EINVAL, kDriverGeneralFailure},
      {EMSGSIZE, kDriverGeneralFailure},
      {0, kDriverGeneralFailure},
  };
  for (const ErrnoCase& c : cases) {
    EXPECT_EQ(DriverErrorFromErrno(c.err), c.expected) << "errno " << c.err;
  }
}

struct FilterCase {
  uint32_t filter;
  unsigned char packetType;
  bool admitted;
};

TEST(PacketFilterAdmits, DirectedAndBroadcastFilterTakesOnlyFramesForThisHost) {
  const uint32_t directedAndBroadcast = kPacketFilterDirected | kPacketFilterBroadcast;  // 9
  // The bits work separately: directed alone refuses a broadcast frame, broadcast alone refuses a
  // directed one.
  const FilterCase cases[] = {
      {directedAndBroadcast, PACKET_HOST, true},
      {directedAndBroadcast, PACKET_BROADCAST, true},
      {directedAndBroadcast, PACKET_MULTICAST, false},
      {directedAndBroadcast, PACKET_OTHERHOST, false},
      {directedAndBroadcast, PACKET_OUTGOING, false},
      {0, PACKET_HOST, false},
      {0, PACKET_BROADCAST, false},
      {kPacketFilterDirected, PACKET_BROADCAST, false},
      {kPacketFilterBroadcast, PACKET_HOST, false},
      {0x20, PACKET_OTHERHOST, true},  // promiscuous
      {0x20, PACKET_OUTGOING, false},  // never our own frames
      {0x02, PACKET_MULTICAST, true},  // multicast
  };
  for (const FilterCase& c : cases) {
    EXPECT_EQ(PacketFilterAdmits(c.filter, c.packetType), c.admitted)
        << "filter " << c.filter << " type " << int(c.packetType);
  }
}

}  // namespace
}  // namespace platform
