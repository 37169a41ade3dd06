#include <windows.h>

#include "logic/base/status.h"

namespace parlomat {

Status systemError(Status::Code code, std::string_view what, int error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, DWORD(error), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason;
  if (length > 0) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, int(length), nullptr, 0, nullptr, nullptr);
    reason.resize(size_t(bytes));
    WideCharToMultiByte(CP_UTF8, 0, text, int(length), reason.data(), bytes, nullptr, nullptr);
    // The system's text is a sentence with a line break; the reason is said
    // as the POSIX systems say it, without them.
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ' ||
                               reason.back() == '.'))
      reason.pop_back();
  }
  LocalFree(text);
  if (reason.empty()) reason = "system error " + std::to_string(error);
  return Status(code, std::string(what) + ": " + reason);
}

}  // namespace parlomat
