/*
 * Checks a working folder the way the program would read it, and collects findings that are each
 * marked bad or only noted. checkWorkingFolder first requires Audio, then reads its recordings
 * into the set of listed file names. The later checks of the alternate folders, the slow folder
 * and the names file compare against that set, and the welcome recording is looked at last.
 * checkRecordings is the step shared by every folder: it reports names that meet under a
 * Windows-1252 spelling, counts each recording, and checks its name and its enciphered content.
 * runCheck prints the findings and turns them into an exit code.
 */
#include "tool/check_command.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "logic/catalogue/catalogue.h"
#include "logic/cipher/crypto_interface.h"
#include "logic/files/file_system.h"
#include "logic/files/native_files.h"
#include "logic/names/names_file.h"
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

FolderEntries entriesOf(const fs::path& folder) {
  FolderEntries entries;
  std::vector<FolderEntry> listed;
  // The listing's status is not looked at: a folder that cannot be listed gives two empty lists.
  listFolder(folder, ListDetail::KindsAndSizes, listed);
  for (const FolderEntry& entry : listed) {
    if (entry.kind == EntryKind::Folder) {
      entries.folders.push_back(folder / entry.name);
    } else if (looksLikeRecording(utf8Of(entry.name))) {
      entries.recordings.push_back(folder / entry.name);
    }
  }
  // Sorting by path keeps the findings in a stable order, whatever order the file system lists in.
  std::sort(entries.recordings.begin(), entries.recordings.end());
  std::sort(entries.folders.begin(), entries.folders.end());
  return entries;
}

void add(CheckResult& result, const fs::path& path, const std::vector<std::string>& problems) {
  // Each problem becomes its own bad finding for the same path.
  for (const std::string& problem : problems) result.findings.push_back({path, problem, true});
}

void add(CheckResult& result, const std::vector<CheckFinding>& findings) {
  result.findings.insert(result.findings.end(), findings.begin(), findings.end());
}

// Recordings whose names read like another entry's in Windows-1252: the
// program keeps them apart under numbered spellings, not their own names.
void checkMeetings(const fs::path& folder, CheckResult& result) {
  std::vector<SpelledEntry> entries = spelledEntries(systemFileSystem(), folder);
  for (const SpelledEntry& entry : entries) {
    std::string reading = utf8ToCp1252(entry.name);
    // An entry is skipped when the program keeps it under its own reading, or when it is not a
    // recording.
    if (entry.spelling == reading || !looksLikeRecording(entry.name)) continue;
    // The keeper is the entry whose spelling is exactly this reading; when there is none, the
    // message names "another entry".
    auto keeper = std::find_if(entries.begin(), entries.end(),
                               [&](const SpelledEntry& e) { return e.spelling == reading; });
    std::string shown = cp1252ToUtf8(entry.spelling);
    // Cutting the extension's length leaves the name as the program lists it; the test expects
    // "Луна.QebA" to be shown as "Luna (2)".
    shown.resize(shown.size() - kRecordingExtension.size());
    result.findings.push_back(
        {folder / pathOfUtf8(entry.name),
         "meets " + (keeper == entries.end() ? std::string("another entry") : keeper->name) +
             " in the spelling \"" + cp1252ToUtf8(reading) + "\": the program lists it as \"" +
             shown + "\"",
         true});
  }
}

// Whether `path` is a folder that can be listed, through the file-system
// seam, which takes any path the system does.
bool isFolder(const fs::path& path) {
  std::vector<FolderEntry> entries;
  return listFolder(path, ListDetail::NamesOnly, entries).ok();
}

// Rows naming missing recordings are told one by one up to this many.
constexpr size_t kShownMissingRows = 20;

// Checks the recordings of one folder; returns the file names that the
// program lists there.
std::set<std::string> checkRecordings(const fs::path& folder, CheckResult& result) {
  // Meetings are reported per folder, so each alternate folder and the slow folder get their own
  // check.
  checkMeetings(folder, result);
  std::set<std::string> listed;
  for (const fs::path& path : entriesOf(folder).recordings) {
    std::string fileName = utf8Of(path.filename());
    // Counted before any check, so a recording with problems still counts in the total that
    // runCheck prints.
    ++result.recordings;
    add(result, path, fileNameProblems(fileName));
    add(result, recordingContentFindings(path));
    // Names beginning with '.' are checked but left out of the returned set, so no later check
    // compares other folders or the names file against them.
    if (fileName[0] != '.') listed.insert(fileName);
  }
  return listed;
}

