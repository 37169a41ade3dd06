#include "desktop/dialog_controls.h"

#include <QShortcut>
#include <algorithm>

#include "desktop/control_adapters.h"
#include "desktop/dialog_window.h"
#include "desktop/qt_text.h"
#include "logic/resources/access_keys.h"

namespace parlomat {

namespace {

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
