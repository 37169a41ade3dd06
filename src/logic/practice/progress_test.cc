/*
 * Exercises loadProgress and recordAnswer on real files in a test folder. Loading only reads and
 * names the library's file; the first answer writes the file whole, and later answers are
 * appended. After an unfinished last line or a failed save, the next save rewrites the file whole.
 * Damaged files are moved aside under a .damaged name, while a folder in the file's place, an
 * oversized file or a later version is left untouched and answers then count only for the session.
 * TestFiles counts the durable writes and can make them fail, so each test can tell which path
 * recordAnswer took.
 */
#include "logic/practice/progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "forwarding_files.h"
#include "temp_folder.h"

namespace parlomat {

namespace fs = std::filesystem;

namespace {

constexpr int64_t kStart = 1669725000;  // 2022-11-29 12:30:00 UTC
constexpr int64_t kDay = kSecondsPerDay;

// The system's files with the data folder in the test's own folder, and
// durable writes that fail when a test asks.
class TestFiles final : public ForwardingFiles {
 public:
  std::optional<fs::path> data;
  Status failAppend;       // not Ok: appends fail so, after `appendPart` bytes
  size_t appendPart = 0;
  Status failWrite;        // not Ok: whole writes fail so
  int appends = 0;
  int writes = 0;

  Status writeFileDurably(const fs::path& path, std::string_view bytes) override {
    ++writes;
    return ok(failWrite) ? system_.writeFileDurably(path, bytes) : failWrite;
  }
  Status appendFileDurably(const fs::path& path, std::string_view bytes) override {
    ++appends;
    if (ok(failAppend)) return system_.appendFileDurably(path, bytes);
    // A failing append still writes its first appendPart bytes, leaving a cut line at the file's
    // end as an interrupted write would.
    system_.appendFileDurably(path, bytes.substr(0, appendPart));
    return failAppend;
  }
  std::optional<fs::path> userDataFolder() override { return data; }
};

class ProgressTest : public ::testing::Test {
 protected:
  // Each test's data folder lies inside its own temporary folder, so no test sees another's files.
  void SetUp() override { files.data = data(); }

  fs::path data() const { return temp.path() / "data" / "zeror-parlomat"; }
  fs::path library(const char* name = "Moon Library") const { return temp.path() / name; }
  // Where the progress of `lib` is kept, when no other library took the name.
  fs::path fileOf(const fs::path& lib) const {
    // Normalising makes "B/" and "B" one file name; 1 is the first of the numbers that tell apart
    // libraries whose names collide, and the third library in TwoLibrariesNeverShareProgress gets
    // 2.
    return data() / progressFileName(utf8Of(lib.lexically_normal()), 1);
  }
  Status load(const fs::path& lib, Progress& into) { return loadProgress(files, lib, 42, SchedulerSettings{}, into); }
  Status load(const fs::path& lib) { return load(lib, progress); }
  Status say(const std::string& name, Grade grade, int64_t time) {
    return recordAnswer(files, progress, sayAnswer(name, grade, time));
  }
  // The answers the file holds now.
  std::vector<Answer> answersInFile(const fs::path& file) {
    // Fails the test unless the file parses with no unfinished line, so every use also checks that
    // the file is whole.
    ParsedProgress parsed;
    EXPECT_EQ(parseProgress(readFileBytes(file), parsed), Status::Ok);
    EXPECT_EQ(parsed.unfinished, 0u);
    return parsed.answers;
  }
  std::vector<std::string> namesAnswered(const std::vector<Answer>& answers) {
    std::vector<std::string> names;
    for (const Answer& answer : answers) names.push_back(answer.name);
    return names;
  }

