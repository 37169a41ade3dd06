#include "tool/check_command.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "logic/cipher/crypto_interface.h"
#include "logic/catalogue/catalogue.h"
#include "logic/files/file_system.h"
#include "logic/files/native_files.h"
#include "logic/text/folder_spellings.h"
#include "logic/text/text_1252.h"
#include "tool/recording_cipher.h"
#include "tool/recording_names.h"
#include "tool/tool_files.h"
#include "tool/wave_check.h"
#include "tool/working_folder.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

struct FolderEntries {
  std::vector<fs::path> recordings;  // what the program would take for one
  std::vector<fs::path> folders;
};

FolderEntries listFolder(const fs::path& folder) {
  FolderEntries entries;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_directory(kind)) {
      entries.folders.push_back(it->path());
    } else if (looksLikeRecording(it->path().filename().string())) {
      entries.recordings.push_back(it->path());
    }
  }
  std::sort(entries.recordings.begin(), entries.recordings.end());
  std::sort(entries.folders.begin(), entries.folders.end());
  return entries;
}

void add(CheckResult& result, const fs::path& path, const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) result.findings.push_back({path, problem, true});
}

void add(CheckResult& result, const std::vector<CheckFinding>& findings) {
  result.findings.insert(result.findings.end(), findings.begin(), findings.end());
}

// Recordings whose names read like another entry's in Windows-1252: the
// program keeps them apart under numbered spellings, not their own names.
void checkMeetings(const fs::path& folder, CheckResult& result) {
  std::vector<parlomat::SpelledEntry> entries = parlomat::spelledEntries(parlomat::systemFileSystem(), folder.string());
  for (const parlomat::SpelledEntry& entry : entries) {
    std::string reading = utf8ToCp1252(entry.name);
    if (entry.spelling == reading || !looksLikeRecording(entry.name)) continue;
    auto keeper = std::find_if(entries.begin(), entries.end(),
                               [&](const parlomat::SpelledEntry& e) { return e.spelling == reading; });
    std::string shown = cp1252ToUtf8(entry.spelling);
    shown.resize(shown.size() - kRecordingExtension.size());
    result.findings.push_back(
        {folder / entry.name,
         "meets " + (keeper == entries.end() ? std::string("another entry") : keeper->name) +
             " in the spelling \"" + cp1252ToUtf8(reading) + "\": the program lists it as \"" +
             shown + "\"",
         true});
  }
}

// Checks the recordings of one folder; returns the file names that the
// program lists there.
std::set<std::string> checkRecordings(const fs::path& folder, CheckResult& result) {
  checkMeetings(folder, result);
  std::set<std::string> listed;
  for (const fs::path& path : listFolder(folder).recordings) {
    std::string fileName = path.filename().string();
    ++result.recordings;
    add(result, path, fileNameProblems(fileName));
    add(result, recordingContentFindings(path));
    if (fileName[0] != '.') listed.insert(fileName);
  }
  return listed;
}

void checkAlternates(const fs::path& audio, const std::set<std::string>& mainNames,
                     CheckResult& result) {
  for (const fs::path& folder : listFolder(audio).folders) {
    if (!alternateFolderNumber(folder.filename().string())) {
      result.findings.push_back({folder, "not an alternate folder (AltN): never looked into", false});
      continue;
    }
    for (const std::string& fileName : checkRecordings(folder, result)) {
      if (mainNames.count(fileName) == 0) {
        result.findings.push_back(
            {folder / fileName, "Audio holds no recording of this name: never played", false});
      }
    }
  }
}

void checkWelcome(const fs::path& dir, CheckResult& result) {
  fs::path welcome = welcomeRecordingPath(dir);
  std::error_code ec;
  if (!fs::exists(welcome, ec)) {
    result.findings.push_back({welcome, "missing: the logo shows without a welcome", false});
    return;
  }
  ++result.recordings;
  add(result, recordingContentFindings(welcome));
}

}  // namespace

std::vector<CheckFinding> recordingContentFindings(const fs::path& path) {
  auto bad = [&](const std::string& problem) { return std::vector<CheckFinding>{{path, problem, true}}; };
  std::string cipher;
  std::string error;
  // The error begins with the path, which the finding already shows.
  if (!readWholeFile(path, cipher, error)) return bad(error.substr(path.string().size() + 2));
  if (cipher.empty()) return bad("empty: the program never lists it");
  std::string plain;
  if (!decipherRecording(cipher, password, plain, error)) return bad(error);
  std::string reason;
  std::string cut;
  if (!isPlayableRecording(plain, &reason, &cut)) {
    return bad("does not decipher into a WAVE image the program can play (" + reason + ")");
  }
  if (!cut.empty()) return {{path, cut + ": the program plays only what is there", false}};
  return {};
}

CheckResult checkWorkingFolder(const fs::path& dir) {
  CheckResult result;
  fs::path audio = recordingFolder(dir, 0);
  std::error_code ec;
  if (!fs::is_directory(audio, ec)) {
    result.findings.push_back({audio, "missing: the program stops with \"Missing Audio! Reinstall.\"", true});
    return result;
  }
  std::set<std::string> mainNames = checkRecordings(audio, result);
  if (mainNames.empty()) {
    result.findings.push_back(
        {audio, "holds no recording: the program stops with \"Missing Audio! Reinstall.\"", true});
  } else if (mainNames.size() > kMaxImages) {
    result.findings.push_back({audio, std::to_string(mainNames.size()) +
                                          " recordings: the program lists only the first 3325",
                               true});
  }
  checkAlternates(audio, mainNames, result);
  checkWelcome(dir, result);
  return result;
}

int runCheck(const fs::path& dir) {
  CheckResult result = checkWorkingFolder(dir);
  size_t bad = 0;
  for (const CheckFinding& finding : result.findings) {
    fprintf(stderr, "%s%s: %s\n", finding.bad ? "" : "note: ", utf8Of(finding.path).c_str(),
            finding.problem.c_str());
    if (finding.bad) ++bad;
  }
  fprintf(stderr, "%zu recordings checked, %zu problems\n", result.recordings, bad);
  return bad == 0 ? 0 : 1;
}

}  // namespace parlomat
