#include <cstdio>

#include "tools/emulator/net/network_namespace.h"

int main() {
  if (kqemu::InInitNetworkNamespace()) {
    std::fprintf(stderr, "kqemu: refusing to run in the machine's own network namespace\n");
    return 2;
  }
  return 0;
}
