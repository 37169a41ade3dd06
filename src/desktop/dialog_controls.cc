#include "desktop/dialog_controls.h"

#include <QShortcut>
#include <algorithm>
#include <cctype>

#include "desktop/control_adapters.h"
#include "desktop/dialog_window.h"
#include "desktop/qt_text.h"
#include "logic/resources/access_keys.h"
#include "logic/resources/tab_order.h"

namespace parlomat {

namespace {

bool isLabel(const ControlTemplate& c) {
  return c.controlClass == ControlClass::Static && hasStyle(c.style, kWsVisible) &&
         (c.style & 0x1F) != kSsBitmap && c.text != nullptr && c.text[0] != 0;
}

// A label the program fills with a number ("9300" in the template).
bool isNumberLabel(const ControlTemplate& c) {
  if (!isLabel(c)) return false;
  for (const char* p = c.text; *p != 0; ++p)
    if (!isdigit(static_cast<unsigned char>(*p))) return false;
  return true;
}

// How far apart two texts on one line may stand and still read as one.
constexpr int kJoinGapUnits = 4;

// A control with a text of its own is named by it (and keeps following it
// when the program changes it); the others borrow their label's.
void nameForAssistiveTools(DialogControl& control, const DialogTemplate& dialog) {
  const ControlTemplate& c = control.source();
  const bool ownText = c.text != nullptr && c.text[0] != 0;
  if (ownText && control.namedByOwnText()) return;
  QString name = control.fixedName();
  if (name.isEmpty()) name = qtFromProgramText(controlLabel(dialog, c));
  // A number field is named with its unit: "Pronounce Each Name, times".
  if (const char* units = controlUnits(dialog, c)) {
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    name += QStringLiteral(", ") + qtFromProgramText(units);
  }
  control.setAccessibleName(name);
}

}  // namespace

const char* controlLabel(const DialogTemplate& dialog, const ControlTemplate& control) {
  if (control.text != nullptr && control.text[0] != 0 &&
      control.controlClass != ControlClass::Static)
    return control.text;
  if (isLabel(control)) return control.text;
  const ControlTemplate* beside = nullptr;
  const ControlTemplate* above = nullptr;
  const int top = control.y, bottom = control.y + shownHeight(control);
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

void giveAccessKey(DialogWindow& dialog, const DialogControls& controls, const AccessKey& key) {
  const auto found = std::find_if(controls.begin(), controls.end(),
                                  [&key](const auto& c) { return c->source().id == key.item; });
  if (found == controls.end()) return;
  DialogControl* control = found->get();
  QWidget* widget = control->widget();
  const QString keys = QStringLiteral("Alt+") + QLatin1Char(key.letter);
  widget->setToolTip(keys);
  widget->setAccessibleDescription(keys);
  auto* shortcut = new QShortcut(QKeySequence(keys), &dialog);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, widget, [widget, control] {
    if (!widget->isVisible() || !widget->isEnabled()) return;
    control->activate();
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

DialogControls buildDialogControls(DialogWindow& dialog) {
  const DialogTemplate& source = dialog.source();
  DialogControls controls;
  for (size_t i = 0; i < source.numControls; ++i) {
    const ControlTemplate& c = source.controls[i];
    std::unique_ptr<DialogControl> control = makeDialogControl(dialog, c, joinedLabel(source, c));
    if (control == nullptr) continue;
    control->place(dialogUnitsToPixels(c.x, c.y, c.width, c.height, dialog.baseUnits()));
    control->setFocusRules(hasStyle(c.style, kWsTabStop));
    nameForAssistiveTools(*control, source);
    control->setEnabled(!hasStyle(c.style, kWsDisabled));
    control->widget()->setVisible(hasStyle(c.style, kWsVisible));
    controls.push_back(std::move(control));
  }
  // A label shown as part of another one hides, and the other shows both.
  for (const auto& c : controls) {
    const ControlTemplate* joined = joinedLabel(source, c->source());
    if (joined == nullptr) continue;
    for (const auto& other : controls)
      if (&other->source() == joined) other->widget()->hide();
    c->setText(c->source().text);
  }
  for (const AccessKey& key : kAccessKeys) {
    if (key.dialog == source.id) giveAccessKey(dialog, controls, key);
  }
  return controls;
}

}  // namespace parlomat
