// The name list of the main dialog, derived from the audio catalogue and
// narrowed by the feature-type filter.
#pragma once

#include <cstdint>

#include "logic/lists/list_records.h"
#include "logic/text/pascal_strings.h"

namespace parlomat {

inline constexpr int16_t kNumFeatureTypes = 13;

// One row: the whole name less its extension (a catalogue name has at most
// 63 characters, so a row at most 58), or its plain spelling.
struct NameList {
  unsigned char name[64];
};

// The name list's state, one record: a fresh record is a fresh start.
struct NameListState {
  int16_t findSubType = 0;             // the filter's feature type, 0 to 12
  int16_t lastFeatureType = 1;         // the filter entry last chosen, 1-based
  NameList* nameListHdl = nullptr;     // the row store (owned), two rows per catalogue entry
  ListRec listRecord = {};             // the name list's record
  WindowHandle speakDlgHdl = nullptr;  // the main dialog while it is open
};
extern NameListState gNameListState;
inline int16_t& gFindSubType = gNameListState.findSubType;
inline int16_t& gLastFeatureType = gNameListState.lastFeatureType;
inline NameList*& gNameListHdl = gNameListState.nameListHdl;
inline ListRec& listRecord = gNameListState.listRecord;
// Bound to the list record from the start, so a command that arrives before
// the main dialog has bound the record reaches an empty list, not null.
inline ListRec* const gListHdl = &gNameListState.listRecord;
inline WindowHandle& gSpeakDlgHdl = gNameListState.speakDlgHdl;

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
