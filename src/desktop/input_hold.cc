#include "desktop/input_hold.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace parlomat {

namespace {

bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

struct HeldEvent {
  QPointer<QObject> target;
  std::unique_ptr<QEvent> event;
};

// Input that reaches a widget in spite of the excluding flag (posted or
// synthesised events) is copied here and sent again afterwards.
class InputCatcher final : public QObject {
 public:
  std::vector<HeldEvent> held;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (!isUserInput(event->type()) || !target->isWidgetType()) return false;
    held.push_back({target, std::unique_ptr<QEvent>(event->clone())});
    event->accept();
    return true;
  }
};

int gDepth = 0;
std::vector<std::function<void()>> gDeferred;
InputCatcher* gCatcher = nullptr;

// After the outermost wait: the deferred notifications and ticks, and the
// held input, each in the order it came, on the event loop's next turns.
void releaseHeld(std::vector<HeldEvent> events) {
  std::vector<std::function<void()>> actions = std::move(gDeferred);
  gDeferred.clear();
  QTimer::singleShot(0, qApp, [actions = std::move(actions)] {
    for (const auto& action : actions) action();
  });
  for (HeldEvent& held : events) {
    if (held.target) QCoreApplication::postEvent(held.target, held.event.release());
  }
  // Input the window system kept back is read on the loop's next turn; make
  // sure the loop does not sleep before it.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->wakeUp();
}

}  // namespace

bool inputHeld() { return gDepth > 0; }

void waitHoldingInput(const std::function<bool()>& done) {
  if (QCoreApplication::instance() == nullptr) {
    while (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return;
  }
  if (gDepth++ == 0) {
    gCatcher = new InputCatcher;
    qApp->installEventFilter(gCatcher);
  }
  QTimer tick;  // wakes the loop to look at `done`
  tick.start(5);
  while (!done()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::WaitForMoreEvents);
  }
  tick.stop();
  if (--gDepth == 0) {
    qApp->removeEventFilter(gCatcher);
    std::vector<HeldEvent> events = std::move(gCatcher->held);
    delete gCatcher;
    gCatcher = nullptr;
    releaseHeld(std::move(events));
  }
}

void runWhenNotHeld(std::function<void()> action) {
  if (gDepth > 0) {
    gDeferred.push_back(std::move(action));
  } else {
    action();
  }
}

}  // namespace parlomat
