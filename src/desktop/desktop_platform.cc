/*
 * Implements the platform calls on Qt widgets for dialogs, message boxes and timers, and on
 * SoundPlayer for sound. Every dialog call resolves its handle through DialogWindow's list of open
 * dialogs, so a call on a closed dialog or an unknown item changes nothing and reads as empty.
 * Timers are QTimers kept by id; a tick that falls due while input is held waits, and several
 * waiting ticks become one. A sound either waits, holding input until it ends, or plays on under
 * the soundWatch_ poll. endProgram sets ending_, after which no box, timer or sound starts.
 */
#include "desktop/desktop_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <ctime>
#include <string>

#include "desktop/accessibility.h"
#include "desktop/dialog_window.h"
#include "desktop/dib_image.h"
#include "desktop/input_hold.h"
#include "desktop/qt_text.h"
#include "desktop/sdl_library.h"
#include "logic/lists/control_rules.h"
#include "logic/resources/pictures.h"
#include "logic/text/text_1252.h"
#include "platform/start_seed.h"

namespace parlomat {

namespace {

// A sound asked for while SDL loads looks this often whether it can start;
// one that plays, whether it has ended, so that the device can rest.
constexpr int kKeptSoundPollMs = 5;
constexpr int kSoundWatchMs = 100;

// Null for an unknown handle or item; the accessors below turn that null into a call that does
// nothing or an empty answer.
DialogControl* findControl(WindowHandle dlg, int item) {
  DialogWindow* dialog = DialogWindow::fromHandle(dlg);
  return dialog != nullptr ? dialog->control(item) : nullptr;
}

}  // namespace

// The QTimer is owned here: deleteLater in killTimer, otherwise delete in the destructor.
struct DesktopPlatform::Timer {
  QTimer* timer = nullptr;
  TimerProc proc = nullptr;
  bool tickWaiting = false;  // a tick fell due while input was held
};

// soundWatch_ has no Qt parent, so the destructor deletes it; the seed is taken once and
// randomSeed always returns it.
DesktopPlatform::DesktopPlatform() : soundWatch_(new QTimer), seed_(startSeed()) {
  clock_.start();
  // The program ends its dialogs itself; a closing message box must not
  // end the event loops under it.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // The cast is null under a plain QCoreApplication or with no application at all, so the icon and
  // accessibility are set up only for a GUI one.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    const QImage icon = imageFromBmp(kIconBmp, kIconBmp_size);
    if (!icon.isNull()) QApplication::setWindowIcon(QPixmap::fromImage(icon));
    desktop::installAccessibility();
  }
  QObject::connect(soundWatch_, &QTimer::timeout, [this] { watchSound(); });
  // SDL loads once the event loop first runs, right after the first dialog
  // is shown: neither the start nor a sound that does not wait waits for it.
  QTimer::singleShot(0, [] { desktop::startLoadingSdl(SoundPlayer::startAudio); });
}

DesktopPlatform::~DesktopPlatform() {
  // Timers already killed were erased from the map, so only those still running are deleted here.
  for (auto& entry : timers_) delete entry.second->timer;
  delete soundWatch_;
}

QWidget* DesktopPlatform::dialogWidget(WindowHandle dlg) { return DialogWindow::fromHandle(dlg); }

QWidget* DesktopPlatform::controlWidget(WindowHandle dlg, int item) {
  DialogControl* c = findControl(dlg, item);
  return c != nullptr ? c->widget() : nullptr;
}

intptr_t DesktopPlatform::runModalDialog(int16_t templateId, WindowHandle owner,
                                         DialogProc proc, intptr_t initParam) {
  const DialogTemplate* source = findDialogTemplate(templateId);
  // -1 stands for a dialog that could not be run: no template, no procedure or no application.
  if (source == nullptr || proc == nullptr || QApplication::instance() == nullptr) return -1;
  // The dialog lives on this stack frame; run blocks in its own event loop until end is called,
  // and the destructor takes it off the open list so its handle stops resolving.
  DialogWindow dialog(*source, proc, DialogWindow::fromHandle(owner));
  return dialog.run(initParam);
}

void DesktopPlatform::endDialog(WindowHandle dlg, intptr_t result) {
  if (DialogWindow* dialog = DialogWindow::fromHandle(dlg)) dialog->end(result);
}

void DesktopPlatform::checkButton(WindowHandle dlg, int item, unsigned state) {
  if (DialogControl* c = findControl(dlg, item)) c->setChecked(state != 0);
}

unsigned DesktopPlatform::isButtonChecked(WindowHandle dlg, int item) {
  DialogControl* c = findControl(dlg, item);
  return c != nullptr && c->checked() ? 1 : 0;
}

