#include "logic/lists/list_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dialog_fixture.h"
#include "logic/resources/control_ids.h"
#include "logic/resources/dialog_templates.h"
#include "logic/text/pascal_strings.h"

namespace parlomat {

namespace {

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
  LSetCell(row.text + 1, row.text[0], winIndexToCell(count), &list);
  EXPECT_EQ(row.text[0], strlen(name)) << "the row's string comes back as it was";
}

TEST(ListRecords, RowsAreCountedAndFiledInSortedOrder) {
  HeadlessPlatform platform;
  withDialog(platform, kMainDialogID, [&](WindowHandle dlg) {
    ListRec list = nameListOf(dlg);
    EXPECT_EQ(LAddRow(1, 0, &list), 1);
    EXPECT_EQ(LAddRow(1, 1, &list), 2);
    EXPECT_EQ(LAddRow(1, 2, &list), 3);
    EXPECT_EQ(list.maxIndex, 3);
    EXPECT_EQ(getNumListBoxItems(&list), 3);

    LDelRow(0, 0, &list);
    EXPECT_EQ(getNumListBoxItems(&list), 0);
    EXPECT_EQ(list.maxIndex, 0);

    for (const char* name : {"Tycho", "abbe", "Copernicus"}) addName(list, name);
    char row[256];
    int16_t len = 255;
    LGetCell(row, &len, winIndexToCell(0), &list);
    EXPECT_STREQ(row, "abbe");
    EXPECT_EQ(len, 255) << "an existing cell leaves the length as passed";
  });
}

TEST(ListRecords, SelectionAndMissingCells) {
  HeadlessPlatform platform;
  withDialog(platform, kMainDialogID, [&](WindowHandle dlg) {
    ListRec list = nameListOf(dlg);
    Cell cell{5, 0};
    EXPECT_EQ(LGetSelect(0, &cell, &list), 0);
    EXPECT_EQ(cell.v, -1);

    addName(list, "Abbe");
    addName(list, "Bessel");
    LSetSelect(1, winIndexToCell(1), &list);
    EXPECT_EQ(LGetSelect(0, &cell, &list), 1);
    EXPECT_EQ(cell.v, 1);
    LSetSelect(0, winIndexToCell(0), &list);
    LSetSelect(1, winIndexToCell(-1), &list);
    EXPECT_EQ(LGetSelect(0, &cell, &list), 1);
    EXPECT_EQ(cell.v, 1) << "setIt 0 and negative rows change nothing";

    char row[8] = "untouch";
    int16_t len = 7;
    LGetCell(row, &len, winIndexToCell(-1), &list);
    EXPECT_EQ(len, 0);
    EXPECT_STREQ(row, "untouch");
    len = 7;
    LGetCell(row, &len, winIndexToCell(9), &list);
    EXPECT_EQ(len, 0) << "a row beyond the list is no cell";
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
    EXPECT_EQ(LDelRow(2, 0, &list), Status::NotSupported);
    EXPECT_EQ(getNumListBoxItems(&list), 2);
    EXPECT_EQ(platform.listCount(dlg, kNameList), 2);
  });
  for (const std::string& line : platform.transcript()) EXPECT_EQ(line.rfind("alert", 0), std::string::npos) << line;
}

}  // namespace

}  // namespace parlomat
