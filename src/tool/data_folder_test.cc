#include "tool/data_folder.h"

#include <gtest/gtest.h>

#include "logic/files/file_system.h"
#include "temp_folder.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

TEST(DataFolder, TheBuildTreeToolFindsTheSourcesData) {
  EXPECT_TRUE(fs::equivalent(dataFolder(), PARLOMAT_DATA)) << dataFolder();
}

// The place of the tool decides, never a climb out of whatever folder a
// copy lies in: a copy of the tool alone has no data.
TEST(DataFolder, ACopyOfTheToolFindsOnlyItsOwnData) {
  TempFolder temp;
  const fs::path tool = temp.path() / "copy/bin/parlomat-tool";
  writeFileBytes(tool, "");
  const fs::path installed = dataFolderOf(tool);
  EXPECT_FALSE(fs::exists(installed)) << "nothing there: the installed place, to name it";
  EXPECT_EQ(*installed.lexically_relative(temp.path()).begin(), "copy") << installed;
  writeFileBytes(temp.path() / "alone/parlomat-tool", "");
  EXPECT_FALSE(fs::exists(dataFolderOf(temp.path() / "alone/parlomat-tool")))
      << dataFolderOf(temp.path() / "alone/parlomat-tool");

  writeFileBytes(tool.parent_path() / kBuildTreeDataNote, utf8Of(temp.path() / "tree-data") + "\n");
  EXPECT_EQ(dataFolderOf(tool), installed) << "the note names no folder";
  fs::create_directories(temp.path() / "tree-data");
  EXPECT_EQ(dataFolderOf(tool), temp.path() / "tree-data");
  fs::create_directories(installed);
  EXPECT_EQ(dataFolderOf(tool), installed) << "installed data comes first";
}

}  // namespace

}  // namespace parlomat
