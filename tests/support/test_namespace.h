// A private network namespace for one test, deleted when it goes out of scope
// (also when the test fails or throws).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// A name part unique among all live test processes: the process id and a
// per-process counter, 7 characters of [0-9a-z].
std::string UniqueTag();

// Deletes namespaces and scratch folders that earlier test processes of this
// harness left behind (their process no longer exists). Best effort; the
// first TestNamespace of a process calls it.
void CleanUpLeftovers();

class TestNamespace {
 public:
  // Creates the namespace "kqt-<pid>-<counter>-<role>" with its loopback up.
  explicit TestNamespace(const std::string& role);
  ~TestNamespace();
  TestNamespace(const TestNamespace&) = delete;
  TestNamespace& operator=(const TestNamespace&) = delete;

  const std::string& Name() const { return name_; }

  // Runs fn on a thread that entered this namespace with setns(), and waits
  // for it. Exceptions thrown by fn are rethrown here; gtest assertions made
  // inside fn count for the calling test.
  void Run(const std::function<void()>& fn) const;

  // Runs `ip -n <name> args...`; throws on failure.
  void Ip(const std::vector<std::string>& args) const;

 private:
  std::string name_;
};

}  // namespace testsupport
