#include "logic/program/learner.h"

#include <algorithm>
#include <string>

#include "logic/dialogs/alerts.h"
#include "logic/dialogs/dialog_items.h"
#include "logic/program/practice.h"
#include "logic/program/program_state.h"
#include "logic/program/typed_name.h"
#include "logic/resources/control_ids.h"
#include "logic/resources/string_table.h"
#include "logic/text/text_1252.h"

namespace parlomat {

namespace {

// Notes of a damaged names file told by name, the rest counted.
constexpr size_t kNotesTold = 3;

void tellSkippedLines(ProgramState& app, const std::vector<NamesFileNote>& notes) {
  std::string message = "Names.tsv was read in part:";
  for (size_t i = 0; i < notes.size() && i < kNotesTold; ++i)
    message += " line " + std::to_string(notes[i].line) + ": " + notes[i].what + ";";
  if (notes.size() > kNotesTold) message += " and " + std::to_string(notes.size() - kNotesTold) + " more.";
  else message.back() = '.';
  errorAlert(app.platform, 0, PString(utf8ToCp1252(message).c_str()));
}

// The name the user has chosen: the selected row (its plain spelling taken
// back to the accented name), else the typed name once a recording has it.
std::string chosenName(ProgramState& app) {
  ListRec* list = &app.nameList.listRecord;
  Cell selected;
  Str255 name;
  if (LGetSelect(app.platform, &selected, list) != 0) {
    char text[256];
    int16_t len = 255;
    LGetCell(text, &len, selected, list);
    xpCtoPstr(text);
    pStrCopy(reinterpret_cast<unsigned char*>(text), name);
    checkHiAsciiNamesList(app.hiAsciiNames, name);
  } else {
    getEditText(app.platform, app.nameList.gSpeakDlgHdl, kNameList, name);
    if (name[0] == 0 || !resolveTypedName(app, name)) return {};
  }
  return pStrText(name);
}

// The map's panel in the template: 162 dialog units wide beside the main
// dialog's 256. Window sizes are in the program's pixels, which every
// back-end lays out at base units 6 x 13 (4 x 8 dialog units); the
// picture's area is in the screen's logical pixels, which differ where the
// dialog font does not grow with the density (Windows at 120 DPI).
constexpr int kMapPanelWidth = 162 * 6 / 4;

constexpr int16_t kMapPanelItems[] = {kMapPicture, kMapViewPopup, kMapCaption};

// Widens the dialog by the panel and shows its controls, or the reverse.
void showMapPanel(ProgramState& app, WindowHandle dlg, bool shown) {
  for (int16_t item : kMapPanelItems) app.platform.showItem(dlg, item, shown);
  WindowRect frame = app.platform.getWindowRect(dlg);
  const int width = frame.right - frame.left + (shown ? kMapPanelWidth : -kMapPanelWidth);
  xpSizeWindow(app.platform, dlg, int16_t(width), int16_t(frame.bottom - frame.top));
  if (!shown) app.learner.mapShown.reset();
}

// Draws the map for `row` (null: the name has no entry), when it is shown
// and differs from what is shown.
void drawChosenMap(ProgramState& app, const NameRow* row, const std::string& name) {
  LearnerState& learner = app.learner;
  if (!learner.seen || !app.learning.showMap) return;
  WindowHandle dlg = app.nameList.gSpeakDlgHdl;
  const PictureArea area = app.platform.pictureArea(dlg, kMapPicture);
  const MapSize size{area.width, area.height, area.scale};
  std::optional<MapFeature> feature;
  if (row != nullptr && row->latitude && row->longitude)
    feature = MapFeature{*row->latitude, *row->longitude, row->diameterKm.value_or(0)};
  MapState state;
  const auto view = static_cast<MapView>(app.learning.mapView);
  if (!ok(mapState(size, view, feature ? &*feature : nullptr, state))) return;
  if (learner.mapShown == state) return;
  drawMap(learner.mapCache, state, learner.mapImage);
  std::string caption = mapCaption(state.side, view);
  if (feature) caption = name + " \x97 " + caption;
  // A screen reader reads the map as its caption says it.
  Picture picture{learner.mapImage.width, learner.mapImage.height, area.scale, learner.mapImage.pixels,
                  caption, mapStateText(state)};
  app.platform.setItemPicture(dlg, kMapPicture, picture);
  learner.mapShown = state;
  app.platform.setItemText(dlg, kMapCaption, caption.c_str());
}

// "koh-PUR-nih-kus   /kəʊˈpɜːnɪkəs/", UTF-8; empty when the name has no entry.
std::string pronunciationLine(const NameRow* row) {
  if (row == nullptr || (row->respelling.empty() && row->ipa.empty())) return {};
  std::string line = cp1252ToUtf8(row->respelling);
  if (!row->ipa.empty()) line += (line.empty() ? "/" : "   /") + row->ipa + "/";
  return line;
}

}  // namespace

void adoptLibraryNames(ProgramState& app, LibraryNames names) {
  app.learner.names = std::move(names);
  if (!app.learner.names.file.notes.empty()) tellSkippedLines(app, app.learner.names.file.notes);
}

bool hasLibraryNames(const ProgramState& app) { return !app.learner.names.file.rows.empty(); }

const NameRow* nameRowOf(const ProgramState& app, const std::string& name) {
  const auto& byRecording = app.learner.names.byRecording;
  auto found = byRecording.find(name);
  // Where the file system ignores case, a name typed in another case plays
  // its recording under the typed spelling: its row is the same.
  if (found == byRecording.end()) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    found = std::find_if(byRecording.begin(), byRecording.end(), [&](const auto& entry) {
      return std::equal(entry.first.begin(), entry.first.end(), name.begin(), name.end(),
                        [&](char a, char b) { return lower(a) == lower(b); });
    });
  }
  return found == byRecording.end() ? nullptr : &app.learner.names.file.rows[found->second];
}

