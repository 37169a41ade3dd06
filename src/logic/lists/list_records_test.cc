/*
 * Drives a ListRec through a headless dialog: rows are added and filled, shown with LUpdate, read
 * back and selected, and a partial delete is refused. Each test opens the main dialog with
 * withDialog and binds a record to its name list.
 */
#include "logic/lists/list_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"
#include "logic/text/pascal_strings.h"

namespace parlomat {

namespace {

// A record on the main dialog's name list with no rows; the Platform calls use only the dialog
// handle and the item id.
ListRec nameListOf(WindowHandle dlg) {
  ListRec list{};
  list.winDlgPtr = dlg;
  list.winListHdl = dlg;
  list.itemID = kNameList;
  return list;
}

void addName(ListRec& list, const char* name) {
  PString row(name);
  int16_t count = getNumListBoxItems(&list);
  LAddRow(1, count, &list);
  // The cell is filled from text + 1 with text[0] bytes, which the check below requires to be the
  // name's length; the new row's index is the count from before the add.
  LSetCell(row.text + 1, row.text[0], winIndexToCell(count), &list);
  EXPECT_EQ(row.text[0], strlen(name)) << "the row's string comes back as it was";
}

// The rows the headless name-list control holds now, as last set by listSetRows.
const std::vector<std::string>& shownRows(HeadlessPlatform& platform) {
  return findControl(platform.topDialog()->controls, kNameList)->rows;
}

TEST(ListRecords, RowsAreCountedKeptAndShownAsAWhole) {
  HeadlessPlatform platform;
  withDialog(platform, kMainDialogID, [&](WindowHandle dlg) {
    ListRec list = nameListOf(dlg);
    // Each call returns the new row count; the row number passed is ignored.
    EXPECT_EQ(LAddRow(1, 0, &list), 1);
    EXPECT_EQ(LAddRow(1, 1, &list), 2);
    EXPECT_EQ(LAddRow(1, 2, &list), 3);
    EXPECT_EQ(list.maxIndex, 3);
    EXPECT_EQ(getNumListBoxItems(&list), 3);

    LDelRow(0, 0, &list);
    EXPECT_EQ(getNumListBoxItems(&list), 0);
    EXPECT_EQ(list.maxIndex, 0);

    for (const char* name : {"abbe", "Copernicus", "Tycho"}) addName(list, name);
    EXPECT_TRUE(shownRows(platform).empty()) << "the control shows nothing until told";
    LUpdate(platform, &list);
    EXPECT_EQ(shownRows(platform), (std::vector<std::string>{"abbe", "Copernicus", "Tycho"}));
    char row[256];
    int16_t len = 255;
    LGetCell(row, &len, winIndexToCell(2), &list);
    EXPECT_STREQ(row, "Tycho");
    EXPECT_EQ(len, 255) << "an existing cell leaves the length as passed";

    // The rows are the program's: a row the control lost is still read.
    platform.listSetRows(dlg, kNameList, {});
    LGetCell(row, &len, winIndexToCell(0), &list);
    EXPECT_STREQ(row, "abbe");
  });
}

TEST(ListRecords, SelectionAndMissingCells) {
  HeadlessPlatform platform;
  withDialog(platform, kMainDialogID, [&](WindowHandle dlg) {
    ListRec list = nameListOf(dlg);
    Cell cell{5, 0};
    // With nothing selected, LGetSelect gives 0 and overwrites the cell with row -1.
    EXPECT_EQ(LGetSelect(platform, &cell, &list), 0);
    EXPECT_EQ(cell.v, -1);

    addName(list, "Abbe");
    addName(list, "Bessel");
    LUpdate(platform, &list);
    LSetSelect(platform, 1, winIndexToCell(1), &list);
    EXPECT_EQ(LGetSelect(platform, &cell, &list), 1);
    EXPECT_EQ(cell.v, 1);
    // Neither call reaches the control: setIt 0 returns early, as does row -1, so row 1 stays
    // selected.
    LSetSelect(platform, 0, winIndexToCell(0), &list);
    LSetSelect(platform, 1, winIndexToCell(-1), &list);
    EXPECT_EQ(LGetSelect(platform, &cell, &list), 1);
    EXPECT_EQ(cell.v, 1) << "setIt 0 and negative rows change nothing";

    char row[8] = "untouch";
    int16_t len = 7;
    LGetCell(row, &len, winIndexToCell(-1), &list);
    EXPECT_EQ(len, 0);
    EXPECT_STREQ(row, "untouch");
    len = 7;
    LGetCell(row, &len, winIndexToCell(9), &list);
    EXPECT_EQ(len, 0) << "a row beyond the list is no cell";
    // A capacity of 3 copies three bytes and a terminator into the 8-byte buffer.
    len = 3;
    LGetCell(row, &len, winIndexToCell(1), &list);
    EXPECT_STREQ(row, "Bes") << "never more than the capacity passed";
  });
}

TEST(ListRecords, PartialDeletionIsRefused) {
  HeadlessPlatform platform;
  withDialog(platform, kMainDialogID, [&](WindowHandle dlg) {
    ListRec list = nameListOf(dlg);
    addName(list, "Abbe");
    addName(list, "Bessel");
    // A refused deletion keeps both the count and the texts; the transcript check below confirms
    // that no alert was shown.
    EXPECT_EQ(LDelRow(2, 0, &list), Status::NotSupported);
    EXPECT_EQ(getNumListBoxItems(&list), 2);
    EXPECT_EQ(list.cells.size(), 2u);
  });
  for (const std::string& line : platform.transcript()) EXPECT_EQ(line.rfind("alert", 0), std::string::npos) << line;
}

}  // namespace

}  // namespace parlomat
