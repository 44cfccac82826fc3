// The fixtures of the two configuration windows as the types of a typed
// test: a test written once against their common members runs for each
// window, under the window's name.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/config/kq640_window_fixture.h"
#include "tests/config_kq642/kq642_window_fixture.h"

namespace configtest {

using BothWindows = ::testing::Types<kq640test::Kq640WindowTest, kq642test::Kq642WindowTest>;

// Names the typed tests "Suite/KQ640.Test" and "Suite/KQ642.Test".
struct WindowName {
  template <class Fixture>
  static std::string GetName(int) {
    return Fixture::kName;
  }
};

}  // namespace configtest

// Declares a typed test suite of this name over both windows' fixtures, for
// tests that need nothing beyond a window's fixture.
#define BOTH_WINDOWS_TEST_SUITE(Suite) \
  template <class Window>              \
  class Suite : public Window {};      \
  TYPED_TEST_SUITE(Suite, ::configtest::BothWindows, ::configtest::WindowName)