  TempFolder temp;
  TestFiles files;
  Progress progress;
};

void expectSameCard(const Card& a, const Card& b, const std::string& name) {
  EXPECT_EQ(a.state, b.state) << name;
  EXPECT_EQ(a.step, b.step) << name;
  EXPECT_EQ(a.due, b.due) << name;
  EXPECT_EQ(a.lastReview, b.lastReview) << name;
  EXPECT_EQ(a.stability, b.stability) << name;
  EXPECT_EQ(a.difficulty, b.difficulty) << name;
}

TEST_F(ProgressTest, TheFirstAnswerWritesTheFileAndLaterOnesAreAddedToIt) {
  ASSERT_EQ(load(library()), Status::Ok);
  EXPECT_FALSE(fs::exists(temp.path() / "data")) << "reading makes nothing";
  EXPECT_EQ(progress.file, fileOf(library()));

  EXPECT_EQ(say("Abbe", Grade::Good, kStart), Status::Ok);
  EXPECT_EQ(recordAnswer(files, progress, listenAnswer("Copernicus", false, kStart + 30)), Status::Ok);
  EXPECT_EQ(say("Abbe", Grade::Again, kStart + 700), Status::Ok);
  // One whole write for the first answer, then one append for each of the other two.
  EXPECT_EQ(files.writes, 1);
  EXPECT_EQ(files.appends, 2);

  ParsedProgress parsed;
  ASSERT_EQ(parseProgress(readFileBytes(progress.file), parsed), Status::Ok);
  EXPECT_EQ(parsed.header.library, utf8Of(library()));
  EXPECT_EQ(parsed.header.seed, 42u);
  EXPECT_EQ(namesAnswered(parsed.answers), (std::vector<std::string>{"Abbe", "Copernicus", "Abbe"}));
  EXPECT_EQ(parsed.answers[1].drill, Drill::Listen);
  // A Listen answer marked wrong is stored as Grade::Again.
  EXPECT_EQ(parsed.answers[1].grade, Grade::Again);
}

TEST_F(ProgressTest, ReadingAgainGivesTheSameScheduleNameByName) {
  ASSERT_EQ(load(library()), Status::Ok);
  const char* names[] = {"Abbe", "Copernicus", "Mare Imbrium"};
  const Grade grades[] = {Grade::Good, Grade::Good, Grade::Easy, Grade::Hard, Grade::Again, Grade::Good};
  int64_t now = kStart;
  for (int round = 0; round < 12; ++round) {
    for (int n = 0; n < 3; ++n) ASSERT_EQ(say(names[n], grades[(round + n) % 6], now + n), Status::Ok);
    // Rounds advance by 600 seconds, then a day and 600 seconds, then two days and 600 seconds, so
    // reviews fall both within a day and across days; 12 rounds of 3 names give the 36 answers
    // checked below.
    now += (round % 3) * kDay + 600;
  }
  Progress again;
  ASSERT_EQ(load(library(), again), Status::Ok);
  EXPECT_EQ(again.answers.size(), 36u);
  for (const char* name : names) {
    ASSERT_NE(findName(again, name), nullptr);
    // The schedule rebuilt from the file must equal the one built while answering, field by field.
    expectSameCard(findName(again, name)->card, findName(progress, name)->card, name);
    EXPECT_EQ(findName(again, name)->firstAnswer, findName(progress, name)->firstAnswer);
  }
  EXPECT_EQ(findName(again, "Abbe")->firstAnswer, kStart);
  EXPECT_EQ(findName(again, "Never"), nullptr);
}

TEST_F(ProgressTest, TwoLibrariesNeverShareProgress) {
  ASSERT_EQ(load(library("A")), Status::Ok);
  ASSERT_EQ(say("Abbe", Grade::Good, kStart), Status::Ok);
  ASSERT_EQ(load(library("B") / ""), Status::Ok) << "a trailing separator names the same folder";
  EXPECT_TRUE(progress.names.empty());
  EXPECT_NE(progress.file, fileOf(library("A")));
  ASSERT_EQ(say("Tycho", Grade::Good, kStart), Status::Ok);

  // A third library whose file name another library's file already has.
  const fs::path third = library("C");
  // A header for another folder, written under the name library C would get, moves C onto number
  // 2; C's answer goes there and the foreign file keeps its bytes.
  const std::string foreign = encodeProgressHeader({7, "/somewhere/else"});
  writeFileBytes(fileOf(third), foreign);
  ASSERT_EQ(load(third), Status::Ok);
  EXPECT_EQ(progress.file.filename().string(), progressFileName(utf8Of(third), 2));
  ASSERT_EQ(say("Plato", Grade::Good, kStart), Status::Ok);
  EXPECT_EQ(readFileBytes(fileOf(third)), foreign) << "the other library's file is left alone";

  for (auto [lib, name] : {std::pair{"A", "Abbe"}, {"B", "Tycho"}, {"C", "Plato"}}) {
    ASSERT_EQ(load(library(lib)), Status::Ok);
    EXPECT_EQ(namesAnswered(progress.answers), std::vector<std::string>{name}) << lib;
  }
}

TEST_F(ProgressTest, AnUnfinishedLastLineIsLeftOutAndTheFileMadeWholeAgain) {
  ASSERT_EQ(load(library()), Status::Ok);
  ASSERT_EQ(say("Abbe", Grade::Good, kStart), Status::Ok);
  ASSERT_EQ(say("Gone", Grade::Good, kStart + 1), Status::Ok);
  std::string cut;
  ASSERT_EQ(encodeAnswer(sayAnswer("Abbe", Grade::Easy, kStart + 2), cut), Status::Ok);
  // Drops the last three bytes of an encoded line, the end of its checksum and the newline, as a
  // writer stopped mid-append would leave them.
  writeFileBytes(progress.file, readFileBytes(progress.file) + cut.substr(0, cut.size() - 3));

  ASSERT_EQ(load(library()), Status::Ok) << "a writer stopped part way is no damage";
  EXPECT_EQ(progress.answers.size(), 2u);
  const int writes = files.writes;
  ASSERT_EQ(say("Abbe", Grade::Hard, kStart + 3), Status::Ok);
  // Appending after the cut bytes would join the new line onto them, so the next save rewrites the
  // file with only its finished lines.
  EXPECT_EQ(files.writes, writes + 1) << "written whole, not added after the unfinished line";
  EXPECT_EQ(namesAnswered(answersInFile(progress.file)), (std::vector<std::string>{"Abbe", "Gone", "Abbe"}))
      << "a name that left the library keeps its answers";
}

TEST_F(ProgressTest, DamagedFilesAreKeptAsideAndPracticeStartsAfresh) {
  ASSERT_EQ(load(library()), Status::Ok);
  ASSERT_EQ(say("Abbe", Grade::Good, kStart), Status::Ok);
  ASSERT_EQ(say("Copernicus", Grade::Good, kStart + 1), Status::Ok);
  const std::string good = readFileBytes(progress.file);
  std::string flipped = good;
  // Flips one bit of a byte in the last answer line, so that line no longer matches its checksum.
  flipped[good.size() - 20] ^= 0x04;
  std::string crlf;
  for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // Moves the header to the end, so the file's first line is an answer.
  std::string reordered = good.substr(good.find('\n') + 1) + good.substr(0, good.find('\n') + 1);
  struct Case {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"binary", std::string("\x00\xFF\x13\n\x80\x7F\n", 7)},
      {"a settings file", std::string("\x01\x00\x00\x00\x15\x00\x00\x00", 8)},
      {"a bit flipped in an answer", flipped},
      {"a cut first line", good.substr(0, 10)},
      {"lines out of order", reordered},
      {"Windows line ends", crlf},
      {"a NUL in the middle", good.substr(0, 30) + std::string(1, '\0') + good.substr(30)},
  };
  const fs::path file = fileOf(library());
  const fs::path aside = data() / (file.stem().string() + ".damaged.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Removing the kept copy before each case keeps the name .damaged.txt free for that case.
    fs::remove(aside);
    writeFileBytes(file, c.bytes);
    Status status = load(library());
    EXPECT_EQ(status, Status::BadInput);
    EXPECT_NE(status.message().find(utf8Of(file) + " was damaged (line "), std::string::npos) << status.message();
    EXPECT_NE(status.message().find("it is kept as " + aside.filename().string() + " and practice starts afresh"),
              std::string::npos)
        << status.message();
    EXPECT_EQ(readFileBytes(aside), c.bytes);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(progress.answers.empty());
    EXPECT_EQ(progress.unsaved, Status::Ok);
    ASSERT_EQ(say("Tycho", Grade::Good, kStart), Status::Ok);
    EXPECT_EQ(namesAnswered(answersInFile(file)), std::vector<std::string>{"Tycho"});
  }
  // Damaged again: the first one kept aside stays.
  writeFileBytes(file, "again");
  EXPECT_EQ(load(library()), Status::BadInput);
  // A second damaged file does not replace the first copy kept aside; it goes to .damaged-2.txt.
  EXPECT_EQ(readFileBytes(aside), cases[std::size(cases) - 1].bytes);
  EXPECT_EQ(readFileBytes(data() / (file.stem().string() + ".damaged-2.txt")), "again");
}

TEST_F(ProgressTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  const fs::path file = fileOf(library());
  struct Case {
    const char* label;
    std::function<void()> arrange;
    Status::Code code;
  } cases[] = {
      {"a folder in its place", [&] { fs::create_directories(file / "inside"); }, Status::NotRegularFile},
      {"larger than any progress",
       [&] {
         writeFileBytes(file, encodeProgressHeader({1, utf8Of(library())}));
         // A valid header followed by zeros to one byte past kMaxProgressBytes, so only the size
         // is wrong.
         fs::resize_file(file, kMaxProgressBytes + 1);
       },
       Status::TooLarge},
      {"a later version's", [&] { writeFileBytes(file, "Zeror Parlomat progress\t2\tnew things\n"); },
       Status::NotSupported},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(data());
    c.arrange();
    // A folder in the file's place has no size, so the size and start checks below run only for
    // the two real files.
    const auto before = fs::is_regular_file(file) ? fs::file_size(file) : 0;
    std::string start;
    readFileStart(file, 100, start);
    Status status = load(library());
    EXPECT_EQ(status, c.code);
    EXPECT_NE(status.message().find(utf8Of(file)), std::string::npos) << status.message();
    // Saving reports the same status as loading, yet the answer still updates the session's
    // schedule while the file's size and first 100 bytes stay as they were.
    EXPECT_EQ(say("Abbe", Grade::Good, kStart), c.code) << "the answer is not saved, and the user is told why";
    EXPECT_NE(findName(progress, "Abbe"), nullptr) << "but it counts for this session";
    if (before > 0) {
      EXPECT_EQ(fs::file_size(file), before);
      std::string now;
      readFileStart(file, 100, now);
      EXPECT_EQ(now, start);
    }
    EXPECT_TRUE(fs::exists(file));
  }
}

TEST_F(ProgressTest, WithoutADataFolderAnswersAreKeptForTheSession) {
  files.data.reset();
  Status status = load(library());
  EXPECT_EQ(status, Status::NoHome);
  EXPECT_EQ(say("Abbe", Grade::Good, kStart), Status::NoHome);
  ASSERT_NE(findName(progress, "Abbe"), nullptr);
  // The card in memory still moves to Learning, while no write or append is tried.
  EXPECT_EQ(findName(progress, "Abbe")->card.state, CardState::Learning);
  EXPECT_EQ(files.writes + files.appends, 0);
}

TEST_F(ProgressTest, AFailedAppendIsMadeGoodByWritingTheFileWhole) {
  ASSERT_EQ(load(library()), Status::Ok);
  ASSERT_EQ(say("Abbe", Grade::Good, kStart), Status::Ok);
  files.failAppend = Status(Status::WriteFailed, "disk trouble");
  files.appendPart = 7;  // and half a line left at the end
  // The failed append is not reported: the file is rewritten whole with both answers, and
  // answersInFile finds no unfinished line, so the seven stray bytes are gone.
  EXPECT_EQ(say("Plato", Grade::Good, kStart + 1), Status::Ok) << "the same answer, written whole at once";
  EXPECT_EQ(namesAnswered(answersInFile(progress.file)), (std::vector<std::string>{"Abbe", "Plato"}));

  files.failWrite = Status(Status::WriteFailed, "disk full");
  Status failed = say("Tycho", Grade::Good, kStart + 2);
  EXPECT_EQ(failed, Status::WriteFailed);
  // With appends and whole writes both failing, the caller gets the whole write's status and
  // message.
  EXPECT_EQ(failed.message(), "disk full");
  files.failAppend = Status();
  files.failWrite = Status();
  const int appends = files.appends;
  EXPECT_EQ(say("Kepler", Grade::Good, kStart + 3), Status::Ok);
  // Though appends work again, the save after a failed one is whole, and it brings back Tycho,
  // whose answer stayed in memory.
  EXPECT_EQ(files.appends, appends) << "after a failed write the next one is whole";
  EXPECT_EQ(namesAnswered(answersInFile(progress.file)),
            (std::vector<std::string>{"Abbe", "Plato", "Tycho", "Kepler"}));
}

TEST_F(ProgressTest, WithoutALibraryFolderNothingIsSaved) {
  // An empty library path is refused at loading, and each later save repeats BadInput without
  // touching the disk.
  EXPECT_EQ(load(""), Status::BadInput);
  EXPECT_EQ(say("Abbe", Grade::Good, kStart), Status::BadInput);
  EXPECT_EQ(files.writes + files.appends, 0);
}

TEST_F(ProgressTest, AnswersNoFileMayHoldChangeNothing) {
  ASSERT_EQ(load(library()), Status::Ok);
  // Listen graded Easy, an empty name and a negative time are each refused before anything is
  // recorded, in memory or on disk.
  EXPECT_EQ(recordAnswer(files, progress, {kStart, Drill::Listen, Grade::Easy, "Abbe"}), Status::BadInput);
  EXPECT_EQ(say("", Grade::Good, kStart), Status::BadInput);
  EXPECT_EQ(say("Abbe", Grade::Good, -5), Status::BadInput);
  EXPECT_TRUE(progress.names.empty());
  EXPECT_TRUE(progress.answers.empty());
  EXPECT_EQ(files.writes + files.appends, 0);
}

TEST_F(ProgressTest, PartialFilesOfEndedWritersAreRemovedOnReading) {
  // A leftover part file whose suffix is the number of an ended process; loading alone must delete
  // it.
  const fs::path stale = data() / (".progress-x.txt.part-" + std::to_string(endedProcess()));
  writeFileBytes(stale, "half");
  ASSERT_EQ(load(library()), Status::Ok);
  EXPECT_FALSE(fs::exists(stale));
}

}  // namespace

}  // namespace parlomat
