// A private configuration folder for one test: XDG_CONFIG_HOME and HOME
// point into a fresh temporary folder, which is removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace devlink::testing {

// The environment belongs to the whole process, and each object puts back what it found. Nested
// objects must therefore end in reverse order of creation.
class ScopedConfigHome {
 public:
  ScopedConfigHome() {
    // mkdtemp writes the chosen name over the X characters, so it needs a writable string and not
    // a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-cfg-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    savedConfig_ = Saved("XDG_CONFIG_HOME");
    savedHome_ = Saved("HOME");
    // Only the variables are set: the config and home folders inside the root are not created
    // here.
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("HOME", (root_ / "home").c_str(), 1);
  }
  ~ScopedConfigHome() {
    Restore("XDG_CONFIG_HOME", savedConfig_);
    Restore("HOME", savedHome_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ScopedConfigHome(const ScopedConfigHome&) = delete;
  ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path folder() const { return root_ / "config" / "velmora"; }
  std::filesystem::path file() const { return folder() / "settings"; }

 private:
  static std::optional<std::string> Saved(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable is kept apart from an empty one, so Restore can unset it again. The string
    // is a copy, because a later setenv may invalidate the pointer.
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  std::filesystem::path root_;
  std::optional<std::string> savedConfig_;
  std::optional<std::string> savedHome_;
};

}  // namespace devlink::testing
