/*
 * Tests the names table against the program's own reader. Rows written by namesFileLine are parsed
 * back by parseNamesFile. Feature types come from the guide, or from the gazetteer code when it is
 * LF or AL. Earlier rows are kept only when their recording file exists and was not remade.
 */
#include "tool/names_table.h"

#include <gtest/gtest.h>

#include "logic/names/names_file.h"
#include "temp_folder.h"

namespace parlomat {

namespace {

const GazetteerEntry kCopernicus{"AA", 9.6209, -20.0786, 96.0699};

TEST(NamesTable, ARowIsWhatTheProgramReadsBack) {
  const NameEntry entries[] = {
      {"Copernicus", "Copernicus.QebA", "Crater", "koh-PUR-nih-kus", "kəʊˈpɜːnɪkəs", kCopernicus},
      {"Milankovič", "Milankovic.QebA", "Crater", "MIL-ung-kov-ich", "ˈmɪlɐŋˌkɒvɪtʃ", std::nullopt},
      {"Odd\tName", "Odd Name.QebA", "Crater", "", "", GazetteerEntry{"AA", -0.0000001, 180, 0}},
  };
  EXPECT_EQ(namesFileLine(entries[0]),
            "Copernicus\tCopernicus.QebA\tCrater\tkoh-PUR-nih-kus\tkəʊˈpɜːnɪkəs\t9.6209\t-20.0786\t96.0699");
  EXPECT_EQ(namesFileLine(entries[1]), "Milankovič\tMilankovic.QebA\tCrater\tMIL-ung-kov-ich\tˈmɪlɐŋˌkɒvɪtʃ\t\t\t");
  EXPECT_EQ(namesFileLine(entries[2]), "Odd Name\tOdd Name.QebA\tCrater\t\t\t0\t180\t0");

  std::vector<std::string> lines;
  for (const NameEntry& entry : entries) lines.push_back(namesFileLine(entry));
  // The lines are passed in reverse, so the expected order below comes only from the sort in
  // namesFileText.
  NamesFile file = parseNamesFile(namesFileText({lines[2], lines[1], lines[0]}));
  EXPECT_TRUE(file.notes.empty());
  ASSERT_EQ(file.rows.size(), 3u);
  EXPECT_EQ(file.rows[0].name, "Copernicus") << "rows in the order of their names";
  EXPECT_EQ(file.rows[1].name, "Milankovic");
  EXPECT_EQ(file.rows[1].ipa, "ˈmɪlɐŋˌkɒvɪtʃ");
  EXPECT_DOUBLE_EQ(file.rows[0].longitude.value(), -20.0786);
  // An entry without a place writes empty coordinates, and these read back as no latitude.
  EXPECT_FALSE(file.rows[1].latitude);
}

TEST(NamesTable, TheTypeIsTheNamesWordUnlessTheGazetteerKnowsBetter) {
  const GazetteerEntry landing{"LF", 0, 0, 0};
  const GazetteerEntry albedo{"AL", 0, 0, 0};
  EXPECT_EQ(featureTypeOf("Mare Imbrium", nullptr), "Sea");
  EXPECT_EQ(featureTypeOf("Copernicus", &kCopernicus), "Crater");
  EXPECT_EQ(featureTypeOf("Bench", &landing), "Landing site");
  EXPECT_EQ(featureTypeOf("Reiner Gamma", &albedo), "Albedo feature");
}

TEST(NamesTable, AnEarlierFileKeepsTheRowsOfRecordingsStillThere) {
  TempFolder temp;
  writeFileBytes("Audio/Tycho.QebA", "x");
  writeFileBytes("Audio/Plato.QebA", "x");
  writeFileBytes("Audio/Copernicus.QebA", "x");
  const std::string tycho = "Tycho\tTycho.QebA\tCrater\t\t\t-43.3\t-11.2\t85";
  const std::string plato = "Plato\tPlato.QebA\tCrater\t\t\t\t\t";
  // This mixes CRLF and LF ends. The Copernicus row has only two fields and fails the reader's
  // check. Kepler has no file under Audio.
  const std::string earlier = std::string(kNamesFileHeader) + "\r\n" + tycho + "\r\n" + plato + "\n" +
                              "Copernicus\tCopernicus.QebA\n" +  // damaged: not kept
                              "Kepler\tKepler.QebA\tCrater\t\t\t\t\t\n";  // no recording now
  // Plato is remade, so only Tycho survives.
  EXPECT_EQ(keptNamesFileLines(earlier, {"Plato.QebA"}, "Audio"), std::vector<std::string>{tycho});
  // With the byte order mark stripped and nothing remade, Plato is kept too, in file order.
  EXPECT_EQ(keptNamesFileLines("\xEF\xBB\xBF" + earlier, {}, "Audio"), (std::vector<std::string>{tycho, plato}));
  // A different header line means no row is kept.
  EXPECT_TRUE(keptNamesFileLines("name\trecording\n" + tycho + "\n", {}, "Audio").empty())
      << "a file of another layout is written anew";
}

}  // namespace

}  // namespace parlomat
