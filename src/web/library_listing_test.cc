/*
 * Tests the listing parser and path reduction. It checks the entries with their sizes, addresses
 * and child order. It runs one text for each kind of fault that refuses a whole listing. It also
 * checks paths that stay inside the library or leave it.
 */
#include "web/library_listing.h"

#include <gtest/gtest.h>

namespace parlomat {
namespace {

TEST(LibraryListing, FilesAreFiledUnderTheFoldersTheirPathsPassThrough) {
  std::optional<LibraryListing> listing = parseLibraryListing(
      "Zeror Parlomat library 1\r\n"
      "14336 Audio/Tycho.QebA\n"
      "20480 Audio/R%C3%A9aumur.QebA\n"
      "12 Audio/Alt1/Tycho.QebA\n"
      "900 Datafiles/Welcome.QebA");
  ASSERT_TRUE(listing);
  // Children follow listing order, not the map's sorted order, which would put "Réaumur.QebA"
  // before "Tycho.QebA".
  EXPECT_EQ(listing->at("").children, (std::vector<std::string>{"Audio", "Datafiles"}));
  EXPECT_EQ(listing->at("Audio").children, (std::vector<std::string>{"Tycho.QebA", "Réaumur.QebA", "Alt1"}));
  EXPECT_TRUE(listing->at("Audio/Alt1").folder);
  // The map key is the decoded name, while the address keeps the percent-encoding.
  const ListedEntry& reaumur = listing->at("Audio/Réaumur.QebA");
  EXPECT_FALSE(reaumur.folder);
  EXPECT_EQ(reaumur.size, 20480u);
  EXPECT_EQ(reaumur.address, "Audio/R%C3%A9aumur.QebA");
  EXPECT_EQ(listing->at("Datafiles/Welcome.QebA").size, 900u);
  // A first line alone is a valid, empty library.
  ASSERT_TRUE(parseLibraryListing("Zeror Parlomat library 1\n"));
}

TEST(LibraryListing, AListingWithOneFaultIsRefusedWhole) {
  // "Audio/../A.QebA" and "./Audio/A.QebA" are refused here, though libraryPath would reduce them:
  // listed names are never normalised.
  const char* faults[] = {
      "",
      "<html>Not found</html>\n",
      "Zeror Parlomat library 2\n1 Audio/A.QebA\n",
      "Zeror Parlomat library 1\n1 Audio/A.QebA\nAudio/B.QebA\n",   // no size
      "Zeror Parlomat library 1\n-1 Audio/A.QebA\n",                // not a size
      "Zeror Parlomat library 1\n1234567890123456 Audio/A.QebA\n",  // past what is held exactly
      "Zeror Parlomat library 1\n1 Audio/A B.QebA\n",               // a space unencoded
      "Zeror Parlomat library 1\n1 Audio/%4.QebA\n",                // half an escape
      "Zeror Parlomat library 1\n1 Audio/A.QebA%\n",
      "Zeror Parlomat library 1\n1 Audio/%2F.QebA\n",               // a name holding '/'
      "Zeror Parlomat library 1\n1 Audio/%00.QebA\n",
      "Zeror Parlomat library 1\n1 Audio//A.QebA\n",                // an empty name
      "Zeror Parlomat library 1\n1 Audio/../A.QebA\n",
      "Zeror Parlomat library 1\n1 ./Audio/A.QebA\n",
      "Zeror Parlomat library 1\n1 Audio/A.QebA\n2 Audio/A.QebA\n",  // listed twice
      "Zeror Parlomat library 1\n1 Audio\n2 Audio/A.QebA\n",         // a file and a folder
      "Zeror Parlomat library 1\n1 Audio/A.QebA\n2 Audio/A.QebA/B\n",
  };
  for (const char* text : faults) EXPECT_FALSE(parseLibraryListing(text)) << text;
}

TEST(LibraryListing, PathsAreReducedToTheFormTheListingKeysOnAndMayNotLeaveTheLibrary) {
  struct Case {
    const char* path;
    const char* reduced;  // null: leaves the library
  } cases[] = {
      {"Audio/Tycho.QebA", "Audio/Tycho.QebA"},
      {"./Audio//Tycho.QebA", "Audio/Tycho.QebA"},
      {"Audio/", "Audio"},
      {".", ""},
      {"", ""},
      {"Audio/../Datafiles/Welcome.QebA", "Datafiles/Welcome.QebA"},
      {"Audio/../../Secret", nullptr},
      {"..", nullptr},
      {"/settings/Zeror Parlomat", nullptr},
  };
  for (const Case& c : cases) {
    // An absolute path is refused before any reduction, whatever it holds.
    std::optional<std::string> reduced = libraryPath(c.path);
    if (c.reduced == nullptr)
      EXPECT_FALSE(reduced) << c.path;
    else
      EXPECT_EQ(reduced, std::optional<std::string>(c.reduced)) << c.path;
  }
}

}  // namespace
}  // namespace parlomat
