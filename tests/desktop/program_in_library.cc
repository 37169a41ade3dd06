/*
 * Runs the whole program in a temporary library on the desktop back-end and notes what its dialogs
 * and sounds do. WatchedDesktop wraps each modal dialog's procedure to note its set-up and
 * showing. It keeps a stack of running dialogs, which playSound reads to mark sounds played while
 * their dialog was not yet seen. run schedules the test body through when and then starts the
 * program, whose event loop drives the poll timer.
 */
#include "program_in_library.h"

#include <QAbstractButton>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <gtest/gtest.h>

#include "desktop/dialog_window.h"
#include "desktop/input_hold.h"
#include "logic/files/file_system.h"
#include "logic/program/parlomat.h"
#include "logic/resources/control_ids.h"
#include "logic/text/text_1252.h"
#include "recordings.h"

namespace parlomat {

namespace {

// A widget can be visible while its native window is not yet exposed; both must hold.
bool onScreen(WindowHandle dlg) {
  QWidget* window = DesktopPlatform::dialogWidget(dlg);
  return window != nullptr && window->isVisible() && window->windowHandle() != nullptr &&
         window->windowHandle()->isExposed();
}

}  // namespace

WindowHandle shownDialog(int16_t templateId) {
  DialogWindow* top = DialogWindow::topOpen();
  // Null when no dialog is open, when the top dialog comes from another template, or when it is
  // not yet exposed.
  if (top == nullptr || top->source().id != templateId || !onScreen(top->handle())) return nullptr;
  return top->handle();
}

intptr_t WatchedDesktop::runModalDialog(int16_t templateId, WindowHandle owner, DialogProc proc,
                                        intptr_t initParam) {
  const std::string id = std::to_string(templateId);
  // Each note is made before the message passes on, so the notes keep the order in which the
  // program received the messages.
  auto watching = [this, id, proc](WindowHandle dlg, unsigned messg, uintptr_t wParam, intptr_t lParam) {
    if (messg == kMsgInitDialog) {
      dialogs_.push_back(dlg);
      notes.push_back("init " + id);
    } else if (messg == kMsgShowWindow && wParam != 0) {
      notes.push_back("shown " + id + (onScreen(dlg) ? "" : " unseen"));
    }
    return proc(dlg, messg, wParam, lParam);
  };
  // Dialogs opened inside this one are pushed above depth; cutting back after the run drops them
  // and this one.
  const size_t depth = dialogs_.size();
  const intptr_t result = desktop_.runModalDialog(templateId, owner, watching, initParam);
  dialogs_.resize(depth);
  return result;
}

Status WatchedDesktop::playSound(const uint8_t* image, size_t size, bool wait, const char* path) {
  // With no dialog running, a sound counts as seen; otherwise the innermost running dialog must be
  // on the screen.
  const bool seen = dialogs_.empty() || onScreen(dialogs_.back());
  notes.push_back("play " + cp1252ToUtf8(path != nullptr ? path : "") + (seen ? "" : " unseen"));
  return desktop_.playSound(image, size, wait, path);
}

ProgramInLibrary::ProgramInLibrary(const std::vector<LibraryName>& names) {
  config_.set((folder_.path() / "config").string());
  data_.set((folder_.path() / "data").string());
  // The header names the columns; latitude, longitude and diameter stay empty in every row.
  std::string table = "name\trecording\ttype\trespelling\tipa\tlatitude\tlongitude_east\tdiameter_km\n";
  for (const LibraryName& n : names) {
    writeRecording(folder_.path() / "Audio" / pathOfUtf8(n.name + ".QebA"), 0.05);
    table += n.name + "\t" + n.name + ".QebA\t" + n.type + "\t" + n.respelling + "\t" + n.ipa + "\t\t\t\n";
  }
  writeFileBytes(folder_.path() / "Names.tsv", table);
}

void ProgramInLibrary::run(const std::function<void(WindowHandle)>& inside) {
  // The timer is set up before the program starts, so it first fires inside the program's own
  // loop; after inside returns, Cancel is clicked to leave.
  when([] { return DialogWindow::topOpen() != nullptr && onScreen(DialogWindow::topOpen()->handle()); },
       [this, &inside] {
         const WindowHandle main = DialogWindow::topOpen()->handle();
         inside(main);
         if (auto* exit = qobject_cast<QAbstractButton*>(DesktopPlatform::controlWidget(main, kIdCancel)))
           exit->click();
       });
  Parlomat program(watched, systemFileSystem());
  program.runParlomat();
}

void ProgramInLibrary::when(std::function<bool()> ready, std::function<void()> action) {
  auto* poll = new QTimer;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  QObject::connect(poll, &QTimer::timeout, [this, poll, deadline, ready = std::move(ready),
                                            action = std::move(action)]() mutable {
    // A held tick returns before the deadline is even checked.
    if (inputHeld()) return;
    const bool timedOut = std::chrono::steady_clock::now() > deadline;
    if (!ready() && !timedOut) return;
    poll->stop();
    // deleteLater is used because the timer is still inside its own timeout handler.
    poll->deleteLater();
    if (timedOut) {
      ADD_FAILURE() << "what the test waited for never came";
      desktop.endProgram();
      return;
    }
    std::function<void()> act = std::move(action);
    act();
  });
  poll->start(10);
}

}  // namespace parlomat
