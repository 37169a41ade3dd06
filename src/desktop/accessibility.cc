#include "desktop/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPushButton>

#include "desktop/dialog_window.h"
#include "desktop/reporting_controls.h"

namespace parlomat {

namespace desktop {

namespace {

// A dialog whose hidden controls (a hidden default button, controls the
// template keeps for later) are no part of what the user can reach, nor is
// a control the dialog has shrunk away from (the logo strip once hidden).
class DialogAccessible final : public QAccessibleWidget {
 public:
  explicit DialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  int childCount() const override { return int(shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = shown();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return int(shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> shown() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child != nullptr && !child->isWindow() && !child->isHidden() &&
          child->geometry().intersects(widget()->rect()))
        children.push_back(child);
    }
    return children;
  }
};

// A drop-down list: named by its label, its entry as its value.
class DropDownAccessible final : public QAccessibleWidget {
 public:
  explicit DropDownAccessible(DropDownList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}
  QString text(QAccessible::Text t) const override {
    auto* list = static_cast<DropDownList*>(widget());
    if (t == QAccessible::Value) return list->currentText();
    if (t == QAccessible::Name && !list->accessibleName().isEmpty()) return list->accessibleName();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction()) {
      static_cast<DropDownList*>(widget())->showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

// A push button that stays pressed: a button (not a check box) whose
// pressed state is told.
class ToggleAccessible final : public QAccessibleWidget {
 public:
  explicit ToggleAccessible(ToggleButton* button) : QAccessibleWidget(button, QAccessible::Button) {}
  QString text(QAccessible::Text t) const override {
    auto* button = static_cast<ToggleButton*>(widget());
    if (t == QAccessible::Name && button->accessibleName().isEmpty()) return button->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    auto* button = static_cast<ToggleButton*>(widget());
    s.checkable = true;
    s.checked = button->isChecked();
    s.pressed = button->isChecked() || button->isDown();
    return s;
  }
  QStringList actionNames() const override {
    return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction() || action == toggleAction()) {
      static_cast<ToggleButton*>(widget())->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* dialogInterfaces(const QString&, QObject* object) {
  if (auto* dialog = qobject_cast<DialogWindow*>(object)) return new DialogAccessible(dialog);
  if (auto* list = qobject_cast<DropDownList*>(object)) return new DropDownAccessible(list);
  if (auto* button = qobject_cast<ToggleButton*>(object)) return new ToggleAccessible(button);
  return nullptr;
}

}  // namespace

void installAccessibility() { QAccessible::installFactory(dialogInterfaces); }

}  // namespace desktop

}  // namespace parlomat
