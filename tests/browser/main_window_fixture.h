// The program's windows over a packet driver without any network: its
// adapters are made up and never reach a socket, so these tests run in the
// machine's own namespace without sending a frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/notify_icon.h"
#include "platform/packet/packet_driver.h"
#include "vcl/testing/fakes.h"

namespace browsertest {

// Adapters that enumerate but never open, with the given reason.
class ClosedAdapterDriver final : public platform::PacketDriver {
 public:
  explicit ClosedAdapterDriver(int openError) : openError_(openError) {}
  std::vector<std::string> EnumerateAdapterKeys() override { return {"eth0", "eth1"}; }
  int GetAdapterRegistryInfo(const std::string& key, platform::AdapterRegistryInfo& info) override {
    info.name = key;
    info.deviceName = key;
    return 0;
  }
  int OpenAdapter(const std::string&) override {
    ++opens;
    return -1;
  }
  int GetLastError() const override { return openError_; }
  void CloseAdapter(int) override {}
  bool CreateCompletion(int, platform::CompletionKind) override { return false; }
  bool MakeNdisRequest(int, bool, uint32_t, void*, uint32_t) override { return false; }
  bool SetBpfProgram(int, const platform::BpfInstruction*, int) override { return false; }
  bool PacketRead(int, uint8_t*, int, int&, int) override { return false; }
  bool PacketSend(int, const uint8_t*, int, int) override { return false; }

  int opens = 0;

 private:
  int openError_;
};

// Records the notification icon's calls and can click it.
class FakeTray final : public platform::NotifyIconService {
 public:
  bool Add(const platform::NotifyIconData& data, platform::NotifyIconCallback callback) override {
    if (data.icon.isNull()) return false;
    added = data;
    callback_ = std::move(callback);
    ++adds;
    return true;
  }
  bool Modify(const platform::NotifyIconData& data) override {
    modified.push_back(data);
    return true;
  }
  bool Delete(uint32_t) override {
    ++deletes;
    return true;
  }
  void Click(intptr_t mouseMessage) {
    if (callback_) callback_(added.callbackMessage, added.id, mouseMessage);
  }

  platform::NotifyIconData added;
  std::vector<platform::NotifyIconData> modified;
  int adds = 0;
  int deletes = 0;

 private:
  platform::NotifyIconCallback callback_;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Start-up before the main function: language, combo texts, services.
  void StaticStartup();
  // Start-up and the six windows; the first search stays off unless asked.
  void StartProgram(bool firstSearch = false);
  void FreeProgram();
  // The windows that WinMain made are freed after the test as well.
  void AdoptProgram() { started_ = true; }

  ClosedAdapterDriver driver_{platform::kDriverAccessDenied};
  FakeTray tray_;
  std::unique_ptr<vcl::testing::FakeSleep> sleep_;
  bool started_ = false;
};

}  // namespace browsertest
