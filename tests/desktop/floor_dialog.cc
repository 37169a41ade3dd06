// The floor of the start-up benchmark: a plain Qt program that shows what
// the program's main dialog shows and does nothing else. The same controls
// at the same places (from the dialog template), the same font, the logo,
// the filter's labels and the list filled with the names of the recordings
// in ./Audio (at most 3,325, as the program lists). No catalogue, no
// preferences, no sound, no program logic.
// With --learner, what the learner's dialog shows when it appears with its
// map panel open (the map itself is drawn once the dialog is on the screen):
// its controls too, the first name's line from ./Names.tsv in the face the
// program gives it, and the panel's view choice, the picture's place empty.
//   floor_dialog [--learner]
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
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/dialog_units.h"
#include "desktop/dib_image.h"
#include "desktop/drawn_picture.h"
#include "desktop/qt_text.h"
#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"
#include "logic/resources/pictures.h"
#include "logic/resources/string_table.h"

namespace parlomat {
namespace {

constexpr size_t kMostNames = 3325;
constexpr int kClosedComboHeight = 14;  // dialog units of a closed drop-down
constexpr int kNamesAvailableID = 1138;
constexpr int kMapPanelDialogUnits = 162;  // the map's panel, beside the dialog

// What the dialog shows beyond its template's texts.
struct Shown {
  QStringList names;       // the list's
  QString pronunciation;   // the first name's line, learner's dialog only
};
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

// "respelling   /ipa/" of the recording `name` in ./Names.tsv, whose
// columns are in the order the tool writes them.
QString pronunciationOf(const QString& name) {
  std::ifstream names("Names.tsv", std::ios::binary);
  const std::string recording = name.toStdString() + ".QebA";
  for (std::string line; std::getline(names, line);) {
    std::istringstream fields(line);
    std::string shown, file, type, respelling, ipa;
    for (std::string* field : {&shown, &file, &type, &respelling, &ipa}) std::getline(fields, *field, '\t');
    if (file == recording) return QString::fromStdString(respelling + "   /" + ipa + "/");
  }
  return {};
}

QStringList labels(int first, int last) {
  QStringList labels;
  for (int id = first; id <= last; ++id) {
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

QWidget* makeStatic(QDialog& dialog, const ControlTemplate& c, const Shown& shown) {
  auto* label = new QLabel(&dialog);
  if (c.id == kMapPicture) return label;
  if (c.id == kPronunciationLine) {
    label->setFont(unicodeTextFont(dialog.font(), false));
    label->setText(shown.pronunciation);
  } else if ((c.style & 0x1F) == kSsBitmap) {
    label->setPixmap(QPixmap::fromImage(imageFromBmp(kLogoBmp, kLogoBmp_size)));
    label->setMinimumSize(kLogoWidth, kLogoHeight);
  } else {
    label->setText(c.id == kNamesAvailableID ? QString::number(shown.names.size())
                                             : qtFromProgramText(c.text));
  }
  return label;
}

// A drop-down (the filter, or the map's view), closed, in `area`.
QWidget* makeDropDown(QDialog& dialog, const ControlTemplate& c, const QRect& area, DialogBaseUnits units) {
  auto* filter = new QComboBox(&dialog);
  filter->addItems(c.id == kMapViewPopup ? labels(kFirstMapViewLabelID, kLastMapViewLabelID)
                                         : labels(kFirstFeatureLabelID, kLastFeatureLabelID));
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
                const Shown& shown, bool mapPanel) {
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
      widget = makeStatic(dialog, c, shown);
      widget->setGeometry(area);
      // Labels show whole, as the program's do.
      widget->resize(std::max(area.width(), widget->sizeHint().width()), widget->height());
      break;
    case ControlClass::ComboBox:
      widget = (c.style & kCbsTypeMask) == kCbsSimple ? makeNameList(dialog, area, shown.names)
                                                      : makeDropDown(dialog, c, area, units);
      break;
  }
  if (mapPanel && c.id == kShowMapBox) static_cast<QCheckBox*>(widget)->setChecked(true);
  const bool inPanel = c.id == kMapPicture || c.id == kMapViewPopup || c.id == kMapCaption;
  widget->setVisible(has(c.style, kWsVisible) || (mapPanel && inPanel));
}

}  // namespace
}  // namespace parlomat

int main(int argc, char** argv) {
  using namespace parlomat;
  const bool learner = argc > 1 && strcmp(argv[1], "--learner") == 0;
  static char programName[] = "floor_dialog";
  static char* fakeArgv[] = {programName, nullptr};
  static int fakeArgc = 1;
  QApplication app(fakeArgc, fakeArgv);
  const DialogTemplate& main = *findDialogTemplate(learner ? kLearnerDialogID : kMainDialogID);
  QDialog dialog;
  dialog.setWindowTitle(qtFromProgramText(main.title));
  dialog.setFont(dialogFont(main.pointSize));
  const DialogBaseUnits units = dialogBaseUnits(dialog.font());
  Shown shown{recordingNames(), {}};
  if (learner) shown.pronunciation = pronunciationOf(shown.names.value(0));
  const int width = main.width + (learner ? kMapPanelDialogUnits : 0);
  dialog.resize(dialogUnitsToPixelsX(width, units), dialogUnitsToPixelsY(main.height, units));
  for (size_t i = 0; i < main.numControls; ++i) {
    addControl(dialog, main.controls[i], units, shown, learner);
  }
  dialog.move(0, 0);
  dialog.show();
  return app.exec();
}
