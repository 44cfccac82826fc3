// Named events as the program uses them: a named object shared between processes whose only
// property that matters is whether someone holds it. Stand-in: an exclusive flock on one lock
// file per name in a private per-user folder. The holder keeps the lock file's descriptor
// open; the lock goes when it is closed or when the process ends. Locks conflict between
// processes and between two descriptors of one process alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// An open handle of a named event: either the holder's (the lock is taken) or an opener's
// (the event exists elsewhere; this handle holds nothing). Closing a holder's handle releases
// the event.
class NamedEventHandle {
 public:
  NamedEventHandle() = default;
  NamedEventHandle(int descriptor, bool holdsEvent) : fd_(descriptor), holds_(holdsEvent) {}
  ~NamedEventHandle() { Close(); }
  NamedEventHandle(NamedEventHandle&& other) noexcept;
  NamedEventHandle& operator=(NamedEventHandle&& other) noexcept;
  NamedEventHandle(const NamedEventHandle&) = delete;
  NamedEventHandle& operator=(const NamedEventHandle&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  bool HoldsEvent() const { return holds_; }
  void Close();

 private:
  int fd_ = -1;
  bool holds_ = false;
};

// OpenEventA: an open handle (holding nothing) when someone holds the event, else a closed
// handle.
NamedEventHandle OpenNamedEventHandle(std::string_view name);

// CreateEventA as a try-lock: takes the event when nobody holds it.
struct NamedEventCreation {
  NamedEventHandle handle;     // the holder's handle; an opener's one when it existed
  bool alreadyExists = false;  // someone else holds the event
};
// A closed handle with alreadyExists false means the system refused (no folder, no file).
NamedEventCreation CreateNamedEventHandle(std::string_view name);

// The folder of the lock files, created mode 0700 when missing: "velmora" in
// $XDG_RUNTIME_DIR, else "velmora-<uid>" in the temporary directory. nullopt when it cannot be
// made or is not a private folder of this user.
std::optional<std::string> NamedEventFolder();

}  // namespace platform
