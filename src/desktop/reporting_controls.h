// Controls that report their focus and the keys a dialog control handles
// itself, for the command notifications.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace parlomat {

// A one-line edit field. `onFocus(true/false)` on focus in and out (not for
// pop-ups such as its context menu); `onKey` may claim a key press.
class EntryField final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void(bool gained)> onFocus;
  std::function<bool(int key)> onKey;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// A push button that stays pressed while checked ("Say Many"); a class of
// its own so that assistive tools hear a toggle, not a check box.
class ToggleButton final : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
};

// A drop-down list that reports its selection changes by the user, its list
// opening and closing, and its focus.
class DropDownList final : public QComboBox {
  Q_OBJECT
 public:
  explicit DropDownList(QWidget* parent);
  std::function<void(unsigned code)> onNotify;
  // Changes the selection without a report.
  void setSelectionQuietly(int index);
  // Makes `texts` the entries, none selected, without a report.
  void setRowsQuietly(const QStringList& texts);

  void showPopup() override;
  void hidePopup() override;

 protected:
  // Entries in two columns ("Seas              (Maria)") show the second at
  // one place for all of them.
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void notify(unsigned code);
  bool quiet_ = false;
  bool open_ = false;
  bool focused_ = false;
};

}  // namespace parlomat
