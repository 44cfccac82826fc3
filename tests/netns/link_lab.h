// The program's link layer in one namespace, the emulated devices (a kqemu
// process) in another, joined by veth pairs.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/codec/mgmt_packet.h"
#include "link/state/device_address.h"
#include "tests/support/emulator_process.h"
#include "tests/support/veth_lab.h"

namespace linktest {

// The three elements the program asks for in a discovery: 3, 4 and 5.
std::array<devlink::MgmtElementRecord, 3> DiscoveryElements();
// The address of an emulated device: its MAC and the id it reports (by
// default the MAC's low four bytes).
devlink::DeviceAddress EmulatedDevice(const std::string& mac);

class LinkLabTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the namespaces with `links` veth pairs and starts the emulator on
  // the device ends with the devices file (control commands, @N = link N).
  void StartLab(int links, const std::string& devices, int jitterMs = 20);
  // Runs fn on a thread inside the program's namespace.
  void OnPc(const std::function<void()>& fn) { lab_->Pc().Run(fn); }
  // (Inside OnPc.) Finds the adapters, then shortens the link parameters.
  void InitAdaptersWith(uint8_t sendRepeatCount, uint16_t replyTimeoutMs);
  // (Inside OnPc.) Opens usable adapter i as the main window does.
  void OpenAdapter(int usable);
  void CloseAdapter();
  // (Inside OnPc.) One discovery on usable adapter i.
  std::vector<devlink::ProbeRecord> Discover(int usable, int capacity = 300);
  // (Inside OnPc, adapter open.) Logs in and returns the session index.
  int16_t LogIn(const std::string& mac, const std::string& password = "admin");

  kqemu::ControlClient& Emulator() { return emulator_->Control(); }
  testsupport::VethLab& Lab() { return *lab_; }

 private:
  std::unique_ptr<testsupport::VethLab> lab_;
  std::unique_ptr<testsupport::EmulatorProcess> emulator_;  // stopped before the lab goes
};

}  // namespace linktest
