// Which network namespace the calling thread is in.
#pragma once

namespace kqemu {

// True when the calling thread is in the network namespace of process 1
// (the machine's own), or when that cannot be told: callers refuse to open
// raw sockets then.
bool InInitNetworkNamespace();

}  // namespace kqemu
