// Fuzz target: any bytes as a library's progress file, read as the program
// reads it, then one answer recorded and the file read again. A file that
// reads is this version's own text, byte for byte, but for an unfinished
// last line; a damaged one is kept aside byte for byte and practice starts
// afresh; one of a later version is left alone and nothing is saved. Either
// way the answer is never lost where it can be saved, and nothing else is
// left in the folder. An input whose first byte is odd is a file whose
// lines get their right checksums first, so that mutations reach the fields
// behind them.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "logic/practice/checksums.h"
#include "logic/practice/progress.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

const fs::path kLibrary = "/library/Moon";
fs::path gData;

void check(bool holds, const char* what) {
  if (holds) return;
  fprintf(stderr, "progress_fuzz: %s\n", what);
  abort();
}

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each finished line of `text` with its checksum; an unfinished last line
// as it is.
std::string sealed(std::string_view text) {
  std::string out;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    std::string_view line = text.substr(start, end - start);
    char crc[10];
    snprintf(crc, sizeof crc, "\t%08x", crc32Of(line));
    out.append(line).append(crc).append("\n");
  }
  return out.append(text.substr(start));
}

std::string textOf(const Progress& progress) {
  std::string text = encodeProgressHeader(progress.header);
  std::string line;
  for (const Answer& answer : progress.answers) {
    check(ok(encodeAnswer(answer, line)), "an answer read cannot be written");
    text += line;
  }
  return text;
}

size_t entries(const fs::path& folder) {
  return size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Each write syncs to disk: in memory (/dev/shm) that costs nothing.
  const char* tmp = getenv("TMPDIR");
  std::error_code ec;
  std::string base = tmp != nullptr && *tmp != 0                    ? tmp
                     : std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm"
                                                                     : "/tmp";
  fs::path home = fs::path(base) / ("progress-fuzz-" + std::to_string(getpid()));
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  gData = home / "zeror-parlomat";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string bytes = !input.empty() && (input[0] & 1) != 0 ? sealed(input.substr(1)) : std::string(input);
  fs::remove_all(gData);
  fs::create_directories(gData);
  const fs::path file = gData / progressFileName(kLibrary.string(), 1);
  {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
  }
  FileSystem& files = systemFileSystem();
  Progress progress;
  Status loaded = loadProgress(files, kLibrary, 1, SchedulerSettings{}, progress);
  const size_t before = progress.answers.size();
  std::string expected;  // what the file must hold after the answer
  if (loaded == Status::Ok && progress.file == file) {
    ParsedProgress parsed;
    check(ok(parseProgress(bytes, parsed)), "a file that loads does not parse");
    check(textOf(progress) == bytes.substr(0, bytes.size() - parsed.unfinished), "the file is not written as read");
    check(readAll(file) == bytes, "reading changed the file");
  } else if (loaded == Status::Ok) {
    check(readAll(file) == bytes && before == 0, "another library's file was touched or taken");
  } else if (loaded == Status::BadInput) {
    check(readAll(gData / (file.stem().string() + ".damaged.txt")) == bytes, "the damaged file was not kept whole");
    check(!fs::exists(file) && before == 0 && ok(progress.unsaved), "practice did not start afresh");
  } else {
    check(loaded == Status::NotSupported && readAll(file) == bytes, "a readable file was refused or changed");
  }

  Status recorded = recordAnswer(files, progress, sayAnswer("Copernicus", Grade::Good, 1700000000));
  if (loaded == Status::NotSupported) {
    check(recorded == Status::NotSupported && readAll(file) == bytes, "a later version's file was written");
    check(entries(gData) == 1, "something was left beside the file");
    return 0;
  }
  check(ok(recorded), "the answer was not saved");
  Progress again;
  check(ok(loadProgress(files, kLibrary, 1, SchedulerSettings{}, again)), "the file written does not read");
  check(again.answers.size() == before + 1 && again.answers.back().name == "Copernicus", "an answer was lost");
  check(readAll(again.file) == textOf(again), "the file written is not whole");
  check(entries(gData) == (loaded == Status::Ok ? (progress.file == file ? 1u : 2u) : 2u),
        "something was left beside the files");
  return 0;
}

}  // namespace parlomat
