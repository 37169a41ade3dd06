/*
 * Tests how processes are judged running or ended, and that removeStalePartials deletes only
 * partial files whose writer has ended. A partial name must start with '.', hold ".part-", and end
 * with one to nine digits after its last ".part-". The names written break each rule in turn, and
 * the test checks that those names, the partial of a running process and this process's own
 * partial all stay.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "logic/files/file_system.h"
#include "temp_folder.h"

namespace parlomat {

namespace {

namespace fs = std::filesystem;

TEST(PartialFiles, ProcessesAreToldRunningOrEnded) {
  RunningProcess other;
  EXPECT_TRUE(processRuns(processId()));
  EXPECT_TRUE(processRuns(static_cast<unsigned long>(other.id())));
  EXPECT_FALSE(processRuns(static_cast<unsigned long>(endedProcess())));
}

TEST(PartialFiles, OnlyThoseOfEndedWritersAreRemoved) {
  TempFolder folder;
  RunningProcess other;
  const std::string ended = std::to_string(endedProcess());
  const std::string running = ".c.part-" + std::to_string(other.id());
  // This process's own partial name; it runs, so the file stays.
  const std::string own = partialFilePath("d").filename().string();
  // ".b.QebA.part-" is read from its last marker, so it is removed; ".e.part-x1" has a non-digit,
  // "f.part-" lacks the leading dot, ".part-" has no digits, and the eleven digits of ".g" pass
  // the limit of nine, so all of these stay.
  for (const std::string& name : {".a.part-" + ended, ".b.QebA.part-" + ended, running, own,
                                  std::string(".e.part-x1"), "f.part-" + ended, std::string(".part-"),
                                  std::string(".g.part-12345678901")})
    writeFileBytes(name, "x");
  removeStalePartials(systemFileSystem(), ".");
  EXPECT_EQ(namesIn("."), (std::set<std::string>{running, own, ".e.part-x1", "f.part-" + ended, ".part-",
                                                 ".g.part-12345678901"}));
}

}  // namespace

}  // namespace parlomat
