/*
 * Tests the guide's feature types, its page and its choice of recorded names. Pages are written
 * into a temporary folder and parsed by the system's Python html5lib in strict mode, so any parse
 * error fails a test. A deliberately broken page shows that the check itself can fail.
 */
#include "tool/pronunciation_guide.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "temp_folder.h"

namespace parlomat {

namespace {

TEST(PronunciationGuide, ANamesTypeIsItsLatinWordOrCrater) {
  const std::pair<const char*, const char*> cases[] = {
      {"Mare Imbrium", "Sea"},        {"Oceanus Procellarum", "Sea"}, {"Sinus Iridum", "Bay"},
      {"Palus Putredinis", "Marsh"},  {"Montes Apenninus", "Mountain range"},
      {"Rimae Hippalus", "Rille"},    {"Copernicus", "Crater"},       {"Hyginus A", "Crater"},
      {"Maremma", "Crater"},          // a whole word, not a beginning
  };
  for (const auto& [name, type] : cases) EXPECT_EQ(featureType(name), type) << name;
}

// html5lib in strict mode refuses any parse error, as a validator would
// (Debian's python3-html5lib, so the system's python).
bool validHtml(const std::string& page) {
  writeFileBytes("page.html", page);
  // The exit status is zero only when parsing raises nothing; errors go to parse-errors.txt, which
  // the tests print when they fail.
  return std::system("/usr/bin/python3 -c 'import html5lib, sys; "
                     "html5lib.HTMLParser(strict=True).parse(open(\"page.html\", \"rb\"))' 2> parse-errors.txt") == 0;
}

TEST(PronunciationGuide, ThePageIsValidHtmlWithEveryNameEscaped) {
  TempFolder temp;
  // The second name holds all four characters that escaped replaces, to check each replacement in
  // the cell.
  std::vector<GuideEntry> entries = {
      {"Copernicus", "koh-PUR-nih-kus", "kəʊpˈɜːnɪkəs"},
      {"Mare <Imbrium> & \"Co\"", "MAH-ray", "mˈɑːɹeɪ"},
      {"Béla", "BAY-luh", "bˈeɪlə"},
  };
  std::string page = guidePage(entries);
  EXPECT_TRUE(validHtml(page)) << readFileBytes("parse-errors.txt");
  EXPECT_NE(page.find("<tr><td>Copernicus</td><td>Crater</td><td class=\"say\">koh-PUR-nih-kus</td>"
                      "<td class=\"ipa\">/kəʊpˈɜːnɪkəs/</td></tr>"),
            std::string::npos);
  EXPECT_NE(page.find("<td>Mare &lt;Imbrium&gt; &amp; &quot;Co&quot;</td><td>Sea</td>"), std::string::npos);
  EXPECT_LT(page.find("Copernicus"), page.find("Béla")) << "rows keep the order given";
  EXPECT_NE(page.find("@page { size: A4"), std::string::npos);
  EXPECT_NE(page.find("column-count: 2"), std::string::npos);
  // An empty list must still give a complete page made of the head and the tail alone.
  EXPECT_TRUE(validHtml(guidePage({}))) << readFileBytes("parse-errors.txt");
  EXPECT_FALSE(validHtml("<p>not a page</i>")) << "the check can fail";
}

// A names file may hold anything; the page holds only valid, printed text.
TEST(PronunciationGuide, WhatIsNotPrintedTextIsMarkedNotWritten) {
  TempFolder temp;
  // The NUL name is built with length 9 so the NUL stays in the string. "B\xE9la" is Latin-1,
  // "\xC0\xAF" is an overlong slash and "\x01" is a control character, so every field of that row
  // gets marks.
  std::vector<GuideEntry> entries = {
      {std::string("Ko\0pernik", 9), "x", "y"},
      {"Esc\x1b[2J", "x", "y"},
      {"a\xE2\x80\xAE" "b", "x", "y"},      // a right-to-left override
      {"B\xE9la", "BAY-luh\x01", "b\xC0\xAF"},
  };
  std::string page = guidePage(entries);
  EXPECT_TRUE(validHtml(page)) << readFileBytes("parse-errors.txt");
  EXPECT_EQ(page.find('\0'), std::string::npos);
  EXPECT_EQ(page.find('\x1b'), std::string::npos);
  EXPECT_EQ(page.find("\xE2\x80\xAE"), std::string::npos);
  EXPECT_NE(page.find("<td>Ko\xEF\xBF\xBDpernik</td>"), std::string::npos);
  EXPECT_NE(page.find("<td>B\xEF\xBF\xBDla</td>"), std::string::npos);
}

TEST(PronunciationGuide, OnlyNamesWithTheirRecordingAreListedEachOnce) {
  TempFolder temp;
  writeFileBytes("Audio/Copernicus.QebA", "x");
  writeFileBytes("Audio/Capek.QebA", "x");
  writeFileBytes("Audio/Tycho.QebA", "x");
  // "Tycho\0" is expected to be refused, so it must not claim Tycho's file ahead of the plain
  // "Tycho" that follows it.
  std::vector<std::string> names = {"Copernicus", "Kepler", "Čapek", "Capek", "Copernicus",
                                    std::string("Tycho\0", 6), "Tycho"};
  EXPECT_EQ(namesRecordedIn("Audio", names), (std::vector<std::string>{"Copernicus", "Čapek", "Tycho"}))
      << "not Kepler (no recording), nor Capek and Copernicus again (the same file), nor a refused name";
}

}  // namespace

}  // namespace parlomat
