/*
 * Builds the name list's rows from the audio catalogue. inSubType filters each catalogue name by a
 * case-sensitive Latin keyword, and copyToNameList strips the extension and adds a plain-spelling
 * row. addFeaturesToListBox sorts the rows with nameOrder, loads them into the list control,
 * selects the first and shows the count.
 */
#include "logic/program/name_list.h"

#include <cstring>
#include <string_view>

#include "logic/dialogs/dialog_items.h"
#include "logic/lists/name_order.h"
#include "logic/program/program_state.h"
#include "logic/resources/control_ids.h"
#include "logic/sound/recording_name.h"

namespace parlomat {

namespace {

// The Latin keyword of each feature type; types 0 and 1 have none.
const char* const list[kNumFeatureTypes] = {
    nullptr, nullptr, "Catena", "Mare", "Sinus", "Lacus", "Mons",
    "Montes", "Promon", "Dors", "Vallis", "Rupes", "Rima",
};

// A plain substring test, so "Dors" admits both Dorsa and Dorsum, and "rima" in lower case matches
// nothing. Callers pass only types 2 to 12, whose keywords are not null.
bool containsKeyword(const char* text, int16_t type) { return strstr(text, list[type]) != nullptr; }

void addRow(std::vector<NameList>& rows, ConstStringPtr name) {
  NameList row;
  pStrCopy(name, row.name);
  rows.push_back(row);
}

}  // namespace

int inSubType(int16_t gFindSubType, ConstStringPtr stringPtr) {
  char text[256];
  pStrToC(stringPtr, text);
  if (gFindSubType < 0 || gFindSubType >= kNumFeatureTypes) return 0;
  if (gFindSubType == 0) return 1;
  // Type 1 admits a name only when none of the keywords of types 2 to 12 appears in it.
  if (gFindSubType > 1) return containsKeyword(text, gFindSubType) ? 1 : 0;
  for (int16_t type = 2; type < kNumFeatureTypes; ++type)
    if (containsKeyword(text, type)) return 0;
  return 1;
}

int16_t popupToDBFeature(int16_t where) { return where; }

std::vector<NameList> copyToNameList(const ProgramState& app) {
  const ImageSearch& gAudioFiles = app.catalogue.gAudioFiles;
  std::vector<NameList> rows;
  // Each name can yield two rows.
  rows.reserve(size_t(gAudioFiles.numImages) * 2);
  for (int i = 0; i < gAudioFiles.numImages; ++i) {
    ConstStringPtr fileName = gAudioFiles.imagesDBPtr[i].name;
    if (!inSubType(app.nameList.gFindSubType, fileName)) continue;
    Str255 name;
    pStrCopy(fileName, name);
    removeAudioExtension(name);
    addRow(rows, name);
    // A name whose high characters have no plain letters (è, ñ, É) would
    // come back unchanged: listing it twice would only show a double row.
    Str255 plain;
    if (convertHiAsciiName(name, plain) == 1 && memcmp(plain, name, size_t(name[0]) + 1) != 0)
      addRow(rows, plain);
  }
  return rows;
}

void addFeaturesToListBox(ProgramState& app, WindowHandle theDialog) {
  ListRec* gListHdl = &app.nameList.listRecord;
  LDelRow(0, 0, gListHdl);
  // The rows stay in this local vector, which the string_views below point into and which LSetCell
  // reads from.
  const std::vector<NameList> gNameListHdl = copyToNameList(app);
  std::vector<std::string_view> names;
  names.reserve(gNameListHdl.size());
  for (const NameList& row : gNameListHdl)
    names.emplace_back(reinterpret_cast<const char*>(row.name + 1), row.name[0]);
  for (size_t row : nameOrder(names)) {
    // Each row is appended at the current count, so the control's order is the order nameOrder
    // returns.
    int16_t count = getNumListBoxItems(gListHdl);
    LAddRow(1, count, gListHdl);
    LSetCell(gNameListHdl[row].name + 1, gNameListHdl[row].name[0], winIndexToCell(count), gListHdl);
  }
  LUpdate(app.platform, gListHdl);
  LSetSelect(app.platform, 1, winIndexToCell(0), gListHdl);
  setEditTextNum(app.platform, theDialog, kNameCountText, long(gNameListHdl.size()));
  showChosenName(app);
}

}  // namespace parlomat
