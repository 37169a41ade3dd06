#include "logic/program/name_list.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "logic/names/accented_names.h"
#include "logic/catalogue/catalogue.h"
#include "logic/lists/name_order.h"
#include "logic/sound/recording_name.h"
#include "logic/resources/control_ids.h"
#include "logic/dialogs/dialog_items.h"
#include "logic/base/memory.h"

namespace parlomat {

NameListState gNameListState;

namespace {

// The Latin keyword of each feature type; types 0 and 1 have none.
const char* const list[kNumFeatureTypes] = {
    nullptr, nullptr, "Catena", "Mare", "Sinus", "Lacus", "Mons",
    "Montes", "Promon", "Dors", "Vallis", "Rupes", "Rima",
};

bool containsKeyword(const char* text, int16_t type) { return strstr(text, list[type]) != nullptr; }

void addRow(NameList* store, int16_t* count, ConstStringPtr name) {
  pStrCopy(name, store[*count].name);
  ++*count;
}

}  // namespace

void resetNameList() {
  free(gNameListHdl);
  gNameListState = NameListState{};
}

int inSubType(ConstStringPtr stringPtr) {
  char text[256];
  pStrToC(stringPtr, text);
  if (gFindSubType < 0 || gFindSubType >= kNumFeatureTypes) return 0;
  if (gFindSubType == 0) return 1;
  if (gFindSubType > 1) return containsKeyword(text, gFindSubType) ? 1 : 0;
  for (int16_t type = 2; type < kNumFeatureTypes; ++type)
    if (containsKeyword(text, type)) return 0;
  return 1;
}

int16_t popupToDBFeature(int16_t where) { return where; }

void copyToNameList(NameList* nameListPr, int16_t* numItems) {
  int16_t count = 0;
  for (int i = 0; i < gAudioFiles.numImages; ++i) {
    ConstStringPtr fileName = gAudioFiles.imagesDBPtr[i].name;
    if (!inSubType(fileName)) continue;
    Str255 name;
    pStrCopy(fileName, name);
    removeAudioExtension(name);
    addRow(nameListPr, &count, name);
    // A name whose high characters have no plain letters (è, ñ, É) would
    // come back unchanged: listing it twice would only show a double row.
    Str255 plain;
    if (convertHiAsciiName(name, plain) == 1 && memcmp(plain, name, size_t(name[0]) + 1) != 0)
      addRow(nameListPr, &count, plain);
  }
  *numItems = count;
}

int16_t addFeaturesToListBox(WindowHandle theDialog, int16_t) {
  LDelRow(0, 0, gListHdl);
  if (gNameListHdl == nullptr)
    gNameListHdl = static_cast<NameList*>(NewPtrClear(int32_t(sizeof(NameList)) * 2 * gAudioFiles.numImages));
  int16_t numItems = 0;
  copyToNameList(gNameListHdl, &numItems);
  // Filed in the name order, where the list puts them all the same.
  std::vector<std::string_view> names;
  names.reserve(size_t(numItems));
  for (int16_t row = 0; row < numItems; ++row)
    names.emplace_back(reinterpret_cast<const char*>(gNameListHdl[row].name + 1), gNameListHdl[row].name[0]);
  for (size_t row : nameOrder(names)) {
    int16_t count = getNumListBoxItems(gListHdl);
    LAddRow(1, count, gListHdl);
    LSetCell(gNameListHdl[row].name + 1, gNameListHdl[row].name[0], winIndexToCell(count), gListHdl);
  }
  LSetSelect(1, winIndexToCell(0), gListHdl);
  setEditTextNum(theDialog, kNameCountText, numItems);
  return 0;
}

}  // namespace parlomat
