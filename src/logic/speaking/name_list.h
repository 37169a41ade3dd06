// The name list of the main dialog, derived from the audio catalogue and
// narrowed by the feature-type filter.
#pragma once

#include <cstdint>

#include "logic/listboxes/list_records.h"
#include "logic/toolbox/pascal_strings.h"

namespace parlomat {

inline constexpr int16_t kNumFeatureTypes = 13;

// One row: the whole name less its extension (a catalogue name has at most
// 63 characters, so a row at most 58), or its plain spelling.
struct NameList {
  unsigned char name[64];
};

extern int16_t gFindSubType;      // the filter's feature type, 0 to 12
extern int16_t gLastFeatureType;  // the filter entry last chosen, 1-based
extern NameList* gNameListHdl;    // the row store, two rows per catalogue entry
extern ListRec listRecord;        // the name list's record
extern ListRec* gListHdl;
extern WindowHandle gSpeakDlgHdl;  // the main dialog while it is open

// Back to the state before the first main dialog: no rows stored (the store
// is sized from the catalogue again), the filter on "All Features".
void resetNameList();

// 1 when the catalogue name (with its extension) passes the current filter.
int inSubType(ConstStringPtr stringPtr);
// The feature type of the filter entry at 0-based position `where`.
int16_t popupToDBFeature(int16_t where);
// Writes the rows the current filter admits into the store, an accented name
// followed by its plain spelling when that differs; their number goes to
// `numItems`.
void copyToNameList(NameList* nameListPr, int16_t* numItems);
// Rebuilds the list control for the current filter, selects the first row
// and shows the count. Always 0.
int16_t addFeaturesToListBox(WindowHandle theDialog, int16_t unused);

}  // namespace parlomat
