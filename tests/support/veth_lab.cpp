#include "tests/support/veth_lab.h"

#include <cstdio>

namespace testsupport {

VethLab::VethLab(int links)
    : tag_(UniqueTag()),
      pc_(std::make_unique<TestNamespace>("pc")),
      devices_(std::make_unique<TestNamespace>("dv")) {
  for (int link = 0; link < links; ++link) {
    // "kq" + 7-character tag + side + index: at most 12 of the 15 characters.
    std::string pcName = "kq" + tag_ + "p" + std::to_string(link);
    std::string deviceName = "kq" + tag_ + "d" + std::to_string(link);
    // Created inside the pc namespace, its peer moved straight into the other:
    // no interface ever appears in the machine's own namespace.
    pc_->Ip({"link", "add", pcName, "type", "veth", "peer", "name", deviceName, "netns",
             devices_->Name()});
    pcInterfaces_.push_back(pcName);
    deviceInterfaces_.push_back(deviceName);
    pc_->Ip({"link", "set", pcName, "address", PcMac(link), "up"});
    devices_->Ip({"link", "set", deviceName, "up"});
  }
}

VethLab::~VethLab() = default;  // deleting the namespaces deletes the veth pairs

std::string VethLab::PcMac(int link) const {
  char text[18];
  std::snprintf(text, sizeof text, "02:00:00:00:10:%02x", link & 0xFF);
  return text;
}

void VethLab::SetMtu(int link, int mtu) {
  pc_->Ip({"link", "set", PcInterface(link), "mtu", std::to_string(mtu)});
  devices_->Ip({"link", "set", DeviceInterface(link), "mtu", std::to_string(mtu)});
}

void VethLab::SetPcMac(int link, const std::string& mac) {
  pc_->Ip({"link", "set", PcInterface(link), "address", mac});
}

void VethLab::SetPcLinkUp(int link, bool up) {
  pc_->Ip({"link", "set", PcInterface(link), up ? "up" : "down"});
}

void VethLab::DeletePcLink(int link) {
  pc_->Ip({"link", "del", PcInterface(link)});
}

std::vector<std::string> VethLab::AddPcEthernetInterfaces(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string name = "kq" + tag_ + "x" + std::to_string(i);
    pc_->Ip({"link", "add", name, "type", "bridge"});
    pc_->Ip({"link", "set", name, "up"});
    names.push_back(name);
  }
  return names;
}

}  // namespace testsupport
