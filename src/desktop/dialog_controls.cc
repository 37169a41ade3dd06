#include "desktop/dialog_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cstring>

#include "desktop/dib_image.h"
#include "desktop/name_list_box.h"
#include "desktop/qt_text.h"
#include "desktop/reporting_controls.h"

#include "logic/resources/pictures.h"

namespace parlomat {

namespace {

// The closed height of a drop-down list, in dialog units, for finding the
// label on its line (its template height includes the open list).
constexpr int kClosedComboHeight = 14;

bool has(uint32_t style, uint32_t bits) { return (style & bits) == bits; }

bool isLabel(const ControlTemplate& c) {
  return c.controlClass == ControlClass::Static && has(c.style, kWsVisible) &&
         (c.style & 0x1F) != kSsBitmap && c.text != nullptr && c.text[0] != 0;
}

int visibleHeight(const ControlTemplate& c) {
  if (c.controlClass == ControlClass::ComboBox && (c.style & kCbsTypeMask) != kCbsSimple)
    return std::min<int>(c.height, kClosedComboHeight);
  return c.height;
}

QPixmap logoPixmap() { return QPixmap::fromImage(imageFromBmp(kLogoBmp, kLogoBmp_size)); }

QWidget* makeButton(DialogWindow& dialog, const ControlTemplate& c, ControlKind* kind) {
  const uint32_t type = c.style & kBsTypeMask;
  const QString text = qtFromProgramText(c.text);
  QAbstractButton* button;
  if (type == kBsAutoCheckBox && !has(c.style, kBsPushLike)) {
    auto* box = new QCheckBox(text, &dialog);
    // Box on the right, text against it, as a right-aligned check box.
    if (has(c.exStyle, kWsExRight) || has(c.style, kBsRight))
      box->setLayoutDirection(Qt::RightToLeft);
    button = box;
    *kind = ControlKind::CheckBox;
  } else {
    auto* push = new QPushButton(text, &dialog);
    if (type == kBsAutoCheckBox) {
      // Stays pressed while checked; Enter on it still means the default.
      push->setCheckable(true);
      push->setAutoDefault(false);
      *kind = ControlKind::CheckBox;
    } else {
      push->setAutoDefault(true);
      push->setDefault(type == kBsDefPushButton);
      *kind = ControlKind::PushButton;
    }
    button = push;
  }
  const int id = c.id;
  QObject::connect(button, &QAbstractButton::clicked, &dialog,
                   [&dialog, id] { dialog.command(id, kButtonClicked); });
  return button;
}

QWidget* makeEdit(DialogWindow& dialog, const ControlTemplate& c) {
  auto* edit = new EntryField(&dialog);
  edit->setFrame(has(c.style, kWsBorder));
  edit->setText(qtFromProgramText(c.text));
  const int id = c.id;
  QObject::connect(edit, &QLineEdit::textEdited, &dialog,
                   [&dialog, id] { dialog.command(id, kEditChange); });
  edit->onFocus = [&dialog, id](bool gained) {
    dialog.command(id, gained ? kEditSetFocus : kEditKillFocus);
  };
  return edit;
}

QWidget* makeStatic(DialogWindow& dialog, const ControlTemplate& c, ControlKind* kind) {
  auto* label = new QLabel(&dialog);
  if ((c.style & 0x1F) == kSsBitmap) {
    // A picture shows at its own size, whatever the template says.
    const QPixmap logo = logoPixmap();
    if (!logo.isNull()) label->setPixmap(logo);
    label->setFixedSize(logo.isNull() ? QSize(kLogoWidth, kLogoHeight) : logo.size());
    *kind = ControlKind::Picture;
    return label;
  }
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setText(qtFromProgramText(c.text));
  *kind = ControlKind::Label;
  return label;
}

QWidget* makeComboBox(DialogWindow& dialog, const ControlTemplate& c, ControlKind* kind) {
  const int id = c.id;
  if ((c.style & kCbsTypeMask) == kCbsSimple) {
    auto* box = new NameListBox(has(c.style, kCbsSort), &dialog);
    box->setNotify([&dialog, id](unsigned code) { dialog.command(id, code); });
    *kind = ControlKind::NameList;
    return box;
  }
  auto* list = new DropDownList(&dialog);
  list->onNotify = [&dialog, id](unsigned code) { dialog.command(id, code); };
  *kind = ControlKind::DropDown;
  return list;
}

QWidget* makeWidget(DialogWindow& dialog, const ControlTemplate& c, ControlKind* kind) {
  switch (c.controlClass) {
    case ControlClass::Button:
      return makeButton(dialog, c, kind);
    case ControlClass::Edit:
      *kind = ControlKind::Edit;
      return makeEdit(dialog, c);
    case ControlClass::Static:
      return makeStatic(dialog, c, kind);
    case ControlClass::ComboBox:
      return makeComboBox(dialog, c, kind);
  }
  return nullptr;
}

}  // namespace

void fitLabel(QLabel* label, int templateWidth) {
  // The stand-in font runs a little wider than the one the templates were
  // drawn with: a label may grow to the right rather than lose its end.
  const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
  label->resize(std::max(templateWidth, needed), label->height());
}

namespace {

void place(QWidget* widget, const ControlTemplate& c, ControlKind kind, DialogBaseUnits units) {
  const QRect area = dialogUnitsToPixels(c.x, c.y, c.width, c.height, units);
  if (kind == ControlKind::Picture) {
    widget->move(area.topLeft());
  } else if (kind == ControlKind::DropDown) {
    // The template height covers the open list; the closed box keeps its
    // natural height and the open list shows as many rows as fit.
    auto* list = static_cast<DropDownList*>(widget);
    const int closed = list->sizeHint().height();
    list->setGeometry(area.x(), area.y(), area.width(), closed);
    const int row = std::max(1, list->fontMetrics().height() + 2);
    list->setMaxVisibleItems(std::max(1, (area.height() - closed) / row));
  } else {
    widget->setGeometry(area);
    if (kind == ControlKind::Label) fitLabel(static_cast<QLabel*>(widget), area.width());
  }
}

void setFocusRules(QWidget* widget, const ControlTemplate& c, ControlKind kind) {
  if (kind == ControlKind::Label || kind == ControlKind::Picture) {
    widget->setFocusPolicy(Qt::NoFocus);
    return;
  }
  // Only tab stops are reached with Tab; a click still gives focus.
  const Qt::FocusPolicy policy = has(c.style, kWsTabStop) ? Qt::StrongFocus : Qt::ClickFocus;
  widget->setFocusPolicy(policy);
  if (kind == ControlKind::NameList) {
    auto* box = static_cast<NameListBox*>(widget);
    box->entry()->setFocusPolicy(policy);
  }
}

// A control with a text of its own is named by it (and keeps following it
// when the program changes it); the others borrow their label's.
void nameForAssistiveTools(QWidget* widget, const DialogTemplate& dialog,
                           const ControlTemplate& c, ControlKind kind) {
  const bool ownText = c.text != nullptr && c.text[0] != 0;
  if (ownText && kind != ControlKind::Picture && kind != ControlKind::Edit) return;
  const QString name = kind == ControlKind::Picture
                           ? QStringLiteral("Zeror Parlomat logo")
                           : qtFromProgramText(controlLabel(dialog, c));
  widget->setAccessibleName(name);
  if (kind == ControlKind::NameList) {
    auto* box = static_cast<NameListBox*>(widget);
    box->entry()->setAccessibleName(name);
    box->list()->setAccessibleName(name);
  }
}

}  // namespace

const char* controlLabel(const DialogTemplate& dialog, const ControlTemplate& control) {
  if (control.text != nullptr && control.text[0] != 0 &&
      control.controlClass != ControlClass::Static)
    return control.text;
  if (isLabel(control)) return control.text;
  const ControlTemplate* beside = nullptr;
  const ControlTemplate* above = nullptr;
  const int top = control.y, bottom = control.y + visibleHeight(control);
  for (size_t i = 0; i < dialog.numControls; ++i) {
    const ControlTemplate& c = dialog.controls[i];
    if (!isLabel(c)) continue;
    const bool sameLine = c.y < bottom && c.y + c.height > top;
    if (sameLine && c.x + c.width <= control.x) {
      if (beside == nullptr || c.x + c.width > beside->x + beside->width) beside = &c;
    }
    const bool overlapsColumn = c.x < control.x + control.width && c.x + c.width > control.x;
    if (c.y + c.height <= top && overlapsColumn) {
      if (above == nullptr || c.y > above->y) above = &c;
    }
  }
  if (beside != nullptr) return beside->text;
  if (above != nullptr) return above->text;
  return control.text != nullptr ? control.text : "";
}

std::vector<DialogControl> buildDialogControls(DialogWindow& dialog) {
  const DialogTemplate& source = dialog.source();
  std::vector<DialogControl> controls;
  QWidget* previousTabStop = nullptr;
  for (size_t i = 0; i < source.numControls; ++i) {
    const ControlTemplate& c = source.controls[i];
    ControlKind kind = ControlKind::Label;
    QWidget* widget = makeWidget(dialog, c, &kind);
    if (widget == nullptr) continue;
    place(widget, c, kind, dialog.baseUnits());
    setFocusRules(widget, c, kind);
    nameForAssistiveTools(widget, source, c, kind);
    if (kind == ControlKind::Picture && has(c.style, kWsDisabled)) {
      // A disabled picture still shows as drawn (and would otherwise be
      // greyed anew at every paint); it just takes no input.
      widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    } else {
      widget->setEnabled(!has(c.style, kWsDisabled));
    }
    widget->setVisible(has(c.style, kWsVisible));
    if (has(c.style, kWsTabStop) && kind != ControlKind::Label && kind != ControlKind::Picture) {
      QWidget* focusTarget =
          kind == ControlKind::NameList ? static_cast<NameListBox*>(widget)->entry() : widget;
      if (previousTabStop != nullptr) QWidget::setTabOrder(previousTabStop, focusTarget);
      previousTabStop = focusTarget;
    }
    controls.push_back({&c, kind, widget});
  }
  return controls;
}

}  // namespace parlomat