// A recording of a subfolder that no name of Audio reaches is never played.
void checkNeverPlayed(const fs::path& folder, const std::set<std::string>& listed,
                      const std::set<std::string>& mainNames, CheckResult& result) {
  for (const std::string& fileName : listed) {
    // A recording here whose file name Audio does not list is only noted, not bad.
    if (mainNames.count(fileName) == 0) {
      result.findings.push_back(
          {folder / pathOfUtf8(fileName), "Audio holds no recording of this name: never played", false});
    }
  }
}

// The program tries a name's alternates in turn, Alt1, Alt2 ..., and stops
// at the first folder without it: a recording past such a gap never plays.
void checkAlternates(const fs::path& audio, const std::set<std::string>& mainNames, CheckResult& result) {
  std::map<int, std::set<std::string>> alternates;
  for (const fs::path& folder : entriesOf(audio).folders) {
    std::string name = utf8Of(folder.filename());
    // The slow folder is left to checkSlow, so it is taken neither for a stray folder nor for an
    // alternate.
    if (name == kSlowFolderName) continue;
    std::optional<int> number = alternateFolderNumber(name);
    if (!number) {
      result.findings.push_back({folder, "not an alternate folder (AltN): never looked into", false});
      continue;
    }
    // The map is keyed by number, so the gap check below goes by number, whereas entriesOf's path
    // order would put Alt10 before Alt2.
    alternates[*number] = checkRecordings(folder, result);
    checkNeverPlayed(folder, alternates[*number], mainNames, result);
  }
  for (const auto& [number, listed] : alternates) {
    for (const std::string& fileName : listed) {
      // Folders from 1 up to the one below this number are tried in turn; for example, Tycho in
      // Alt2 with no Alt1/Tycho gives "Audio/Alt1 holds no recording of this name".
      for (int before = 1; before < number; ++before) {
        auto folder = alternates.find(before);
        // An alternate number with no folder at all counts as a gap, the same as a folder that
        // lacks the name.
        if (folder != alternates.end() && folder->second.count(fileName) != 0) continue;
        result.findings.push_back({recordingFolder(audio.parent_path(), number) / pathOfUtf8(fileName),
                                   "Audio/Alt" + std::to_string(before) +
                                       " holds no recording of this name, and the program stops there: never played",
                                   true});
        // Only the first gap is reported, so each recording gets at most one such finding.
        break;
      }
    }
  }
}

void checkSlow(const fs::path& dir, const std::set<std::string>& mainNames, CheckResult& result) {
  fs::path slow = slowRecordingFolder(dir);
  // A slow folder that is missing or cannot be listed gives no finding at all.
  if (!isFolder(slow)) return;
  checkNeverPlayed(slow, checkRecordings(slow, result), mainNames, result);
}

