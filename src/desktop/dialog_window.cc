#include "desktop/dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "desktop/dialog_controls.h"
#include "desktop/input_hold.h"
#include "desktop/qt_text.h"
#include "logic/lists/control_rules.h"
#include "logic/resources/tab_order.h"

namespace parlomat {

namespace {

std::vector<DialogWindow*>& openDialogs() {
  static std::vector<DialogWindow*> dialogs;
  return dialogs;
}

Qt::WindowFlags frameFlags(const DialogTemplate& source, bool owned) {
  Qt::WindowFlags flags = owned ? Qt::Dialog : Qt::Window;
  flags |= Qt::CustomizeWindowHint;
  if (hasStyle(source.style, kWsCaption)) flags |= Qt::WindowTitleHint;
  if (hasStyle(source.style, kWsSysMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (hasStyle(source.style, kWsMinimizeBox)) flags |= Qt::WindowMinimizeButtonHint;
  return flags;
}

}  // namespace

DialogWindow::DialogWindow(const DialogTemplate& source, DialogProc proc, QWidget* owner)
    : QDialog(owner), source_(source), proc_(proc) {
  setWindowFlags(frameFlags(source, owner != nullptr));
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(qtFromProgramText(source.title));
  setFont(dialogFont(source.pointSize));
  units_ = dialogBaseUnits(font());
  const QSize client(dialogUnitsToPixelsX(source.width, units_),
                     dialogUnitsToPixelsY(source.height, units_));
  // Smaller, the controls would be cut off; larger (or maximized), they
  // would sit in a corner of an empty dialog.
  setFixedSize(client);
  controls_ = buildDialogControls(*this);
  placeWindow(owner);
  openDialogs().push_back(this);
}

DialogWindow::~DialogWindow() {
  auto& dialogs = openDialogs();
  dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), this), dialogs.end());
}

DialogWindow* DialogWindow::fromHandle(WindowHandle handle) {
  if (handle == nullptr) return nullptr;
  for (DialogWindow* dialog : openDialogs())
    if (dialog->handle() == handle) return dialog;
  return nullptr;
}

DialogControl* DialogWindow::control(int id) {
  for (const auto& c : controls_)
    if (c->source().id == id) return c.get();
  return nullptr;
}

void DialogWindow::placeWindow(QWidget* owner) {
  // Centred over the owner, or on the screen when there is none. The place
  // given is the frame's top-left corner, which stays on the screen so that
  // the title bar can be reached (a frame's size is known only once shown).
  const QRect area = (owner != nullptr ? owner->screen() : screen())->availableGeometry();
  const QPoint centre = owner != nullptr ? owner->frameGeometry().center() : area.center();
  const int x = std::max(area.left(), std::min(centre.x() - width() / 2, area.right() + 1 - width()));
  const int y = std::max(area.top(), std::min(centre.y() - height() / 2, area.bottom() + 1 - height()));
  move(x, y);
}

DialogWindow* DialogWindow::topOpen() {
  const auto& dialogs = openDialogs();
  for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog)
    if (!(*dialog)->ended_ && (*dialog)->isVisible()) return *dialog;
  return nullptr;
}

void DialogWindow::focusFirstField() {
  const size_t first = firstFocus(source_);
  if (first >= source_.numControls) return;
  DialogControl* c = control(source_.controls[first].id);
  QWidget* target = c != nullptr ? c->focusWidget() : nullptr;
  if (target == nullptr) return;
  target->setFocus(Qt::TabFocusReason);
  // Its text selected, so that what is typed at once replaces it.
  if (auto* field = qobject_cast<QLineEdit*>(target)) field->selectAll();
}

