#include "headless/headless_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "logic/lists/name_order.h"

namespace parlomat {

namespace {

HeadlessControl controlOf(int16_t dialogId, int item) {
  std::vector<HeadlessControl> controls = buildControls(*findDialogTemplate(dialogId));
  HeadlessControl* c = findControl(controls, item);
  EXPECT_NE(c, nullptr) << item;
  return c != nullptr ? *c : HeadlessControl{};
}

HeadlessControl nameList() { return controlOf(kMainDialogID, 999); }

HeadlessControl nameListOf(std::initializer_list<const char*> names) {
  HeadlessControl list = nameList();
  for (const char* name : names) addRow(list, name);
  return list;
}

TEST(HeadlessControls, BuiltFromTheTemplate) {
  std::vector<HeadlessControl> controls = buildControls(*findDialogTemplate(kMainDialogID));
  ASSERT_EQ(controls.size(), findDialogTemplate(kMainDialogID)->numControls);
  EXPECT_EQ(controls[0].id, 999);
  EXPECT_EQ(findControl(controls, -1), nullptr);  // several statics share -1

  HeadlessControl* ok = findControl(controls, 1);
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->visible);
  EXPECT_TRUE(ok->enabled);
  EXPECT_EQ(ok->text, "ok");

  HeadlessControl openFile = controlOf(kOptionsDialogID, 1146);
  EXPECT_FALSE(openFile.enabled);
  EXPECT_TRUE(isAutoCheckBox(controlOf(kMainDialogID, 1147)));
  EXPECT_FALSE(isCheckBox(controlOf(kMainDialogID, 1139)));
  EXPECT_TRUE(isDropDownList(controlOf(kMainDialogID, 1006)));
  EXPECT_TRUE(takesTyping(nameList()));
  EXPECT_FALSE(takesTyping(controlOf(kMainDialogID, 1006)));
  EXPECT_TRUE(takesTyping(controlOf(kOptionsDialogID, 1141)));
}

TEST(HeadlessControls, SortedListFilesRowsInNameOrder) {
  HeadlessControl list = nameList();
  EXPECT_EQ(addRow(list, "Tycho"), 0);
  EXPECT_EQ(addRow(list, "abel"), 0);
  EXPECT_EQ(addRow(list, "R\xE9" "aumur"), 1);
  EXPECT_EQ(addRow(list, "Reaumur"), 1);
  EXPECT_EQ(addRow(list, "Copernicus"), 1);
  EXPECT_EQ(addRow(list, "Tycho"), 5);  // after the equal row
  EXPECT_EQ(list.rows, (std::vector<std::string>{"abel", "Copernicus", "Reaumur", "R\xE9" "aumur",
                                                 "Tycho", "Tycho"}));
}

TEST(HeadlessControls, SelectionStaysOnItsRowWhenRowsAreAddedBefore) {
  HeadlessControl list = nameListOf({"Bessel", "Tycho"});
  selectRow(list, 1);
  addRow(list, "Abel");
  EXPECT_EQ(list.selection, 2);
  addRow(list, "Zeno");
  EXPECT_EQ(list.selection, 2);
}

TEST(HeadlessControls, UnsortedListAppends) {
  HeadlessControl filter = controlOf(kMainDialogID, 1006);
  EXPECT_EQ(addRow(filter, "Seas"), 0);
  EXPECT_EQ(addRow(filter, "Bays"), 1);
  selectRow(filter, 1);
  EXPECT_EQ(visibleText(filter), "Bays");
}

// A full catalogue in scrambled order, with names that differ only in case
// or accent, comes out in the name order with every row kept.
TEST(HeadlessControls, AFullListIsFiledInTheNameOrder) {
  std::vector<std::string> names;
  for (int i = 0; i < 3322; ++i) {
    char name[32];
    snprintf(name, sizeof name, "Name %05d", (i * 7919) % 3322);  // scrambled order
    names.push_back(name);
  }
  for (const char* twin : {"name 01000", "N\xE1me 01000", "NAME 01000"}) names.push_back(twin);
  HeadlessControl list = nameList();
  for (const std::string& name : names) addRow(list, name);
  ASSERT_EQ(list.rows.size(), 3325u);
  EXPECT_EQ(std::vector<std::string>(list.rows.begin() + 1000, list.rows.begin() + 1004),
            (std::vector<std::string>{"NAME 01000", "Name 01000", "N\xE1me 01000", "name 01000"}));
  EXPECT_TRUE(std::is_sorted(list.rows.begin(), list.rows.end(), [](auto& a, auto& b) {
    return nameListCompare(a.c_str(), b.c_str()) < 0;
  }));
}

TEST(HeadlessControls, SelectingShowsTheRowAndScrollsItIntoView) {
  HeadlessControl list = nameList();
  for (int i = 0; i < 40; ++i) addRow(list, "Row " + std::to_string(100 + i));
  selectRow(list, 30);
  EXPECT_EQ(list.text, "Row 130");
  EXPECT_EQ(list.topRow, 30 - list.pageRows + 1);
  selectRow(list, 2);
  EXPECT_EQ(list.topRow, 2);

  selectRow(list, 40);  // out of range
  EXPECT_EQ(list.selection, -1);
  EXPECT_EQ(list.text, "");
}

TEST(HeadlessControls, ResetEmptiesRowsSelectionAndEntry) {
  HeadlessControl list = nameListOf({"Abel", "Bessel"});
  selectRow(list, 1);
  resetRows(list);
  EXPECT_TRUE(list.rows.empty());
  EXPECT_EQ(list.selection, -1);
  EXPECT_EQ(list.text, "");
}

TEST(HeadlessControls, TypingReplacesTheSelectionThenInsertsAtTheCaret) {
  HeadlessControl field = controlOf(kOptionsDialogID, 1141);
  replaceText(field, "12");
  selectAllText(field);
  replaceSelection(field, "3");
  EXPECT_EQ(field.text, "3");
  replaceSelection(field, "4");
  EXPECT_EQ(field.text, "34");

  // A program's own text puts the caret at the start, as the real field does.
  replaceText(field, "7");
  replaceSelection(field, "5");
  EXPECT_EQ(field.text, "57");

  selectAllText(field);
  replaceSelection(field, "");
  EXPECT_EQ(field.text, "");
}

TEST(HeadlessControls, TypedTextClearsTheSelectionAndScrollsToTheFirstMatch) {
  HeadlessControl list = nameListOf({"Abel", "R\xE9" "aumur", "Reiner", "Tycho"});
  selectRow(list, 0);
  replaceText(list, "re");
  followTypedText(list);
  EXPECT_EQ(list.selection, -1);
  EXPECT_EQ(list.topRow, 1);

  replaceText(list, "Rei");
  followTypedText(list);
  EXPECT_EQ(list.topRow, 2);

  replaceText(list, "Zz");  // no match: the list stays where it was
  followTypedText(list);
  EXPECT_EQ(list.topRow, 2);
}

TEST(HeadlessControls, AutoCheckBoxToggles) {
  HeadlessControl box = controlOf(kMainDialogID, 1150);
  toggleCheck(box);
  EXPECT_EQ(box.checkState, 1u);
  toggleCheck(box);
  EXPECT_EQ(box.checkState, 0u);
  box.checkState = 2;
  toggleCheck(box);
  EXPECT_EQ(box.checkState, 1u);
}

TEST(HeadlessControls, Descriptions) {
  HeadlessControl list = nameListOf({"Abel", "R\xE9" "aumur"});
  selectRow(list, 1);
  EXPECT_EQ(describeControl(list), "999 ComboBox \"Réaumur\" visible enabled rows 2 selected 1");
  EXPECT_EQ(describeRows(list),
            (std::vector<std::string>{"list 999: 2 rows, top 0, selected 1, entry \"Réaumur\"",
                                      "  Abel", "> Réaumur"}));
  HeadlessControl box = controlOf(kMainDialogID, 1150);
  box.checkState = 1;
  EXPECT_EQ(describeControl(box), "1150 Button \"Hide Logo\" visible enabled checked");
  EXPECT_EQ(describeControl(controlOf(kOptionsDialogID, 1146)),
            "1146 Button \"Open File...\" hidden disabled");
}

}  // namespace

}  // namespace parlomat
