#include "desktop/end_requests.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace parlomat {

namespace desktop {

namespace {

int gPipe[2] = {-1, -1};
std::function<void()> gOnEnd;

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Only what is safe in a signal handler: one byte down the pipe.
void onSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(gPipe[1], &byte, 1);
  errno = saved;
}

void drainPipe() {
  char bytes[64];
  while (read(gPipe[0], bytes, sizeof bytes) > 0) {
  }
}

void requestEnd() {
  if (gOnEnd) gOnEnd();
}

// The session manager's "die" reaches the program as a Quit event; the
// dialogs are modal loops of their own, so it is turned into an end request.
class QuitCatcher final : public QObject {
 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::Quit || target != QCoreApplication::instance()) return false;
    requestEnd();
    return true;
  }
};

bool openPipe() {
  if (pipe(gPipe) != 0) return false;
  for (int fd : gPipe) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  return true;
}

}  // namespace

bool watchEndRequests(std::function<void()> onEnd) {
  gOnEnd = std::move(onEnd);
  if (gPipe[0] >= 0) return true;
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || !openPipe()) return false;
  auto* notifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, app);
  QObject::connect(notifier, &QSocketNotifier::activated, app, [] {
    drainPipe();
    requestEnd();
  });
  auto* catcher = new QuitCatcher;
  catcher->setParent(app);
  app->installEventFilter(catcher);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kEndSignals) sigaction(signal, &action, nullptr);
  return true;
}

}  // namespace desktop

}  // namespace parlomat
