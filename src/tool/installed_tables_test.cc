// The tables the tool reads as they ship, damaged: every command that
// reads them refuses alike, naming the line; and a guide of a build lists
// only what the build made, in text a reader can see.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "temp_folder.h"
#include "tool/build_command.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

struct ToolRun {
  int status = -1;
  std::string errors;
};

// Runs the tool at `tool` with `args`, standard error captured.
ToolRun runTool(const fs::path& tool, const std::string& args) {
  ToolRun run;
  int raw = std::system((tool.string() + " " + args + " > out.txt 2> errors.txt").c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.errors = readFileBytes("errors.txt");
  return run;
}

// A copy of the tool installed under `prefix` with the shipped tables,
// `file` of them replaced by `text`.
fs::path installedTool(const fs::path& prefix, const std::string& file, const std::string& text) {
  fs::path data = prefix / "bin" / PARLOMAT_INSTALLED_DATA_FROM_BIN;
  fs::create_directories(data);
  for (const char* table : {"pronunciations.tsv", "name-pronunciations.tsv", "language-rules.tsv", "name-languages.tsv"}) {
    fs::copy_file(fs::path(PARLOMAT_DATA) / table, data / table);
  }
  writeFileBytes(data / file, text);
  fs::copy_file(PARLOMAT_TOOL, prefix / "bin" / "parlomat-tool");
  return prefix / "bin" / "parlomat-tool";
}

// Each shipped table with one bad line: build (with or without a guide)
// and phonemes refuse alike, name the file and the line, and nothing is
// spoken by other rules than the ones the tables set.
TEST(InstalledTables, ABadLineStopsEveryCommandAlikeWithItsPlace) {
  const std::pair<const char*, const char*> damaged[] = {
      {"pronunciations.tsv", "Mare\tm'A:reI\nMons\nSinus\ts'aIn@s\n"},
      {"name-pronunciations.tsv", "Copernicus\tkoUp'3:nIk@s\nGay-Lussac\tgeI\n"},
      {"language-rules.tsv", "ru\tov$\nxx\tij\n"},
      {"name-languages.tsv", "Euler\tde\nAmici\n"},
  };
  for (const auto& [file, text] : damaged) {
    TempFolder temp;
    fs::path tool = installedTool("prefix", file, text);
    writeFileBytes("names.txt", "Copernicus\nMare Imbrium\n");
    const std::string expected = std::string(file) + ": line 2";
    for (const char* args : {"build w --names names.txt", "build g --names names.txt --guide", "phonemes Copernicus",
                             "phonemes"}) {
      ToolRun run = runTool(tool, args);
      EXPECT_EQ(run.status, 1) << file << ", " << args;
      EXPECT_NE(run.errors.find(expected), std::string::npos) << file << ", " << args << ": " << run.errors;
    }
    EXPECT_FALSE(fs::exists("w/Audio/Copernicus.QebA")) << file;
    EXPECT_FALSE(fs::exists(fs::path("g") / kGuideFileName)) << file;
  }
}

TEST(InstalledTables, AGuideListsOnlyTheNamesBuiltAndSaysSo) {
  TempFolder temp;
  writeFileBytes("names.txt", std::string("Copernicus\nRima/Hadley\nKo\0pernik\nTycho\nCopernicus\n", 50));
  ToolRun run = runTool(PARLOMAT_TOOL, "build w --names names.txt --guide");
  EXPECT_EQ(run.status, 1) << "names were refused";
  std::string page = readFileBytes(fs::path("w") / kGuideFileName);
  EXPECT_NE(page.find("<td>Copernicus</td>"), std::string::npos);
  EXPECT_NE(page.find("<td>Tycho</td>"), std::string::npos);
  EXPECT_EQ(page.find("Hadley"), std::string::npos);
  EXPECT_EQ(page.find("pernik"), std::string::npos);
  EXPECT_NE(run.errors.find("pronunciation guide of 2 names"), std::string::npos) << run.errors;
  // The refusal of a name with a NUL in it still gives its reason, after the NUL.
  size_t refusal = run.errors.find("refused \"Ko\xEF\xBF\xBDpernik\": ");
  ASSERT_NE(refusal, std::string::npos) << run.errors;
  EXPECT_GT(run.errors.find('\n', refusal) - refusal, std::string("refused \"Ko?pernik\": ").size() + 5)
      << run.errors;
}

}  // namespace

}  // namespace parlomat