void initLearnerDlg(ProgramState& app, WindowHandle theDialog) {
  app.learner.open = true;
  setButtonState(app.platform, theDialog, kShowMapBox, app.learning.showMap ? 1 : 0);
  setButtonState(app.platform, theDialog, kSlowBox, app.learning.slow ? 1 : 0);
  loadPopUp(app.platform, theDialog, kMapViewPopup, kFirstMapViewLabelID, kLastMapViewLabelID);
  setPopupMenuItem(app.platform, theDialog, kMapViewPopup, int16_t(app.learning.mapView + 1));
  for (int16_t item : kMapPanelItems) app.platform.showItem(theDialog, item, false);
  if (app.learning.showMap) showMapPanel(app, theDialog, true);
  showChosenName(app);
}

void learnerDlgShown(ProgramState& app, WindowHandle) {
  app.learner.seen = true;
  showChosenName(app);
}

int doLearnerButtons(ProgramState& app, WindowHandle theDialog, uint16_t item, uintptr_t* winStuff) {
  const unsigned code = winStuff != nullptr ? unsigned(*winStuff >> 16) : 0;
  switch (item) {
    case kSlowBox:
      app.learning.slow = getButtonState(app.platform, theDialog, kSlowBox) != 0;
      return 0;
    case kShowMapBox:
      app.learning.showMap = getButtonState(app.platform, theDialog, kShowMapBox) != 0;
      showMapPanel(app, theDialog, app.learning.showMap);
      showChosenName(app);
      return 0;
    case kMapViewPopup:
      if (code == kComboSelChange) {
        const int16_t view = getPopupMenuItem(app.platform, theDialog, kMapViewPopup);
        if (view >= 1 && view <= 3) app.learning.mapView = view - 1;
        showChosenName(app);
      }
      return 0;
    case kPracticeButton:
      if (code == kButtonClicked) openPractice(app, theDialog);
      return 1;
    case kNameList:
      if (code == kComboSelChange || code == kComboEditChange) showChosenName(app);
      break;
    default:
      break;
  }
  return doSearchDlgButtons(app, theDialog, item, winStuff);
}

void showChosenName(ProgramState& app) {
  if (!app.learner.open) return;
  const std::string name = chosenName(app);
  const NameRow* row = name.empty() ? nullptr : nameRowOf(app, name);
  app.platform.setItemUnicodeText(app.nameList.gSpeakDlgHdl, kPronunciationLine, pronunciationLine(row).c_str());
  drawChosenMap(app, row, name);
}

}  // namespace parlomat