// The names file: what the program cannot read of it, and rows whose
// recording Audio does not hold.
void checkNamesFile(const fs::path& dir, const std::set<std::string>& mainNames, CheckResult& result) {
  fs::path path = dir / kNamesFileName;
  // Without a names file there are no findings from it.
  if (!pathExists(path)) return;
  std::string bytes;
  if (Status read = readFileStart(path, kMaxNamesFileBytes + 1, bytes); !read.ok()) {
    result.findings.push_back({path, "cannot be read (" + read.toString() + ")", true});
    return;
  }
  NamesFile file = parseNamesFile(bytes);
  for (const NamesFileNote& note : file.notes) {
    result.findings.push_back({path, "line " + std::to_string(note.line) + ": " + note.what, true});
  }
  std::set<std::string> listed;  // as the catalogue spells them
  for (const std::string& fileName : mainNames) {
    // The rows name recordings in Windows-1252 without the extension, so Audio's file names are
    // converted the same way before they are compared.
    listed.insert(utf8ToCp1252(fileName.substr(0, fileName.size() - kRecordingExtension.size())));
  }
  // rowless starts as every listed recording and loses each one that a row names; whatever remains
  // has no row.
  std::set<std::string> rowless = listed;
  size_t unlisted = 0;
  for (const NameRow& row : file.rows) {
    rowless.erase(row.recording);
    if (listed.count(row.recording) != 0) continue;
    // Only the first kShownMissingRows such rows are told one by one; with 23 of them, 20 findings
    // are made and the summary below says "3 more rows".
    if (++unlisted <= kShownMissingRows) {
      result.findings.push_back({path, "the row of \"" + cp1252ToUtf8(row.name) + "\" names the recording \"" +
                                           cp1252ToUtf8(row.recording) + "\", which Audio does not hold",
                                 true});
    }
  }
  if (unlisted > kShownMissingRows) {
    result.findings.push_back(
        {path, std::to_string(unlisted - kShownMissingRows) + " more rows name recordings Audio does not hold", true});
  }
  // A recording without a row still plays, so this is only a note.
  if (!rowless.empty()) {
    result.findings.push_back({path, "rows are missing for " + std::to_string(rowless.size()) +
                                         " of Audio's recordings: no saying or position is shown for them",
                               false});
  }
}

void checkWelcome(const fs::path& dir, CheckResult& result) {
  fs::path welcome = welcomeRecordingPath(dir);
  if (!pathExists(welcome)) {
    // A missing welcome is only noted, since the program still shows the logo.
    result.findings.push_back({welcome, "missing: the logo shows without a welcome", false});
    return;
  }
  // The welcome counts among the recordings checked.
  ++result.recordings;
  add(result, recordingContentFindings(welcome));
}

}  // namespace

std::vector<CheckFinding> recordingContentFindings(const fs::path& path) {
  // Every failure below returns a single bad finding for path, and checking stops at the first
  // one.
  auto bad = [&](const std::string& problem) { return std::vector<CheckFinding>{{path, problem, true}}; };
  std::string cipher;
  // The message begins with the path, which the finding already shows.
  if (Status read = readWholeFile(path, cipher); !read.ok()) {
    return bad(read.message().substr(utf8Of(path).size() + 2));
  }
  // An empty file is refused before deciphering is tried.
  if (cipher.empty()) return bad("empty: the program never lists it");
  std::string plain;
  if (Status deciphered = decipherRecording(cipher, password, plain); !deciphered.ok()) {
    return bad(deciphered.toString());
  }
  std::string cut;
  // plain is moved in and not used afterwards; cut receives a description of what the program
  // would have to cut.
  if (Status playable = checkPlayableRecording(std::move(plain), &cut); !playable.ok()) {
    return bad("does not decipher into a WAVE image the program can play (" + playable.message() + ")");
  }
  // A cut is the only note this returns: the recording still plays, so it is not bad.
  if (!cut.empty()) return {{path, cut + ": the program plays only what is there", false}};
  return {};
}

CheckResult checkWorkingFolder(const fs::path& dir) {
  CheckResult result;
  fs::path audio = recordingFolder(dir, 0);
  // Without Audio nothing else is checked, and this one bad finding is the whole result.
  if (!isFolder(audio)) {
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
  // The order of these calls sets the order of the findings, which the test listing a folder's
  // notes relies on.
  checkAlternates(audio, mainNames, result);
  checkSlow(dir, mainNames, result);
  checkNamesFile(dir, mainNames, result);
  checkWelcome(dir, result);
  return result;
}

int runCheck(const fs::path& dir) {
  CheckResult result = checkWorkingFolder(dir);
  size_t bad = 0;
  for (const CheckFinding& finding : result.findings) {
    // Noted findings are prefixed with "note: "; bad ones print bare.
    fprintf(stderr, "%s%s: %s\n", finding.bad ? "" : "note: ", utf8Of(finding.path).c_str(),
            finding.problem.c_str());
    if (finding.bad) ++bad;
  }
  fprintf(stderr, "%zu recordings checked, %zu problems\n", result.recordings, bad);
  // Notes alone never make the exit code 1.
  return bad == 0 ? 0 : 1;
}

}  // namespace parlomat
