// Whether this process may build network namespaces and open raw sockets.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Empty when tests may create namespaces, veth pairs and packet sockets
// (CAP_NET_ADMIN, CAP_SYS_ADMIN, CAP_NET_RAW and an "ip" program); otherwise
// why not.
std::string WhyNetnsTestsCannotRun();

}  // namespace testsupport

// Skips the current test when namespaces cannot be built here.
#define SKIP_UNLESS_NETNS_CAPABLE()                                                    \
  do {                                                                                 \
    const std::string whyNot = ::testsupport::WhyNetnsTestsCannotRun();                \
    if (!whyNot.empty()) GTEST_SKIP() << "network namespace test skipped: " << whyNot; \
  } while (false)