bool DialogWindow::focusNextPrevChild(bool next) {
  // Tab goes through the controls as they read, not as they were made;
  // those the program shows later have their place too.
  std::vector<QWidget*> order;
  for (size_t i : tabOrderWithHidden(source_)) {
    DialogControl* c = control(source_.controls[i].id);
    if (QWidget* target = c != nullptr ? c->focusWidget() : nullptr) order.push_back(target);
  }
  QWidget* from = QApplication::focusWidget();
  // On the dialog itself since a control was hidden: on from that control.
  if ((from == nullptr || from == this) && focusPlace_ != nullptr) from = focusPlace_;
  focusPlace_ = nullptr;
  auto takes = [this](QWidget* w) { return w->isVisibleTo(this) && w->isEnabled(); };
  if (std::none_of(order.begin(), order.end(), takes)) return QDialog::focusNextPrevChild(next);
  const size_t count = order.size();
  const auto at = std::find(order.begin(), order.end(), from);
  // From outside the order: the first stop, or the last going back.
  size_t index = at != order.end() ? size_t(at - order.begin()) : (next ? count - 1 : 0);
  do {
    index = next ? (index + 1) % count : (index + count - 1) % count;
  } while (!takes(order[index]));
  order[index]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void DialogWindow::showControl(DialogControl& c, bool shown) {
  QWidget* widget = c.widget();
  QWidget* focus = QApplication::focusWidget();
  if (!shown && focus != nullptr && (focus == widget || widget->isAncestorOf(focus))) {
    // The focus stays in the dialog but on no control (a choice hidden
    // once it is clicked): Enter means the dialog's default button, and Tab
    // goes on from the hidden control's place.
    focusPlace_ = c.focusWidget();
    setFocus(Qt::OtherFocusReason);
  }
  widget->setVisible(shown);
}

intptr_t DialogWindow::run(intptr_t initParam) {
  const int wantsFocus = proc_(handle(), kMsgInitDialog, 0, initParam);
  if (!ended_) {
    if (wantsFocus != 0) focusFirstField();
    show();
    raise();
    activateWindow();
    // Told once it is exposed, after the exposure has painted it.
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
    QEventLoop loop;
    loop_ = &loop;
    if (!ended_) loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
  }
  hide();
  return result_;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  QWindow* window = windowHandle();
  if (watched == window && event->type() == QEvent::Expose && window->isExposed() && !shownTold_) {
    shownTold_ = true;
    window->removeEventFilter(this);
    QMetaObject::invokeMethod(this, &DialogWindow::tellShown, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(watched, event);
}

void DialogWindow::tellShown() {
  QPointer<DialogWindow> self(this);
  runWhenNotHeld([self] {
    if (self == nullptr || self->ended_) return;
    self->proc_(self->handle(), kMsgShowWindow, 1, 0);
  });
}

void DialogWindow::end(intptr_t result) {
  if (ended_) return;
  ended_ = true;
  result_ = result;
  if (loop_ != nullptr) loop_->quit();
}

void DialogWindow::cancelAll() {
  std::vector<QPointer<DialogWindow>> dialogs(openDialogs().rbegin(), openDialogs().rend());
  for (const QPointer<DialogWindow>& dialog : dialogs) {
    if (dialog == nullptr || dialog->ended_) continue;
    dialog->proc_(dialog->handle(), kMsgCommand, makeCommandWord(kIdCancel, kButtonClicked), 0);
    if (dialog != nullptr) dialog->end(0);
  }
}

void DialogWindow::command(int id, unsigned code) {
  if (ended_) return;
  QPointer<DialogWindow> self(this);
  runWhenNotHeld([self, id, code] {
    if (self == nullptr || self->ended_) return;
    self->proc_(self->handle(), kMsgCommand, makeCommandWord(unsigned(id), code), 0);
  });
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::NoModifier) {
    switch (event->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // The default button, even a hidden one.
        event->accept();
        command(commandForKey(DialogKey::Enter), kButtonClicked);
        return;
      case Qt::Key_Escape:
        event->accept();
        command(commandForKey(DialogKey::Escape), kButtonClicked);
        return;
      default:
        break;
    }
  }
  QDialog::keyPressEvent(event);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  // The close box asks; the procedure decides and ends the dialog itself.
  event->ignore();
  command(commandForKey(DialogKey::Close), kButtonClicked);
}

}  // namespace parlomat
