#include "desktop/reporting_controls.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/platform.h"

namespace parlomat {

void EntryField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() != Qt::PopupFocusReason && onFocus) onFocus(true);
}

void EntryField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason && onFocus) onFocus(false);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
  if (onKey && event->modifiers() == Qt::NoModifier && onKey(event->key())) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
    if (!quiet_) notify(kComboSelChange);
  });
}

void DropDownList::setSelectionQuietly(int index) {
  quiet_ = true;
  setCurrentIndex(index);
  quiet_ = false;
}

int DropDownList::addQuietly(const QString& text, int row) {
  if (row < 0 || row > count()) row = count();
  const int selected = currentIndex();
  quiet_ = true;
  insertItem(row, text);
  setCurrentIndex(selected < 0 ? -1 : (selected >= row ? selected + 1 : selected));
  quiet_ = false;
  return row;
}

void DropDownList::resetQuietly() {
  quiet_ = true;
  clear();
  quiet_ = false;
}

void DropDownList::showPopup() {
  if (!open_) {
    notify(kComboDropDown);
    open_ = true;
  }
  QComboBox::showPopup();
}

void DropDownList::hidePopup() {
  QComboBox::hidePopup();
  if (open_) {
    open_ = false;
    notify(kComboCloseUp);
  }
}

// The open list takes the keyboard for a while; the control keeps the focus
// all the same, so only real comings and goings are reported, once each.
void DropDownList::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (!focused_ && !open_ && event->reason() != Qt::PopupFocusReason) {
    focused_ = true;
    notify(kComboSetFocus);
  }
}

void DropDownList::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (focused_ && !open_ && event->reason() != Qt::PopupFocusReason) {
    focused_ = false;
    notify(kComboKillFocus);
  }
}

void DropDownList::notify(unsigned code) {
  if (onNotify) onNotify(code);
}

}  // namespace parlomat
