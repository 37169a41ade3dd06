#include "logic/program/learner.h"

#include <string>

#include "logic/dialogs/alerts.h"
#include "logic/dialogs/dialog_items.h"
#include "logic/program/program_state.h"
#include "logic/program/typed_name.h"
#include "logic/resources/control_ids.h"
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

// "koh-PUR-nih-kus   /kəʊˈpɜːnɪkəs/", UTF-8; empty when the name has no entry.
std::string pronunciationLine(const NameRow* row) {
  if (row == nullptr || (row->respelling.empty() && row->ipa.empty())) return {};
  std::string line = cp1252ToUtf8(row->respelling);
  if (!row->ipa.empty()) line += (line.empty() ? "/" : "   /") + row->ipa + "/";
  return line;
}

}  // namespace

void readLibraryNames(ProgramState& app) {
  std::string bytes;
  // One byte past the limit tells the reader the file was longer.
  const Status read = app.files.readFile(kNamesFileName, kMaxNamesFileBytes + 1, bytes);
  if (read.code() == Status::NotFound) return;
  LearnerState& learner = app.learner;
  if (!ok(read)) {
    learner.namesFile.notes.push_back({0, read.toString()});
  } else {
    learner.namesFile = parseNamesFile(bytes);
  }
  for (size_t i = 0; i < learner.namesFile.rows.size(); ++i)
    learner.byRecording.emplace(learner.namesFile.rows[i].recording, i);
  if (!learner.namesFile.notes.empty()) tellSkippedLines(app, learner.namesFile.notes);
}

bool hasLibraryNames(const ProgramState& app) { return !app.learner.namesFile.rows.empty(); }

const NameRow* nameRowOf(const ProgramState& app, const std::string& name) {
  auto found = app.learner.byRecording.find(name);
  return found == app.learner.byRecording.end() ? nullptr : &app.learner.namesFile.rows[found->second];
}

void initLearnerDlg(ProgramState& app, WindowHandle theDialog) {
  app.learner.open = true;
  setButtonState(app.platform, theDialog, kShowMapBox, app.learning.showMap ? 1 : 0);
  setButtonState(app.platform, theDialog, kSlowBox, app.learning.slow ? 1 : 0);
  showChosenName(app);
}

int doLearnerButtons(ProgramState& app, WindowHandle theDialog, uint16_t item, uintptr_t* winStuff) {
  const unsigned code = winStuff != nullptr ? unsigned(*winStuff >> 16) : 0;
  switch (item) {
    case kSlowBox:
      app.learning.slow = getButtonState(app.platform, theDialog, kSlowBox) != 0;
      return 0;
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
}

}  // namespace parlomat
