/*
 * The reason is strerror's text for the errno value `error`.
 */
#include <cstring>

#include "logic/base/status.h"

namespace parlomat {

Status systemError(Status::Code code, std::string_view what, int error) {
  return Status(code, std::string(what) + ": " + strerror(error));
}

}  // namespace parlomat
