// One open dialog built from its template: its controls by id, the dialog
// procedure that hears about them, and its own modal loop.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <vector>

#include "desktop/dialog_control.h"
#include "desktop/dialog_units.h"
#include "logic/resources/dialog_templates.h"
#include "platform/platform.h"

class QEventLoop;

namespace parlomat {

class DialogWindow final : public QDialog {
  Q_OBJECT
 public:
  DialogWindow(const DialogTemplate& source, DialogProc proc, QWidget* owner);
  ~DialogWindow() override;

  WindowHandle handle() { return reinterpret_cast<WindowHandle>(this); }
  // The open dialog behind `handle`, or null for anything else.
  static DialogWindow* fromHandle(WindowHandle handle);
  // The open dialog the user is working in (the last shown), or null.
  static DialogWindow* topOpen();

  const DialogTemplate& source() const { return source_; }
  DialogBaseUnits baseUnits() const { return units_; }
  // The first control with that id, or null.
  DialogControl* control(int id);
  // Shows or hides a control; a hidden one takes no focus and no input.
  void showControl(DialogControl& c, bool shown);

  // Initialises the dialog through its procedure, shows it and runs its
  // loop until end(); returns the value given to end().
  intptr_t run(intptr_t initParam);
  void end(intptr_t result);
  bool ended() const { return ended_; }

  // Cancels every open dialog, the top one first, as Escape would, but at
  // once even while a sound is being waited for; a dialog whose procedure
  // does not end it is ended all the same.
  static void cancelAll();

  // Tells the procedure about control `id` (kMsgCommand); held back while a
  // sound is being waited for, dropped once the dialog has been ended.
  void command(int id, unsigned code);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void placeWindow(QWidget* owner);
  void focusFirstField();
  // Tells the procedure, once, that the dialog is on the screen.
  void tellShown();

  const DialogTemplate& source_;
  DialogProc proc_;
  DialogBaseUnits units_;
  DialogControls controls_;
  QEventLoop* loop_ = nullptr;
  bool ended_ = false;
  bool shownTold_ = false;
  QPointer<QWidget> focusPlace_;  // a control hidden while it had the focus
  intptr_t result_ = 0;
};

}  // namespace parlomat
