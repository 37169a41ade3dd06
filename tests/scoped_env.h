// Sets or unsets an environment variable for one test and puts it back.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace parlomat {

// The variables that name the user's settings and data folders on this
// system.
#ifdef _WIN32
inline constexpr const char* kConfigHomeVariable = "APPDATA";
inline constexpr const char* kDataHomeVariable = "APPDATA";
#else
inline constexpr const char* kConfigHomeVariable = "XDG_CONFIG_HOME";
inline constexpr const char* kDataHomeVariable = "XDG_DATA_HOME";
#endif

class ScopedEnv {
 public:
  explicit ScopedEnv(const char* name) : name_(name) {
    if (const char* value = getenv(name)) saved_ = value;
  }
  ~ScopedEnv() {
    if (saved_)
      put(saved_->c_str());
    else
      unset();
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  void set(const std::string& value) { put(value.c_str()); }
#ifdef _WIN32
  void unset() { _putenv_s(name_, ""); }

 private:
  void put(const char* value) { _putenv_s(name_, value); }
#else
  void unset() { unsetenv(name_); }

 private:
  void put(const char* value) { setenv(name_, value, 1); }
#endif
  const char* name_;
  std::optional<std::string> saved_;
};

}  // namespace parlomat
