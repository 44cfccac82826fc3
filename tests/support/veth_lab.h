// Two private namespaces, "pc" (the program's side) and "dv" (the devices'
// side), joined by veth pairs. Link i is pc interface i <-> device interface i.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_namespace.h"

namespace testsupport {

class VethLab {
 public:
  // Builds the namespaces and `links` veth pairs, all up. The pc ends get the
  // MAC addresses 02:00:00:00:10:<i>.
  explicit VethLab(int links = 1);
  ~VethLab();

  TestNamespace& Pc() { return *pc_; }
  TestNamespace& Devices() { return *devices_; }
  int Links() const { return static_cast<int>(pcInterfaces_.size()); }
  const std::string& PcInterface(int link) const { return pcInterfaces_.at(link); }
  const std::string& DeviceInterface(int link) const { return deviceInterfaces_.at(link); }
  const std::vector<std::string>& DeviceInterfaces() const { return deviceInterfaces_; }
  std::string PcMac(int link) const;  // "02:00:00:00:10:0<link>"

  // Changes of one link, for the failure cases of the adapter layer.
  void SetMtu(int link, int mtu);
  void SetPcMac(int link, const std::string& mac);
  void SetPcLinkUp(int link, bool up);
  void DeletePcLink(int link);
  // Adds standalone Ethernet interfaces (empty bridges, up) to the pc side;
  // returns their names.
  std::vector<std::string> AddPcEthernetInterfaces(int count);

 private:
  std::string tag_;
  std::unique_ptr<TestNamespace> pc_;
  std::unique_ptr<TestNamespace> devices_;
  std::vector<std::string> pcInterfaces_;
  std::vector<std::string> deviceInterfaces_;
};

}  // namespace testsupport
