#include "logic/names/names_file.h"

#include <gtest/gtest.h>

#include <cmath>

#include "logic/text/text_1252.h"

namespace parlomat {

namespace {

const std::string kHeader(kNamesFileHeader);

// Joins the fields with tabs and ends the line with \n, with no tab before the first field:
// line({"a", "b"}) gives "a\tb\n".
std::string line(const std::vector<std::string>& fields) {
  std::string text;
  for (size_t i = 0; i < fields.size(); ++i) text += (i == 0 ? "" : "\t") + fields[i];
  return text + "\n";
}

// A sound row that fills all eight columns in header order: name, recording, type, respelling,
// IPA, latitude, longitude, diameter. Its longitude lies above 180, so it tests the turn to
// west-negative.
std::string copernicus() {
  return line({"Copernicus", "Copernicus.QebA", "Crater", "koh-PUR-nih-kus", "kəʊˈpɜːnɪkəs", "9.6209",
               "339.9214", "96.0699"});
}

// The notes as "LINE: WHAT", for messages in a failure.
std::string notesOf(const NamesFile& file) {
  std::string text;
  for (const NamesFileNote& note : file.notes) text += std::to_string(note.line) + ": " + note.what + "\n";
  return text;
}

// Matches a note by its exact line and by a part of its text, so tests need not repeat whole
// messages.
bool noted(const NamesFile& file, size_t line, const std::string& part) {
  for (const NamesFileNote& note : file.notes) {
    if (note.line == line && note.what.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(NamesFile, RowsAreReadIntoProgramTextWithTheirPositions) {
  NamesFile file = parseNamesFile(kHeader + "\n" + copernicus() +
                                  line({"Milankovič", "Milankovic.QebA", "Crater", "", "", "", "", ""}) +
                                  line({"Béla", "Béla.QebA", "Crater", "BAY-luh", "ˈbeːlɒ", "-1.5", "-20", "0"}));
  EXPECT_EQ(notesOf(file), "");
  ASSERT_EQ(file.rows.size(), 3u);
  const NameRow& c = file.rows[0];
  EXPECT_EQ(c.name, "Copernicus");
  // The column holds Copernicus.QebA, and the row keeps only the part before the extension.
  EXPECT_EQ(c.recording, "Copernicus");
  EXPECT_EQ(c.type, "Crater");
  EXPECT_EQ(c.respelling, "koh-PUR-nih-kus");
  EXPECT_EQ(c.ipa, "kəʊˈpɜːnɪkəs") << "IPA stays UTF-8";
  EXPECT_DOUBLE_EQ(c.latitude.value(), 9.6209);
  // 339.9214 - 360 = -20.0786.
  EXPECT_DOUBLE_EQ(c.longitude.value(), 339.9214 - 360) << "west is negative";
  EXPECT_DOUBLE_EQ(c.diameterKm.value(), 96.0699);

  EXPECT_EQ(file.rows[1].name, "Milankovic") << "as the catalogue spells what 1252 lacks";
  // An empty number field gives no value rather than zero, and it raises no note, since notesOf
  // came out empty.
  EXPECT_FALSE(file.rows[1].latitude || file.rows[1].longitude || file.rows[1].diameterKm);
  // The UTF-8 letter of the file comes back as a single byte, in the name and in the recording.
  EXPECT_EQ(file.rows[2].name, "B\xE9la");
  EXPECT_EQ(file.rows[2].recording, "B\xE9la");
  EXPECT_DOUBLE_EQ(file.rows[2].longitude.value(), -20);
  // A diameter of 0 is kept, because the lower end of the range is allowed.
  EXPECT_DOUBLE_EQ(file.rows[2].diameterKm.value(), 0);
}

TEST(NamesFile, ColumnsAreFoundByTheirNames) {
  // The columns come in another order, with an unknown note column and no type or longitude
  // column. Values go by header name, the unknown column is passed over, and a missing column
  // leaves empty text or no value.
  NamesFile file = parseNamesFile("recording\tnote\tname\tlatitude\nTycho.QebA\tbright rays\tTycho\t-43.3\n");
  EXPECT_EQ(notesOf(file), "");
  ASSERT_EQ(file.rows.size(), 1u);
  EXPECT_EQ(file.rows[0].name, "Tycho");
  EXPECT_EQ(file.rows[0].recording, "Tycho");
  EXPECT_EQ(file.rows[0].type, "");
  EXPECT_DOUBLE_EQ(file.rows[0].latitude.value(), -43.3);
  EXPECT_FALSE(file.rows[0].longitude);
}

TEST(NamesFile, AByteOrderMarkAndWindowsLineEndsAreTakenAsTheyMean) {
  std::string text = "\xEF\xBB\xBF" + kHeader + "\r\n" + copernicus();
  // Puts \r before the row's final \n, so both lines end in CRLF; the diameter must then read
  // without a trailing \r.
  text.insert(text.size() - 1, "\r");
  NamesFile file = parseNamesFile(text);
  EXPECT_EQ(notesOf(file), "");
  ASSERT_EQ(file.rows.size(), 1u);
  EXPECT_DOUBLE_EQ(file.rows[0].diameterKm.value(), 96.0699);
}

TEST(NamesFile, AFileWithoutItsHeaderGivesNothing) {
  for (const std::string& text : {copernicus(), std::string(), "name\ttype\n" + copernicus(),
                                  std::string(70, '\t') + "name\trecording\n" + copernicus()}) {
    NamesFile file = parseNamesFile(text);
    EXPECT_TRUE(file.rows.empty()) << text;
    EXPECT_TRUE(noted(file, 1, "not a names file")) << notesOf(file);
  }
}

// Each bad line is left out, named with its reason; the sound lines around
// it are read.
TEST(NamesFile, BadLinesAreLeftOutAndNamed) {
  // This is 64 bytes, one more than a name may have; the check at the end of the test shows that
  // 63 bytes pass.
  const std::string longName(64, 'x');
  struct Case {
    std::string line;
    const char* why;
  };
  const Case cases[] = {
      {line({"Tycho", "Tycho.QebA", "Crater"}), "3 fields where the header names 8"},
      {copernicus().substr(0, copernicus().size() - 1) + "\textra\n", "more fields"},
      {line({"", "Tycho.QebA", "", "", "", "", "", ""}), "no name"},
      {line({"Tycho", "Tycho.wav", "", "", "", "", "", ""}), "not a file NAME.QebA"},
      {line({"Tycho", ".QebA", "", "", "", "", "", ""}), "not a file NAME.QebA"},
      {line({"Tycho", "../Tycho.QebA", "", "", "", "", "", ""}), "a path"},
      {line({"Tycho", "Alt1\\Tycho.QebA", "", "", "", "", "", ""}), "a path"},
      {line({"Tych\xF6", "Tycho.QebA", "", "", "", "", "", ""}), "not UTF-8"},
      {line({"Tycho\x1B[2J", "Tycho.QebA", "", "", "", "", "", ""}), "control character"},
      {line({"Tycho", "Tycho.QebA", "", "", "\xC2\x85", "", "", ""}), "control character"},
      {line({"Tycho", "Tycho.QebA", "", "", "\xE2\x80\xAE" "evil", "", "", ""}), "control character"},
      {line({"Tycho", "Tycho.QebA", "", "", "\xE2\x81\xA6", "", "", ""}), "control character"},
      {line({longName, "Tycho.QebA", "", "", "", "", "", ""}), "name is longer than 63"},
      {line({std::string(1 << 20, 'x'), "Tycho.QebA", "", "", "", "", "", ""}), "name is longer than 63"},
      {line({"Tycho", std::string(1 << 20, 'y') + ".wav", "", "", "", "", "", ""}),
       "the recording \"yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy...\" is not a file NAME.QebA"},
      {line({"Tycho", std::string(59, 'y') + ".QebA", "", "", "", "", "", ""}), "longer than 63"},
      {copernicus(), "a second row for \"Copernicus\""},
  };
  for (const Case& c : cases) {
    NamesFile file = parseNamesFile(kHeader + "\n" + copernicus() + c.line +
                                    line({"Plato", "Plato.QebA", "", "", "", "", "", ""}));
    ASSERT_EQ(file.rows.size(), 2u) << c.line << notesOf(file);
    EXPECT_EQ(file.rows[0].name, "Copernicus");
    EXPECT_EQ(file.rows[1].name, "Plato");
    EXPECT_EQ(file.notes.size(), 1u) << notesOf(file);
    EXPECT_TRUE(noted(file, 3, c.why)) << c.line << notesOf(file);
    EXPECT_TRUE(noted(file, 3, "line left out")) << notesOf(file);
    // Fields of 1 MiB must not be copied whole into a note; the expected recording note shows 40
    // characters and then "...".
    EXPECT_LT(file.notes[0].what.size(), 200u) << "a note shows no more of a field than a reader needs";
  }
  // Together with the 64-byte case this fixes the name limit at exactly 63 bytes. The recording
  // case of 59 + 5 = 64 bytes shows that the .QebA ending counts toward its own limit.
  EXPECT_EQ(parseNamesFile(kHeader + "\n" + line({std::string(63, 'x'), "x.QebA", "", "", "", "", "", ""}))
                .rows.size(),
            1u)
      << "63 characters are a name";
}

// A number that is no number or out of range is left out, the row kept.
TEST(NamesFile, BadNumbersAreLeftOutAndTheRowKept) {
  struct Case {
    std::string latitude;
    std::string longitude;
    std::string diameter;
    const char* why;
  };
  const Case cases[] = {
      {"north", "0", "1", "the latitude \"north\" is not a number"},
      {"1e1", "0", "1", "the latitude \"1e1\" is not a number"},
      {"9,6", "0", "1", "the latitude \"9,6\" is not a number"},
      {" 9.6", "0", "1", "is not a number"},
      {"nan", "0", "1", "is not a number"},
      {"-", "0", "1", "is not a number"},
      {"1.2.3", "0", "1", "is not a number"},
      {"90.5", "0", "1", "the latitude 90.5 is not within -90 .. 90"},
      {"-91", "0", "1", "not within -90 .. 90"},
      {"0", "-180.01", "1", "the longitude -180.01 is not within -180 .. 360"},
      {"0", "360.5", "1", "not within -180 .. 360"},
      {"0", "0", "-0.1", "the diameter -0.1 is not within 0 .. 5458"},
      {"0", "0", "5459", "not within 0 .. 5458"},
      {"0", "0", std::string(40, '1'), "is not a number"},
  };
  // Each case spoils exactly one of latitude, longitude and diameter, so two values must remain.
  // The note quotes the text or number as read, for example 90.5.
  for (const Case& c : cases) {
    NamesFile file =
        parseNamesFile(kHeader + "\n" + line({"Tycho", "Tycho.QebA", "", "", "", c.latitude, c.longitude, c.diameter}));
    ASSERT_EQ(file.rows.size(), 1u) << c.why;
    const NameRow& row = file.rows[0];
    EXPECT_EQ(int(row.latitude.has_value()) + int(row.longitude.has_value()) + int(row.diameterKm.has_value()), 2)
        << c.why << ": only the bad one is left out";
    EXPECT_TRUE(noted(file, 2, c.why)) << notesOf(file);
    EXPECT_TRUE(noted(file, 2, "left out")) << notesOf(file);
  }
}

TEST(NamesFile, OverlongFieldsAreCutAtACharacter) {
  std::string ipa;
  for (int i = 0; i < 200; ++i) ipa += "ə";  // two bytes each
  NamesFile file = parseNamesFile(kHeader + "\n" +
                                  line({"Tycho", "Tycho.QebA", std::string(70, 't'), std::string(300, 'r'), ipa,
                                        "", "", ""}));
  ASSERT_EQ(file.rows.size(), 1u);
  // The type is cut to 63 characters and the respelling to 255; each cut raises a note, but the
  // row stays.
  EXPECT_EQ(file.rows[0].type, std::string(63, 't'));
  EXPECT_EQ(file.rows[0].respelling, std::string(255, 'r'));
  // A cut at 255 bytes would split the 128th two-byte character, so cutting at a character
  // boundary leaves 127 × 2 = 254 bytes.
  EXPECT_EQ(file.rows[0].ipa.size(), 254u);
  EXPECT_TRUE(isValidUtf8(file.rows[0].ipa));
  EXPECT_TRUE(noted(file, 2, "the type is longer than 63 characters: cut"));
  EXPECT_TRUE(noted(file, 2, "the respelling is longer than 255 characters: cut"));
  EXPECT_TRUE(noted(file, 2, "the IPA is longer than 255 bytes: cut"));
}

TEST(NamesFile, OnlyTheFixedSizeIsRead) {
  std::string rows;
  size_t count = 0;
  // Adds rows of over 2000 bytes each until the text passes kMaxNamesFileBytes by 100, so reading
  // must stop inside the file.
  while (rows.size() < kMaxNamesFileBytes + 100) {
    rows += line({"Name " + std::to_string(count), "N" + std::to_string(count) + ".QebA", std::string(2000, 't'),
                  "", "", "", "", ""});
    ++count;
  }
  NamesFile file = parseNamesFile(kHeader + "\n" + rows);
  ASSERT_FALSE(file.rows.empty());
  EXPECT_LT(file.rows.size(), count);
  // Rows are numbered from 0, so if the last kept row is whole its name carries the number
  // rows.size() - 1.
  EXPECT_EQ(file.rows.back().name, "Name " + std::to_string(file.rows.size() - 1)) << "no row read in part";
  EXPECT_TRUE(noted(file, file.rows.size() + 2, "larger than 4194304 bytes")) << notesOf(file).substr(0, 2000);

  std::string many = kHeader + "\n";
  // Adds kMaxNameRows + 1 rows with distinct names but the same recording N.QebA. All rows but the
  // last are kept, so a shared recording is not an error.
  for (size_t i = 0; i <= kMaxNameRows; ++i) many += line({"N" + std::to_string(i), "N.QebA", "", "", "", "", "", ""});
  NamesFile manyFile = parseNamesFile(many);
  EXPECT_EQ(manyFile.rows.size(), kMaxNameRows);
  EXPECT_TRUE(noted(manyFile, kMaxNameRows + 2, "more rows than the 3325")) << notesOf(manyFile);
}

TEST(NamesFile, DecimalsAreReadInAnyLocale) {
  // Accepted: an optional sign, digits and at most one point, as in ".5" and "7.". Refused: an
  // empty string, a bare sign or point, an exponent, hex, a trailing space, a doubled sign and
  // "inf". A 20-digit integer rounds to the nearest double.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"96", 96},           {"-20.0786", -20.0786}, {"+1.5", 1.5},       {"0.000123", 0.000123},
      {".5", 0.5},          {"7.", 7},              {"-0", 0},          {"339.921400", 339.9214},
      {"12345678901234567890", 12345678901234500000.0},
      {"0.1234567890123456789", 0.123456789012345},
      {"", std::nullopt},   {"-", std::nullopt},    {".", std::nullopt}, {"1e5", std::nullopt},
      {"0x10", std::nullopt}, {"1 ", std::nullopt}, {"--1", std::nullopt}, {"inf", std::nullopt},
  };
  for (const auto& [text, value] : cases) {
    std::optional<double> read = parseDecimal(text);
    ASSERT_EQ(read.has_value(), value.has_value()) << text;
    if (value) {
      EXPECT_DOUBLE_EQ(*read, *value) << text;
    }
  }
  // "-0" is read as +0, so no negative zero comes out.
  EXPECT_FALSE(std::signbit(*parseDecimal("-0")));
}

TEST(NamesFile, LongitudesComeEastPositiveWithinHalfATurn) {
  // Values above 180 lose a full turn, 180 stays 180 and 360 becomes 0. Both ends, -180 and 360,
  // are accepted, and a hundredth past either one gives no value.
  const std::pair<double, std::optional<double>> cases[] = {
      {0, 0}, {180, 180}, {180.5, -179.5}, {359.99, -0.01}, {360, 0}, {-180, -180}, {-20, -20},
      {-180.01, std::nullopt}, {360.01, std::nullopt},
  };
  for (const auto& [degrees, east] : cases) {
    std::optional<double> got = eastLongitude(degrees);
    ASSERT_EQ(got.has_value(), east.has_value()) << degrees;
    if (east) {
      EXPECT_NEAR(*got, *east, 1e-9) << degrees;
    }
  }
}

}  // namespace

}  // namespace parlomat
