/*
 * Tests the tool's file wrappers in temporary folders. The read cap must be enforced before any
 * byte is read, only regular files may be read, and a failed write must pass on the system's
 * reason and leave no partial file.
 */
#include "tool/tool_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace parlomat {

namespace {

// A file of `size` bytes that takes no room: nothing is written.
void makeSparse(const char* path, off_t size) {
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // ftruncate lengthens the empty file with a hole, so gigabyte-sized cases cost no disk space.
  ASSERT_EQ(ftruncate(fd, size), 0);
  close(fd);
}

TEST(ReadWholeFile, RefusesWhatTheProgramWouldNotReadBeforeReadingIt) {
  TempFolder temp;
  // 64 << 20 is 67108864, the cap the expected messages name.
  constexpr off_t kCap = 64 << 20;
  struct Case {
    const char* what;
    off_t size;
    const char* error;  // part of the message; null: read whole
  } cases[] = {
      {"exactly the cap", kCap, nullptr},
      {"a byte over", kCap + 1, "67108865 bytes, more than the 67108864 the program reads"},
      {"4 GiB", off_t(4) << 30, "4294967296 bytes, more than"},
  };
  for (const Case& c : cases) {
    makeSparse("big", c.size);
    std::string bytes;
    Status read = readWholeFile("big", bytes);
    EXPECT_EQ(read.ok(), c.error == nullptr) << c.what;
    if (c.error == nullptr) {
      EXPECT_EQ(bytes.size(), size_t(c.size)) << c.what;
    } else {
      EXPECT_EQ(read, Status::TooLarge);
      EXPECT_NE(read.message().find(std::string("big: ") + c.error), std::string::npos) << read.message();
      // A capacity of at most 1 MiB shows the refusal came before the file was read into bytes.
      EXPECT_LE(bytes.capacity(), size_t(1) << 20) << c.what << ": nothing may be read";
    }
  }
}

TEST(ReadWholeFile, OnlyARegularFileIsRead) {
  TempFolder temp;
  ASSERT_EQ(mkfifo("fifo", 0644), 0);  // no writer: a blocking open would hang
  ASSERT_EQ(mkdir("folder", 0755), 0);
  // Each of these gets the same message, whether the path is a fifo, a folder or missing.
  for (const char* path : {"fifo", "folder", "missing"}) {
    std::string bytes;
    Status read = readWholeFile(path, bytes);
    EXPECT_FALSE(read.ok()) << path;
    EXPECT_EQ(read.message(), std::string(path) + ": not a readable file");
  }
  writeFileBytes("small", std::string("a\0b", 3));
  std::string bytes;
  ASSERT_EQ(readWholeFile("small", bytes), Status::Ok);
  EXPECT_EQ(bytes, std::string("a\0b", 3));
}

TEST(WriteFileAtomically, AFailureSaysTheSystemsReason) {
  TempFolder temp;
  ASSERT_EQ(mkdir("folder", 0755), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"nowhere/out.wav", "cannot write nowhere/out.wav: No such file or directory"},
      {"folder", "cannot write folder: Is a directory"},
  };
  for (const auto& [path, message] : cases) {
    Status written = writeFileAtomically(path, "bytes");
    EXPECT_EQ(written, Status::WriteFailed) << path;
    EXPECT_EQ(written.message(), message);
  }
  EXPECT_EQ(namesIn("."), std::set<std::string>{"folder"}) << "no partial file is left";
}

}  // namespace

}  // namespace parlomat
