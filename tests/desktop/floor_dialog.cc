// The floor of the start-up benchmark: a plain Qt program that shows what
// the program's main dialog shows and does nothing else. The same controls
// at the same places (from the dialog template), the same font, the logo,
// the filter's labels and the list filled with the names of the recordings
// in ./Audio (at most 3,325, as the program lists). No catalogue, no
// preferences, no sound, no program logic.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/dialog_units.h"
#include "desktop/dib_image.h"
#include "desktop/qt_text.h"
#include "logic/resources/dialog_templates.h"
#include "logic/resources/pictures.h"
#include "logic/resources/string_table.h"

namespace parlomat {
namespace {

constexpr size_t kMostNames = 3325;
constexpr int kClosedComboHeight = 14;  // dialog units of a closed drop-down
constexpr int kNamesAvailableID = 1138;

bool has(uint32_t style, uint32_t bits) { return (style & bits) == bits; }

QStringList recordingNames() {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it("Audio", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (file.size() > 5 && file.compare(file.size() - 5, 5, ".QebA") == 0)
      names.push_back(file.substr(0, file.size() - 5));
  }
  std::sort(names.begin(), names.end());
  names.resize(std::min(names.size(), kMostNames));
  QStringList list;
  list.reserve(int(names.size()));
  for (const std::string& name : names) list.push_back(QString::fromStdString(name));
  return list;
}

QStringList filterLabels() {
  QStringList labels;
  for (int id = kFirstFeatureLabelID; id <= kLastFeatureLabelID; ++id) {
    char text[256];
    loadString(id, text, sizeof text);
    labels.push_back(qtFromProgramText(text));
  }
  return labels;
}

QWidget* makeButton(QDialog& dialog, const ControlTemplate& c) {
  const QString text = qtFromProgramText(c.text);
  if ((c.style & kBsTypeMask) == kBsAutoCheckBox && !has(c.style, kBsPushLike)) {
    auto* box = new QCheckBox(text, &dialog);
    if (has(c.style, kBsRight)) box->setLayoutDirection(Qt::RightToLeft);
    return box;
  }
  auto* button = new QPushButton(text, &dialog);
  button->setCheckable((c.style & kBsTypeMask) == kBsAutoCheckBox);
  return button;
}

QWidget* makeStatic(QDialog& dialog, const ControlTemplate& c, const QStringList& names) {
  auto* label = new QLabel(&dialog);
  if ((c.style & 0x1F) == kSsBitmap) {
    label->setPixmap(QPixmap::fromImage(imageFromBmp(kLogoBmp, kLogoBmp_size)));
    label->setMinimumSize(kLogoWidth, kLogoHeight);
  } else {
    label->setText(c.id == kNamesAvailableID ? QString::number(names.size())
                                             : qtFromProgramText(c.text));
  }
  return label;
}

// The filter, closed, in `area`.
QWidget* makeFilter(QDialog& dialog, const QRect& area, DialogBaseUnits units) {
  auto* filter = new QComboBox(&dialog);
  filter->addItems(filterLabels());
  filter->setGeometry(area.x(), area.y(), area.width(),
                      dialogUnitsToPixelsY(kClosedComboHeight, units));
  return filter;
}

// The name field with the list below it, filling `area`.
QWidget* makeNameList(QDialog& dialog, const QRect& area, const QStringList& names) {
  auto* box = new QWidget(&dialog);
  box->setGeometry(area);
  auto* entry = new QLineEdit(names.value(0), box);
  const int fieldHeight = entry->sizeHint().height();
  entry->setGeometry(0, 0, area.width(), fieldHeight);
  auto* list = new QListView(box);
  list->setUniformItemSizes(true);
  list->setModel(new QStringListModel(names, list));
  list->setCurrentIndex(list->model()->index(0, 0));
  list->setGeometry(0, fieldHeight, area.width(), area.height() - fieldHeight);
  return box;
}

void addControl(QDialog& dialog, const ControlTemplate& c, DialogBaseUnits units,
                const QStringList& names) {
  const QRect area = dialogUnitsToPixels(c.x, c.y, c.width, c.height, units);
  QWidget* widget = nullptr;
  switch (c.controlClass) {
    case ControlClass::Button:
      widget = makeButton(dialog, c);
      widget->setGeometry(area);
      break;
    case ControlClass::Edit:
      widget = new QLineEdit(qtFromProgramText(c.text), &dialog);
      widget->setGeometry(area);
      break;
    case ControlClass::Static:
      widget = makeStatic(dialog, c, names);
      widget->setGeometry(area);
      // Labels show whole, as the program's do.
      widget->resize(std::max(area.width(), widget->sizeHint().width()), widget->height());
      break;
    case ControlClass::ComboBox:
      widget = (c.style & kCbsTypeMask) == kCbsSimple ? makeNameList(dialog, area, names)
                                                      : makeFilter(dialog, area, units);
      break;
  }
  widget->setVisible(has(c.style, kWsVisible));
}

}  // namespace
}  // namespace parlomat

int main(int, char**) {
  using namespace parlomat;
  static char programName[] = "floor_dialog";
  static char* fakeArgv[] = {programName, nullptr};
  static int fakeArgc = 1;
  QApplication app(fakeArgc, fakeArgv);
  const DialogTemplate& main = *findDialogTemplate(kMainDialogID);
  QDialog dialog;
  dialog.setWindowTitle(qtFromProgramText(main.title));
  dialog.setFont(dialogFont(main.pointSize));
  const DialogBaseUnits units = dialogBaseUnits(dialog.font());
  const QStringList names = recordingNames();
  dialog.resize(dialogUnitsToPixelsX(main.width, units), dialogUnitsToPixelsY(main.height, units));
  for (size_t i = 0; i < main.numControls; ++i) {
    addControl(dialog, main.controls[i], units, names);
  }
  dialog.move(0, 0);
  dialog.show();
  return app.exec();
}
