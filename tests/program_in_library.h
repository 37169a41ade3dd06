// The whole program on a back-end, in a library of its own: a temporary
// folder, made the current one, with short silent recordings and a names
// file; the settings and the program's data (the practice progress) in
// folders of their own there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "logic/map/map_projection.h"
#include "logic/resources/control_ids.h"
#include "platform/platform.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace parlomat {

struct LibraryName {
  std::string name, type, respelling, ipa;  // UTF-8
  std::optional<MapFeature> place;          // none: the gazetteer does not know it
};

class LibraryFolder {
 public:
  explicit LibraryFolder(const std::vector<LibraryName>& names);
  // Where the program keeps its own data now.
  std::filesystem::path dataFolder() const;

 private:
  TempFolder folder_;
  ScopedEnv config_{kConfigHomeVariable}, data_{kDataHomeVariable};
};

// Four names of one type, so that every Practice question offers them all:
// the longest name of the demo, an accented one, IPA beyond the dialogs'
// letters.
extern const std::vector<LibraryName> kPracticeNames;
// The Practice dialog's choice and grade buttons, in order.
inline constexpr int16_t kPracticeChoices[] = {kChoiceButton1, kChoiceButton1 + 1, kChoiceButton1 + 2,
                                               kChoiceButton1 + 3};
inline constexpr int16_t kPracticeGrades[] = {kGradeAgainButton, kGradeAgainButton + 1, kGradeAgainButton + 2,
                                              kGradeAgainButton + 3};

// Runs the program on `platform` in the current folder until it ends;
// returns its exit status.
int runProgram(Platform& platform);

// The entry of `names` named `name`, or null.
const LibraryName* findName(const std::vector<LibraryName>& names, const std::string& name);

}  // namespace parlomat