void DesktopPlatform::setItemText(WindowHandle dlg, int item, const char* text) {
  if (DialogControl* c = findControl(dlg, item)) c->setText(text != nullptr ? text : "");
}

size_t DesktopPlatform::getItemText(WindowHandle dlg, int item, char* buffer, size_t capacity) {
  DialogControl* c = findControl(dlg, item);
  // A missing control copies an empty string, so the caller's buffer is emptied and 0 returned.
  return copyTextOut(c != nullptr ? c->text() : std::string(), buffer, capacity);
}

void DesktopPlatform::listSetRows(WindowHandle dlg, int item, const std::vector<std::string>& rows) {
  if (DialogControl* c = findControl(dlg, item)) c->setRows(rows);
}

int DesktopPlatform::listGetSelection(WindowHandle dlg, int item) {
  DialogControl* c = findControl(dlg, item);
  return c != nullptr ? c->selection() : -1;
}

void DesktopPlatform::listSetSelection(WindowHandle dlg, int item, int row) {
  if (DialogControl* c = findControl(dlg, item)) c->setSelection(row);
}

void DesktopPlatform::setItemUnicodeText(WindowHandle dlg, int item, const char* utf8) {
  if (DialogControl* c = findControl(dlg, item)) c->setUnicodeText(QString::fromUtf8(utf8 != nullptr ? utf8 : ""));
}

void DesktopPlatform::showItem(WindowHandle dlg, int item, bool shown) {
  DialogWindow* dialog = DialogWindow::fromHandle(dlg);
  if (DialogControl* c = dialog != nullptr ? dialog->control(item) : nullptr) dialog->showControl(*c, shown);
}

PictureArea DesktopPlatform::pictureArea(WindowHandle dlg, int item) {
  DialogControl* c = findControl(dlg, item);
  return c != nullptr ? c->pictureArea() : PictureArea{};
}

void DesktopPlatform::setItemPicture(WindowHandle dlg, int item, const Picture& picture) {
  if (DialogControl* c = findControl(dlg, item)) c->setPicture(picture);
}

