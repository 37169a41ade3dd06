/*
 * Tests the parser through the same two steps the tool takes. It also runs the built tool as a
 * child process to check its exit statuses: 0 for success, 1 when the work fails, 2 for a wrong
 * command line.
 */
#include "tool/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "logic/cipher/crypto_interface.h"
#include "temp_folder.h"
#include "tool/recording_cipher.h"
#include "tool/wave_image.h"

namespace parlomat {

namespace {

// Puts a program name first, because parseCommandLine starts reading at argv[1]. optionsFitCommand
// runs only when parsing succeeded.
Status parse(std::vector<const char*> args, CommandLine& line) {
  args.insert(args.begin(), "parlomat-tool");
  Status parsed = parseCommandLine(int(args.size()), args.data(), line);
  return parsed.ok() ? optionsFitCommand(line) : parsed;
}

TEST(CommandLine, OptionsAndOperandsAreTakenInAnyOrder) {
  CommandLine line;
  ASSERT_EQ(parse({"build", "--alt", "2", "out", "--names", "n.txt", "--voice", "en-us", "--welcome",
                   "Hello there", "--jobs", "1"},
                  line),
            Status::Ok);
  EXPECT_EQ(line.command, "build");
  EXPECT_EQ(line.operands, std::vector<std::string>{"out"});
  EXPECT_EQ(line.alt, 2);
  EXPECT_EQ(line.names, "n.txt");
  EXPECT_EQ(line.voice, "en-us");
  EXPECT_EQ(line.welcome, "Hello there");
  EXPECT_EQ(line.jobs, 1);
}

TEST(CommandLine, MistakesAreRefused) {
  const std::vector<std::vector<const char*>> cases = {
      {},
      {"frobnicate"},
      {"build", "out", "--alt", "0"},
      {"build", "out", "--alt", "two"},
      {"build", "out", "--jobs", "0"},
      {"build", "out", "--names"},
      {"build", "out", "--phrase", "x"},
      {"check", "out", "--voice", "en"},
      {"encode", "a", "b", "--bogus"},
  };
  for (const auto& args : cases) {
    CommandLine line;
    Status parsed = parse(args, line);
    // The empty case has no args[0], so "(none)" labels it in a failure message.
    EXPECT_EQ(parsed, Status::BadInput) << (args.empty() ? "(none)" : args[0]);
    EXPECT_FALSE(parsed.message().empty());
  }
}

// The installed tool's exit status for `args`; its output is dropped.
int tool(const std::string& args) {
  // PARLOMAT_TOOL names the built tool. An abnormal end, such as a signal, gives -1, which matches
  // no expected status.
  int status = std::system((std::string(PARLOMAT_TOOL) + " " + args + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLine, TheToolsExitStatusSaysHowItWent) {
  TempFolder temp;
  // A 99-sample tone at 22050 Hz, small enough that the last cipher block must be padded.
  writeFileBytes("tone.wav", waveImage(std::vector<int16_t>(99, 700), 22050));
  writeFileBytes("text.wav", "not a wave");
  EXPECT_EQ(tool("--help"), 0);
  EXPECT_EQ(tool(""), 2);
  EXPECT_EQ(tool("frobnicate"), 2);
  EXPECT_EQ(tool("encode tone.wav"), 2);
  EXPECT_EQ(tool("encode text.wav out.QebA"), 1);
  // A missing output folder fails the work, giving 1, while the command line itself is right.
  EXPECT_EQ(tool("encode tone.wav w/Audio/Tone.QebA"), 1) << "no such folder";
  std::filesystem::create_directories("w/Audio");
  EXPECT_EQ(tool("encode tone.wav w/Audio/Tone.QebA"), 0);
  EXPECT_EQ(tool("check w"), 0);
  EXPECT_EQ(tool("decode w/Audio/Tone.QebA back.wav"), 0);
  // The round trip gives back the exact bytes, so decode drops the padding that encode added.
  EXPECT_EQ(readFileBytes("back.wav"), readFileBytes("tone.wav"));
  EXPECT_EQ(tool("decode w/Audio/Tone.QebA back.wav --phrase wrong"), 1);
  writeFileBytes("w/Audio/Bad.QebA", "12345678");
  EXPECT_EQ(tool("check w"), 1);
  EXPECT_EQ(tool("check nowhere"), 1);
  EXPECT_EQ(tool("phonemes"), 0) << "the shipped tables come out as written";
  writeFileBytes("names.txt", "Clavius\n");
  EXPECT_EQ(tool("phonemes --names names.txt --no-rules"), 0);
  EXPECT_EQ(tool("phonemes Clavius --pronunciations no-such.tsv"), 1);
  // The parser accepts --guide, but check does not take it, so this is a command-line error.
  EXPECT_EQ(tool("check w --guide"), 2);
  EXPECT_EQ(tool("build w --names names.txt --guide --no-rules"), 2);
}

}  // namespace

}  // namespace parlomat
