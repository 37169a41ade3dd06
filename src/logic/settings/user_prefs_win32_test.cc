// The settings on Windows, where the user's folder may hold any letter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "logic/settings/user_prefs.h"
#include "scoped_env.h"
#include "temp_folder.h"

namespace parlomat {

namespace {

namespace fs = std::filesystem;

// An account named in letters Windows-1252 lacks (Cyrillic here): the
// settings reach its folder whole, never through the program's 8-bit text.
TEST(Win32Settings, AreKeptForAnAccountOfAnyLetters) {
  TempFolder temp;
  ScopedEnv appData("APPDATA");
  const fs::path roaming = fs::current_path() / L"\u0418\u0432\u0430\u043D" / L"AppData";
  ASSERT_EQ(_wputenv_s(L"APPDATA", roaming.c_str()), 0);
  UserPrefs prefs{1, 21, 1, 5, 0, 0, 3.0f, 9};
  ASSERT_EQ(writeUserPrefs(systemFileSystem(), prefs), Status::Ok);
  EXPECT_EQ(readFileBytes(roaming / L"Zeror Parlomat" / L"User Prefs").size(), 32u);
  UserPrefs back{};
  EXPECT_EQ(readUserPrefs(systemFileSystem(), back), 1);
  EXPECT_EQ(back.RepeatTimes, 5);
  EXPECT_EQ(back.SayAtATime, 9);
}

}  // namespace

}  // namespace parlomat