WindowRect DesktopPlatform::getWindowRect(WindowHandle dlg) {
  DialogWindow* dialog = DialogWindow::fromHandle(dlg);
  if (dialog == nullptr) return {0, 0, 0, 0};
  const QRect frame = dialog->frameGeometry();
  // Left, top, right, bottom with right and bottom exclusive: a frame at (10, 20) of 300 x 200
  // gives {10, 20, 310, 220}.
  return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

void DesktopPlatform::sizeWindow(WindowHandle dlg, int width, int height) {
  DialogWindow* dialog = DialogWindow::fromHandle(dlg);
  if (dialog == nullptr) return;
  // The size asked for is the outer one; the frame keeps its thickness.
  const QRect frame = dialog->frameGeometry();
  const QRect inner = dialog->geometry();
  // Asked 400 x 300 with a 402 x 325 frame around a 400 x 300 inside, the borders are 2 and 25, so
  // the inside becomes 398 x 275; std::max keeps at least one pixel each way.
  const QSize client(std::max(1, width - (frame.width() - inner.width())),
                     std::max(1, height - (frame.height() - inner.height())));
  // The size the program gives is the only one: dragged or maximized, the
  // dialog would show only more empty space.
  dialog->setFixedSize(client);
  dialog->raise();
}

int DesktopPlatform::messageBox(const char* title, const char* text) {
  // Shows nothing and answers 0 when there is no application or the program is ending.
  if (QApplication::instance() == nullptr || ending_) return 0;
  QMessageBox box(QMessageBox::NoIcon, qtFromProgramText(title != nullptr ? title : ""),
                  qtFromProgramText(text != nullptr ? text : ""), QMessageBox::Ok, nullptr);
  box.setTextFormat(Qt::PlainText);
  if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setIcon(QIcon());
  box.setWindowModality(Qt::ApplicationModal);
  // No owner, but it opens over the dialog the user is working in.
  if (DialogWindow* over = DialogWindow::topOpen()) {
    // Creates the native window now, so windowHandle is not null before exec shows the box.
    box.winId();
    if (box.windowHandle() != nullptr) box.windowHandle()->setTransientParent(over->windowHandle());
  }
  // Lets endProgram find and close a box still in exec; it is popped once exec returns, however
  // the box closed.
  boxes_.push_back(&box);
  box.exec();
  boxes_.pop_back();
  // 0 tells the caller the box was closed by endProgram, 1 that the user dismissed it.
  return ending_ ? 0 : 1;
}

uintptr_t DesktopPlatform::setTimer(unsigned periodMs, TimerProc proc) {
  if (proc == nullptr || QApplication::instance() == nullptr || ending_) return 0;
  // Ids start at 1 and only grow, so 0 can mean failure and a killed id is never handed out again.
  const uintptr_t id = nextTimerId_++;
  auto entry = std::make_unique<Timer>();
  entry->proc = proc;
  entry->timer = new QTimer;
  entry->timer->setTimerType(Qt::PreciseTimer);
  entry->timer->setInterval(int(timerPeriodMs(periodMs)));
  // Captures the id rather than the entry, so a timeout queued after killTimer finds no entry and
  // does nothing.
  QObject::connect(entry->timer, &QTimer::timeout, [this, id] { tick(id); });
  entry->timer->start();
  timers_[id] = std::move(entry);
  return id;
}

void DesktopPlatform::killTimer(uintptr_t id) {
  auto found = timers_.find(id);
  if (found == timers_.end()) return;
  // It may be the timer whose tick is running now.
  found->second->timer->stop();
  found->second->timer->disconnect();
  found->second->timer->deleteLater();
  timers_.erase(found);
}

void DesktopPlatform::tick(uintptr_t id) {
  auto found = timers_.find(id);
  if (found == timers_.end()) return;
  Timer& timer = *found->second;
  // Three ticks due during a held sound set tickWaiting once and queue one callback; when input is
  // released that callback clears the flag and runs a single tick.
  if (inputHeld()) {
    // Ticks that fall due while a sound is waited for become one tick after it.
    if (!timer.tickWaiting) {
      timer.tickWaiting = true;
      runWhenNotHeld([this, id] {
        auto again = timers_.find(id);
        if (again == timers_.end()) return;
        again->second->tickWaiting = false;
        tick(id);
      });
    }
    return;
  }
  // No window handle; the id and the milliseconds since construction go with the timer message.
  timer.proc(nullptr, kMsgTimer, id, static_cast<unsigned long>(clock_.elapsed()));
}

Status DesktopPlatform::playSound(const uint8_t* image, size_t size, bool wait, const char* path) {
  // A new sound or a failed start leaves no stale poll running; the branches below restart it when
  // needed.
  soundWatch_->stop();
  if (ending_) return Status(Status::NotPlayable, "the program is ending");
  const std::string what = cp1252ToUtf8(path != nullptr ? path : "");
  const bool started = wait ? sound_.play(image, size, what.c_str())
                            : sound_.playOnceLoaded(image, size, what.c_str());
  if (!started) {
    // A device error is reported as such; otherwise the image itself is blamed.
    if (const char* reason = sound_.outputError()) return Status(Status::NoSoundOutput, reason);
    return Status(Status::NotPlayable, what + " is not a WAVE image SDL can play");
  }
  if (wait) {
    // Blocks until the sound ends, with ticks and dialog commands deferred until then.
    waitHoldingInput([this] { return !sound_.playing(); });
  } else {
    // Polls every 5 ms while the sound is still kept, then every 100 ms only to see it end.
    soundWatch_->start(sound_.keepsSound() ? kKeptSoundPollMs : kSoundWatchMs);
  }
  return Status::Ok;
}

void DesktopPlatform::stopSound() {
  soundWatch_->stop();
  sound_.stop();
}

int64_t DesktopPlatform::currentTime() { return QDateTime::currentSecsSinceEpoch(); }

int32_t DesktopPlatform::utcOffset() {
  // The zone as the environment names it now (TZ may have changed since).
  tzset();
  const time_t now = time(nullptr);
  tm local{};
  // tm_gmtoff is seconds east of UTC, so UTC+2 gives 7200; a failed conversion gives 0.
  if (localtime_r(&now, &local) == nullptr) return 0;
  return int32_t(local.tm_gmtoff);
}

uint64_t DesktopPlatform::randomSeed() { return seed_; }

void DesktopPlatform::watchSound() {
  // While startKeptSound answers true the poll stays fast; once it is false with the sound playing
  // it slows to kSoundWatchMs, and once nothing plays it stops.
  const bool stillKept = sound_.startKeptSound();
  if (!sound_.playing())
    soundWatch_->stop();
  else if (!stillKept && soundWatch_->interval() != kSoundWatchMs)
    soundWatch_->setInterval(kSoundWatchMs);
}

void DesktopPlatform::endProgram() {
  // A second call, even from within the first, does nothing.
  if (ending_) return;
  ending_ = true;
  // A play that waits sees its sound over and returns.
  stopSound();
  while (!timers_.empty()) killTimer(timers_.begin()->first);
  // Innermost first; a QPointer is null when its box is already destroyed.
  for (auto box = boxes_.rbegin(); box != boxes_.rend(); ++box) {
    if (*box != nullptr) (*box)->done(0);
  }
  // Runs after the boxes are closed, so each dialog's procedure gets its Cancel with no box over
  // it.
  DialogWindow::cancelAll();
}

void DesktopPlatform::closeAudio() {
  soundWatch_->stop();
  sound_.close();
}

}  // namespace parlomat
