// One control of an open dialog, behind the one interface the platform and
// the dialog builder call: each kind of control (push button, check box,
// edit field, label, picture, name list, drop-down list) is a small adapter
// over its widget, made once when the dialog is built. What a kind does not
// have answers as nothing (no rows, never checked) and ignores changes.
#pragma once

#include <QRect>
#include <QString>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "logic/resources/dialog_templates.h"
#include "platform/platform.h"

class QWidget;

namespace parlomat {

class DialogControl {
 public:
  DialogControl(const ControlTemplate& source, QWidget* widget) : source_(source), widget_(widget) {}
  virtual ~DialogControl() = default;
  DialogControl(const DialogControl&) = delete;
  DialogControl& operator=(const DialogControl&) = delete;

  const ControlTemplate& source() const { return source_; }
  QWidget* widget() const { return widget_; }

  // Its text as program text (the entry field's, for the name list).
  virtual std::string text() const = 0;
  // Shows `text`. Edit fields and the name list's field report the change at
  // once; the others stay silent.
  virtual void setText(const char* text) = 0;
  // A label's text beyond the program's 8-bit text (UTF-8 decoded), shown
  // in a face that has its letters.
  virtual void setUnicodeText(const QString&) {}
  virtual bool checked() const { return false; }
  virtual void setChecked(bool) {}

  // Lists: the rows the program gives (shown as given, none selected, an
  // entry field emptied) and the selection, all without a report.
  virtual void setRows(const std::vector<std::string>&) {}
  virtual int selection() const { return -1; }
  virtual void setSelection(int) {}

  // A picture the program draws: its area, and the picture to show.
  virtual PictureArea pictureArea() const { return {}; }
  virtual void setPicture(const Picture&) {}

  // Building the dialog. Takes its place, the template's area in pixels.
  virtual void place(QRect area);
  // The widget that Tab and clicks give focus to, or null for none.
  virtual QWidget* focusWidget() const { return widget_; }
  // Tab reaches it when `tabStop`; a click always may.
  void setFocusRules(bool tabStop);
  virtual void setEnabled(bool enabled);
  // Whether assistive tools name it by its own text when it has one, and
  // the name it has whatever the template says (else empty).
  virtual bool namedByOwnText() const { return true; }
  virtual QString fixedName() const { return {}; }
  virtual void setAccessibleName(const QString& name);
  // What its access key does: a button is pressed, a list opens.
  virtual void activate() {}

 private:
  const ControlTemplate& source_;
  QWidget* widget_;
};

using DialogControls = std::vector<std::unique_ptr<DialogControl>>;

}  // namespace parlomat
