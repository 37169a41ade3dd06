#include "desktop/dialog_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cctype>
#include <cstring>

#include "desktop/dib_image.h"
#include "desktop/name_list_box.h"
#include "desktop/qt_text.h"
#include "desktop/reporting_controls.h"

#include "logic/resources/control_ids.h"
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

// Keys for the controls that the templates leave without a tab stop, so
// that the keyboard reaches them; said in their tool tips and to assistive
// tools, since the template texts carry no mnemonics.
struct AccessKey {
  int16_t dialog;
  int16_t item;
  const char* keys;
};
constexpr AccessKey kAccessKeys[] = {
    {kMainDialogID, kFilterPopup, "Alt+C"},
    {kMainDialogID, kOptionsButton, "Alt+O"},
};

// A label the program fills with a number ("9300" in the template).
bool isNumberLabel(const ControlTemplate& c) {
  if (!isLabel(c)) return false;
  for (const char* p = c.text; *p != 0; ++p)
    if (!isdigit(static_cast<unsigned char>(*p))) return false;
  return true;
}

// How far apart two texts on one line may stand and still read as one.
constexpr int kJoinGapUnits = 4;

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
    auto* push = type == kBsAutoCheckBox ? new ToggleButton(text, &dialog) : new QPushButton(text, &dialog);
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

void showLabelText(const DialogControl& c, DialogBaseUnits units, const char* text) {
  auto* label = static_cast<QLabel*>(c.widget);
  label->setProperty(kProgramTextProperty, QByteArray(text));
  const int templateWidth = dialogUnitsToPixelsX(c.source->width, units);
  if (c.joined == nullptr) {
    label->setText(qtFromProgramText(text));
    fitLabel(label, templateWidth);
    return;
  }
  // One text over both places, ending where the second one ends; a longer
  // number grows to the left, where the line is free.
  label->setText(qtFromProgramText(text) + QLatin1Char(' ') + qtFromProgramText(c.joined->text));
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  const QRect area = dialogUnitsToPixels(c.source->x, c.source->y,
                                         c.joined->x + c.joined->width - c.source->x,
                                         c.source->height, units);
  const int width = std::max(area.width(), label->fontMetrics().horizontalAdvance(label->text()) + 1);
  const int height = std::max(area.height(), label->fontMetrics().height());
  label->setGeometry(area.x() + area.width() - width, area.y(), width, height);
}

void fitLabel(QLabel* label, int templateWidth) {
  // The stand-in font runs a little wider than the one the templates were
  // drawn with: a label may grow to the right rather than lose its end.
  const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 1;
  label->resize(std::max(templateWidth, needed), label->height());
}

namespace {

// A check box whose box or text would be cut grows to its natural size: a
// box on the right grows to the left, and it grows evenly up and down.
QRect fitCheckBox(QCheckBox* box, QRect area) {
  const QSize natural = box->sizeHint();
  QRect fitted = area;
  if (natural.width() > area.width()) {
    if (box->layoutDirection() == Qt::RightToLeft)
      fitted.setLeft(area.right() + 1 - natural.width());
    else
      fitted.setWidth(natural.width());
  }
  if (natural.height() > area.height()) {
    fitted.setTop(area.top() - (natural.height() - area.height()) / 2);
    fitted.setHeight(natural.height());
  }
  return fitted;
}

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
  } else if (kind == ControlKind::NameList) {
    auto* box = static_cast<NameListBox*>(widget);
    box->setGeometry(area.x(), area.y(), area.width(), box->wholeRowsHeight(area.height()));
  } else if (kind == ControlKind::CheckBox && qobject_cast<QCheckBox*>(widget) != nullptr) {
    widget->setGeometry(fitCheckBox(static_cast<QCheckBox*>(widget), area));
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
  QString name = kind == ControlKind::Picture ? QStringLiteral("Zeror Parlomat logo")
                                               : qtFromProgramText(controlLabel(dialog, c));
  // A number field is named with its unit: "Pronounce Each Name, times".
  if (const char* units = controlUnits(dialog, c)) {
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    name += QStringLiteral(", ") + qtFromProgramText(units);
  }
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

namespace {

void giveAccessKey(DialogWindow& dialog, const std::vector<DialogControl>& controls,
                   const AccessKey& key) {
  const auto found = std::find_if(controls.begin(), controls.end(),
                                  [&key](const DialogControl& c) { return c.source->id == key.item; });
  if (found == controls.end()) return;
  QWidget* widget = found->widget;
  const ControlKind kind = found->kind;
  const QString keys = QString::fromLatin1(key.keys);
  widget->setToolTip(keys);
  widget->setAccessibleDescription(keys);
  auto* shortcut = new QShortcut(QKeySequence(keys), &dialog);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, widget, [widget, kind] {
    if (!widget->isVisible() || !widget->isEnabled()) return;
    if (kind == ControlKind::DropDown) {
      widget->setFocus(Qt::ShortcutFocusReason);
      static_cast<DropDownList*>(widget)->showPopup();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->click();
    }
  });
}

}  // namespace

const ControlTemplate* joinedLabel(const DialogTemplate& dialog, const ControlTemplate& control) {
  if (!isNumberLabel(control)) return nullptr;
  const int end = control.x + control.width;
  for (size_t i = 0; i < dialog.numControls; ++i) {
    const ControlTemplate& c = dialog.controls[i];
    if (&c == &control || !isLabel(c)) continue;
    if (c.y == control.y && c.x >= end && c.x - end <= kJoinGapUnits) return &c;
  }
  return nullptr;
}

const char* controlUnits(const DialogTemplate& dialog, const ControlTemplate& control) {
  if (control.controlClass != ControlClass::Edit) return nullptr;
  const ControlTemplate* units = nullptr;
  const int top = control.y, bottom = control.y + control.height;
  for (size_t i = 0; i < dialog.numControls; ++i) {
    const ControlTemplate& c = dialog.controls[i];
    if (!isLabel(c) || c.x < control.x + control.width) continue;
    if (c.y < bottom && c.y + c.height > top && (units == nullptr || c.x < units->x)) units = &c;
  }
  return units != nullptr ? units->text : nullptr;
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
  for (DialogControl& c : controls) {
    if (c.kind != ControlKind::Label) continue;
    c.joined = joinedLabel(source, *c.source);
    if (c.joined == nullptr) continue;
    for (const DialogControl& other : controls)
      if (other.source == c.joined) other.widget->hide();
    showLabelText(c, dialog.baseUnits(), c.source->text);
  }
  for (const AccessKey& key : kAccessKeys) {
    if (key.dialog == source.id) giveAccessKey(dialog, controls, key);
  }
  return controls;
}

}  // namespace parlomat
