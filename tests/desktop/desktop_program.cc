/*
 * Drives the whole program on the desktop back-end from its own event loop. run queues, through
 * when, a step that waits until the top open dialog is on the screen, hands its handle to the
 * test, and then clicks its Cancel control; it then runs the program on the watched platform until
 * the program ends. when polls every 10 ms with a timer that deletes itself once it fires, and
 * after 10 s it fails the test and ends the program.
 */
#include "desktop_program.h"

#include <QAbstractButton>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <gtest/gtest.h>

#include "desktop/dialog_window.h"
#include "desktop/input_hold.h"
#include "logic/resources/control_ids.h"

namespace parlomat {

bool onScreen(WindowHandle dlg) {
  QWidget* window = DesktopPlatform::dialogWidget(dlg);
  return window != nullptr && window->isVisible() && window->windowHandle() != nullptr &&
         window->windowHandle()->isExposed();
}

WindowHandle shownDialog(int16_t templateId) {
  DialogWindow* top = DialogWindow::topOpen();
  // Null when no dialog is open, when another template is on top, or when the top dialog is not
  // yet exposed.
  if (top == nullptr || top->source().id != templateId || !onScreen(top->handle())) return nullptr;
  return top->handle();
}

void DesktopProgram::run(const std::function<void(WindowHandle)>& inside) {
  when([] { return DialogWindow::topOpen() != nullptr && onScreen(DialogWindow::topOpen()->handle()); },
       [&inside] {
         const WindowHandle main = DialogWindow::topOpen()->handle();
         inside(main);
         if (auto* exit = qobject_cast<QAbstractButton*>(DesktopPlatform::controlWidget(main, kIdCancel)))
           exit->click();
       });
  runProgram(watched);
}

void DesktopProgram::when(std::function<bool()> ready, std::function<void()> action) {
  auto* poll = new QTimer;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  QObject::connect(poll, &QTimer::timeout, [this, poll, deadline, ready = std::move(ready),
                                            action = std::move(action)]() mutable {
    // While input is held no tick counts, so the action never runs inside that wait.
    if (inputHeld()) return;
    const bool timedOut = std::chrono::steady_clock::now() > deadline;
    if (!ready() && !timedOut) return;
    poll->stop();
    poll->deleteLater();
    if (timedOut) {
      ADD_FAILURE() << "what the test waited for never came";
      desktop.endProgram();
      return;
    }
    // The action is moved out first because it may open dialogs, whose loops can delete the timer
    // and this lambda while the action is still running.
    std::function<void()> act = std::move(action);
    act();
  });
  poll->start(10);
}

}  // namespace parlomat
