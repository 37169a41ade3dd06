// The back-end a test runs on: installed for as long as the guard lives, so
// a fixture holds its platform and the guard after it and needs no set-up or
// tear-down of its own for it.
#pragma once

#include "platform/platform.h"

namespace parlomat {

class InstalledPlatform {
 public:
  explicit InstalledPlatform(Platform& platform) { installPlatform(&platform); }
  ~InstalledPlatform() { installPlatform(nullptr); }
  InstalledPlatform(const InstalledPlatform&) = delete;
  InstalledPlatform& operator=(const InstalledPlatform&) = delete;
};

}  // namespace parlomat
