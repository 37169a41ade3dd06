/*
 * Tests the gazetteer reader: one case parses a small text holding good, short, unreadable,
 * duplicate and out-of-range lines; the other loads the shipped file and checks that every demo
 * library name has an entry.
 */
#include "tool/gazetteer.h"

#include <gtest/gtest.h>

#include "tool/name_list.h"

namespace parlomat {

namespace {

TEST(Gazetteer, EntriesAreReadEastPositiveAndBadLinesNamed) {
  Gazetteer gazetteer = parseGazetteer(
      "# comment\n"
      "1296\tCopernicus\tAA\tcrater\t9.620900\t339.921400\t96.0699\r\n"
      "686\tBench\tLF\tlanding site name\t-3.019800\t-23.429800\t0.18\n"
      "\n"
      "9\tAbbe\tAA\tcrater\t-57.575500\t174.775000\n"
      "10\tAbbot\tAA\tcrater\tnorth\t54.7\t10.4\n"
      "11\tAbbot\tAA\tcrater\t5.5\t54.7\t10.4\n"
      "12\tAbbot\tAA\tcrater\t5.5\t54.7\t10.4\n"
      "13\tFar\tAA\tcrater\t5.5\t361\t10.4\n");
  ASSERT_EQ(gazetteer.entries.size(), 3u);
  const GazetteerEntry& copernicus = gazetteer.entries.at("Copernicus");
  EXPECT_EQ(copernicus.code, "AA");
  EXPECT_DOUBLE_EQ(copernicus.latitude, 9.6209);
  // 339.9214 east is past 180, so it is stored as 339.9214 - 360 = -20.0786.
  EXPECT_DOUBLE_EQ(copernicus.longitude, 339.9214 - 360);
  // The CRLF ending of this line still leaves the diameter readable.
  EXPECT_DOUBLE_EQ(copernicus.diameterKm, 96.0699);
  EXPECT_DOUBLE_EQ(gazetteer.entries.at("Bench").longitude, -23.4298);
  EXPECT_EQ(gazetteer.entries.at("Abbot").latitude, 5.5);
  EXPECT_EQ(gazetteer.skipped, (std::vector<std::string>{"line 5: 6 fields, not 7",
                                                         "line 6: no latitude within -90 .. 90",
                                                         "line 8: a second entry for \"Abbot\"",
                                                         "line 9: no longitude within -180 .. 360"}));
}

// Every name of the demo library gets its place on the map.
TEST(Gazetteer, KnowsEveryDemoName) {
  Gazetteer gazetteer;
  ASSERT_EQ(loadGazetteer(std::string(PARLOMAT_DATA) + "/moon-nomenclature.tsv", gazetteer), Status::Ok);
  // The streamed message runs only on failure, so skipped[0] is read only when skipped is
  // non-empty.
  EXPECT_TRUE(gazetteer.skipped.empty()) << gazetteer.skipped[0];
  std::vector<std::string> names;
  ASSERT_EQ(readNameList(std::string(PARLOMAT_DATA) + "/moon-names.txt", names), Status::Ok);
  ASSERT_GT(names.size(), 1900u);
  for (const std::string& name : names) EXPECT_EQ(gazetteer.entries.count(name), 1u) << name;
}

}  // namespace

}  // namespace parlomat
