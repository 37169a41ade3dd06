/*
 * Checks the user-facing reports against the headless platform's transcript of alerts and notices.
 * The fixture's ProgramState is built on platform_, so every report lands in
 * platform_.transcript(), which the tests compare line by line.
 */
#include "logic/program/startup_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/headless_platform.h"
#include "logic/program/program_state.h"

namespace parlomat {

namespace {

using Lines = std::vector<std::string>;

class StartupReports : public ::testing::Test {
 protected:
  HeadlessPlatform platform_;
  ProgramState app_{platform_, systemFileSystem()};
};

TEST_F(StartupReports, AFullTableThenTheCountOfRefusals) {
  struct Case {
    int refused;
    CatalogueOverflow first;
    Lines boxes;
  } cases[] = {
      {0, CatalogueOverflow::None, {}},
      {1, CatalogueOverflow::Images,
       {"alert \"Error\" \"Too many Images to Browse, using all we can!\"",
        "alert \"Error\" \"1 Too many Images Found to Browse.\""}},
      {7, CatalogueOverflow::Images,
       {"alert \"Error\" \"Too many Images to Browse, using all we can!\"",
        "alert \"Error\" \"7 Too many Images Found to Browse.\""}},
  };
  // The transcript is cleared for each case, so each expectation sees only its own alerts. The
  // expected count in the second alert equals the hit value set on the walk.
  for (const Case& c : cases) {
    platform_.clearTranscript();
    app_.catalogue.walk.hit = c.refused;
    app_.catalogue.walk.gFirstOverflow = c.first;
    tellCatalogueOverflow(app_);
    EXPECT_EQ(platform_.transcript(), c.boxes) << c.refused;
  }
}

TEST_F(StartupReports, ADecodeErrorIsShownBeforeTheBackEndIsTold) {
  // Two reports in a row: only the BadLength one adds the " Attention!  " alert, and both paths
  // reach the back-end in call order.
  tellRecordingProblem(app_, "Audio/Odd.QebA", Status::BadLength);
  tellRecordingProblem(app_, "Audio/Gone.QebA", Status::NotFound);
  EXPECT_EQ(platform_.transcript(), (Lines{"alert \" Attention!  \" \"Decode error\"",
                                           "no-recording \"Audio/Odd.QebA\"",
                                           "no-recording \"Audio/Gone.QebA\""}));
}

}  // namespace

}  // namespace parlomat
