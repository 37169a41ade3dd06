/*
 * Passes dialogs to the inner platform through a wrapping procedure, which notes their
 * initialisation and showing and keeps the stack of open dialogs. Sounds are noted rather than
 * played.
 */
#include "watched_platform.h"

#include "logic/text/text_1252.h"

namespace parlomat {

intptr_t WatchedPlatform::runModalDialog(int16_t templateId, WindowHandle owner, DialogProc proc,
                                         intptr_t initParam) {
  const std::string id = std::to_string(templateId);
  // The wrapper notes first and then hands every message, unchanged, to the program's procedure.
  auto watching = [this, id, proc](WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t lParam) {
    if (messg == kMsgInitDialog) {
      open_.push_back(dlg);
      notes.push_back("init " + id);
    } else if (messg == kMsgShowWindow && wParam != 0) {
      notes.push_back("shown " + id + (onScreen_(dlg) ? "" : " unseen"));
    }
    return proc(dlg, messg, wParam, lParam);
  };
  const size_t depth = open_.size();
  const intptr_t result = inner_.runModalDialog(templateId, owner, watching, initParam);
  // Cutting back to the depth before the call drops this dialog and any nested ones it opened.
  open_.resize(depth);
  return result;
}

Status WatchedPlatform::playSound(const uint8_t*, size_t, bool, const char* path) {
  // With no dialog open, a sound counts as seen; otherwise the innermost dialog decides.
  const bool seen = open_.empty() || onScreen_(open_.back());
  notes.push_back("play " + cp1252ToUtf8(path != nullptr ? path : "") + (seen ? "" : " unseen"));
  return Status::Ok;
}

std::string lastPlayed(const std::vector<std::string>& notes, size_t from) {
  const std::string prefix = "play Audio/";
  std::string name;
  // The last matching note wins: "play Audio/Kepler.QebA unseen" gives "Kepler".
  for (size_t i = from; i < notes.size(); ++i) {
    const std::string& note = notes[i];
    const size_t end = note.rfind(".QebA");
    if (note.compare(0, prefix.size(), prefix) == 0 && end != std::string::npos)
      name = note.substr(prefix.size(), end - prefix.size());
  }
  return name;
}

}  // namespace parlomat
