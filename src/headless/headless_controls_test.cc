/*
 * Checks the control records against the real dialog templates. It covers what buildControls reads
 * from them, how selecting, typing and type-ahead move text, selection and scroll position, how
 * check boxes toggle and how controls are described. Each test works on its own copied record, so
 * no test depends on another.
 */
#include "headless/headless_controls.h"

#include <gtest/gtest.h>

#include <cstdio>


namespace parlomat {

namespace {

// Returns a copy, because `controls` and the pointer into it end with this call. A missing item
// gives an empty record after the failed expectation.
HeadlessControl controlOf(int16_t dialogId, int item) {
  std::vector<HeadlessControl> controls = buildControls(*findDialogTemplate(dialogId));
  HeadlessControl* c = findControl(controls, item);
  EXPECT_NE(c, nullptr) << item;
  return c != nullptr ? *c : HeadlessControl{};
}

// Item 999 of the main dialog, the combo box used as the name list.
HeadlessControl nameList() { return controlOf(kMainDialogID, 999); }

HeadlessControl nameListOf(std::vector<std::string> names) {
  HeadlessControl list = nameList();
  setRows(list, std::move(names));
  return list;
}

TEST(HeadlessControls, BuiltFromTheTemplate) {
  std::vector<HeadlessControl> controls = buildControls(*findDialogTemplate(kMainDialogID));
  ASSERT_EQ(controls.size(), findDialogTemplate(kMainDialogID)->numControls);
  EXPECT_EQ(controls[0].id, 999);
  EXPECT_EQ(findControl(controls, -1), nullptr);  // several statics share -1

  HeadlessControl* ok = findControl(controls, 1);
  ASSERT_NE(ok, nullptr);
  // The OK button is in the template but lacks the visible style bit.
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

// The program keeps the rows in its order; the control shows them as given.
TEST(HeadlessControls, RowsAreShownInTheOrderGiven) {
  // setRows neither sorts nor changes the case of the rows.
  HeadlessControl list = nameListOf({"Tycho", "abel", "R\xE9" "aumur"});
  EXPECT_EQ(list.rows, (std::vector<std::string>{"Tycho", "abel", "R\xE9" "aumur"}));
  HeadlessControl filter = controlOf(kMainDialogID, 1006);
  setRows(filter, {"Seas", "Bays"});
  selectRow(filter, 1);
  EXPECT_EQ(visibleText(filter), "Bays");
}

TEST(HeadlessControls, SelectingShowsTheRowAndScrollsItIntoView) {
  std::vector<std::string> rows;
  for (int i = 0; i < 40; ++i) rows.push_back("Row " + std::to_string(100 + i));
  HeadlessControl list = nameListOf(rows);
  selectRow(list, 30);
  EXPECT_EQ(list.text, "Row 130");
  // Row 30 lands at the bottom of the view, pageRows - 1 rows below the top.
  EXPECT_EQ(list.topRow, 30 - list.pageRows + 1);
  selectRow(list, 2);
  // Row 2 is above the view, so it becomes the top row.
  EXPECT_EQ(list.topRow, 2);

  selectRow(list, 40);  // out of range
  EXPECT_EQ(list.selection, -1);
  EXPECT_EQ(list.text, "");
}

TEST(HeadlessControls, NewRowsEmptySelectionAndEntry) {
  HeadlessControl list = nameListOf({"Abel", "Bessel"});
  selectRow(list, 1);
  setRows(list, {});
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
  // The caret sits after "3", so "4" is inserted there rather than replacing it.
  replaceSelection(field, "4");
  EXPECT_EQ(field.text, "34");

  // A program's own text puts the caret at the start, as the real field does.
  replaceText(field, "7");
  // replaceText left the caret at 0, so "5" goes in before "7".
  replaceSelection(field, "5");
  EXPECT_EQ(field.text, "57");

  selectAllText(field);
  replaceSelection(field, "");
  EXPECT_EQ(field.text, "");
}

TEST(HeadlessControls, TypedTextClearsTheSelectionAndScrollsToTheFirstMatch) {
  HeadlessControl list = nameListOf({"Abel", "R\xE9" "aumur", "Reiner", "Tycho"});
  selectRow(list, 0);
  // "re" is expected to stop at "Réaumur" in row 1, ahead of "Reiner", despite the capital and the
  // accent.
  replaceText(list, "re");
  followTypedText(list);
  EXPECT_EQ(list.selection, -1);
  EXPECT_EQ(list.topRow, 1);

  replaceText(list, "Rei");
  followTypedText(list);
  // "Rei" passes over "Réaumur" and matches only "Reiner".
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
  // Box 1150 is not three-state, so a click takes it from 2 to 1.
  box.checkState = 2;
  toggleCheck(box);
  EXPECT_EQ(box.checkState, 1u);
}

TEST(HeadlessControls, Descriptions) {
  HeadlessControl list = nameListOf({"Abel", "R\xE9" "aumur"});
  selectRow(list, 1);
  // The row's Windows-1252 text is described in UTF-8.
  EXPECT_EQ(describeControl(list), "999 ComboBox \"Réaumur\" visible enabled rows 2 selected 1");
  EXPECT_EQ(describeRows(list),
            (std::vector<std::string>{"list 999: 2 rows, top 0, selected 1, entry \"Réaumur\"",
                                      "  Abel", "> Réaumur"}));
  HeadlessControl box = controlOf(kMainDialogID, 1150);
  box.checkState = 1;
  EXPECT_EQ(describeControl(box), "1150 Button \"Hide Logo\" visible enabled checked");
  // Open File... is neither visible nor enabled in its template.
  EXPECT_EQ(describeControl(controlOf(kOptionsDialogID, 1146)),
            "1146 Button \"Open File...\" hidden disabled");
}

}  // namespace

}  // namespace parlomat
