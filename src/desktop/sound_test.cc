// Sound on SDL's disk driver (the samples land in a file) and without any
// audio device; and what happens to input while a sound is waited for.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "desktop/name_list_box.h"
#include "desktop/sdl_library.h"
#include "desktop_test_support.h"
#include "test_wave.h"
#include "temp_folder.h"

namespace parlomat {

namespace {

// A 16-bit mono tone at 8 kHz whose every sample differs from its
// neighbours, so that a run of them is found in a capture only if played.
std::string toneWave(double seconds, double pitch) {
  std::string data;
  const int frames = int(seconds * 8000);
  for (int i = 0; i < frames; ++i)
    appendSample16(data, int16_t(std::lround(8000 * std::sin(2 * M_PI * pitch * i / 8000) + i % 7)));
  return pcmWaveImage(8000, 1, 16, data);
}

std::string samplesOf(const std::string& wave) { return wave.substr(44); }

class SoundTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    capture = (folder.path() / "out.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  }
  void TearDown() override {
    desktop.closeAudio();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    DesktopTest::TearDown();
  }
  // What the device was given, once it has let go of its file.
  std::string captured() {
    desktop.closeAudio();
    return readFileBytes(capture);
  }
  TempFolder folder;
  std::string capture;
};

TEST_F(SoundTest, AWaitingPlayReturnsOnlyWhenTheSoundHasBeenHeard) {
  const std::string wave = toneWave(0.25, 440);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(desktop.playSound(bytesOf(wave), wave.size(), true, "Audio/Tone.QebA"), Status::Ok);
  // The sound, and the device's last buffer (512 frames, 64 ms) after it.
  EXPECT_GE(clock.elapsed(), 250 + 64);
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_NE(captured().find(samplesOf(wave)), std::string::npos);
}

TEST_F(SoundTest, APlayThatDoesNotWaitReturnsAtOnceAndPlaysOn) {
  const std::string wave = toneWave(0.8, 660);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(desktop.playSound(bytesOf(wave), wave.size(), false, "Datafiles/Welcome.QebA"), Status::Ok);
  EXPECT_LT(clock.elapsed(), 500);  // well before the sound's end
  // Run alone, the sound waits for SDL to load first.
  EXPECT_TRUE(QTest::qWaitFor([] { return desktop::sdlLoadDone(); }, 5000));
  QTest::qWait(1000);
  EXPECT_NE(captured().find(samplesOf(wave)), std::string::npos);
}

TEST_F(SoundTest, EveryPlayStopsTheSoundBeforeIt) {
  const std::string longWave = toneWave(3.0, 300);
  const std::string shortWave = toneWave(0.1, 900);
  EXPECT_EQ(desktop.playSound(bytesOf(longWave), longWave.size(), false, "long"), Status::Ok);
  QTest::qWait(100);
  EXPECT_EQ(desktop.playSound(bytesOf(shortWave), shortWave.size(), true, "short"), Status::Ok);
  const std::string heard = captured();
  EXPECT_EQ(heard.find(samplesOf(longWave)), std::string::npos);
  EXPECT_NE(heard.find(samplesOf(longWave).substr(0, 800)), std::string::npos);  // its start
  EXPECT_NE(heard.find(samplesOf(shortWave)), std::string::npos);
}

TEST_F(SoundTest, StopSoundSilencesAPlayThatDidNotWait) {
  const std::string longWave = toneWave(3.0, 300);
  EXPECT_EQ(desktop.playSound(bytesOf(longWave), longWave.size(), false, "long"), Status::Ok);
  QTest::qWait(100);
  desktop.stopSound();
  QTest::qWait(100);
  EXPECT_EQ(captured().find(samplesOf(longWave)), std::string::npos);
}

TEST_F(SoundTest, AnImageSdlCannotReadPlaysNothingAndSaysNothing) {
  const std::string junk = "RIFF\x10\0\0\0WAVEjunkjunkjunk";
  std::string truncated = toneWave(0.1, 500);
  truncated.resize(30);
  testing::internal::CaptureStderr();
  // The recording's fault, not the output's.
  for (bool wait : {true, false}) {
    EXPECT_EQ(desktop.playSound(bytesOf(junk), junk.size(), wait, "junk"), Status::NotPlayable);
    EXPECT_EQ(desktop.playSound(bytesOf(truncated), truncated.size(), wait, "short"), Status::NotPlayable);
    EXPECT_EQ(desktop.playSound(nullptr, 0, wait, "none"), Status::NotPlayable);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(SoundTest, WithoutAnAudioDeviceEveryPlayFailsAndSaysWhy) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const std::string wave = toneWave(0.1, 500);
  testing::internal::CaptureStderr();
  const Status first = desktop.playSound(bytesOf(wave), wave.size(), true, "Audio\\R\xE9" "aumur.QebA");
  EXPECT_EQ(desktop.playSound(bytesOf(wave), wave.size(), false, "Audio\\Abbe.QebA"), Status::NoSoundOutput);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("Audio\\Réaumur.QebA"), std::string::npos) << said;
  // The program can tell the user: the output failed, with SDL's reason.
  EXPECT_EQ(first, Status::NoSoundOutput);
  EXPECT_NE(first.message().find("no-such-driver"), std::string::npos) << first.message();
  // An output that comes back is found at the next play.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  EXPECT_EQ(desktop.playSound(bytesOf(wave), wave.size(), true, "Audio\\Abbe.QebA"), Status::Ok);
}

uintptr_t gTicksDuringWait = 0;
void tickCounter(WindowHandle, unsigned, uintptr_t, unsigned long) { ++gTicksDuringWait; }

TEST_F(SoundTest, InputDuringAWaitIsHeldAndActedOnAfterwardsInOrder) {
  const std::string wave = toneWave(0.3, 500);
  runDialog(desktop, kMainDialogID, [&](WindowHandle dlg) {
    activate(dlg);
    QLineEdit* entry = controlOf<NameListBox>(dlg, 999)->entry();
    entry->setFocus();
    gCommands.clear();
    gTicksDuringWait = 0;
    const uintptr_t timer = desktop.setTimer(20, tickCounter);
    QTimer::singleShot(50, [entry] {
      for (QChar c : QStringLiteral("ab")) {
        QCoreApplication::postEvent(entry, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown,
                                                         Qt::NoModifier, QString(c)));
      }
    });
    EXPECT_EQ(desktop.playSound(bytesOf(wave), wave.size(), true, "Audio/Tone.QebA"), Status::Ok);
    // Nothing reached the field or the program while the sound played.
    EXPECT_EQ(entry->text(), QString());
    EXPECT_EQ(gTicksDuringWait, 0u);
    EXPECT_TRUE(gCommands.empty());
    QTest::qWait(10);
    EXPECT_EQ(entry->text(), QStringLiteral("ab"));
    EXPECT_EQ(gCommands, (std::vector<Command>{{999, kComboEditChange}, {999, kComboEditChange}}));
    // The ticks that fell due became one.
    EXPECT_EQ(gTicksDuringWait, 1u);
    desktop.killTimer(timer);
  });
}

// A sound that does not wait, asked for before SDL has loaded (the welcome
// recording, as the first dialog is built), and what comes after it. SDL
// loads once per process, so each case runs in a process of its own, where
// PARLOMAT_SDL_UNLOADED is set.
struct KeptSoundCase {
  const char* name;
  void (*after)(DesktopPlatform& desktop, const std::string& next);
  bool firstHeard;  // the sound asked for before SDL loaded
  bool nextHeard;
};

const KeptSoundCase kKeptSoundCases[] = {
    {"NothingElse", [](DesktopPlatform&, const std::string&) {}, true, false},
    {"Stopped", [](DesktopPlatform& desktop, const std::string&) { desktop.stopSound(); }, false, false},
    {"AnotherThatDoesNotWait",
     [](DesktopPlatform& desktop, const std::string& next) {
       EXPECT_EQ(desktop.playSound(bytesOf(next), next.size(), false, "Audio/Abbe.QebA"), Status::Ok);
     },
     false, true},
    {"OneThatWaits",
     [](DesktopPlatform& desktop, const std::string& next) {
       EXPECT_EQ(desktop.playSound(bytesOf(next), next.size(), true, "Audio/Abbe.QebA"), Status::Ok);
       EXPECT_TRUE(desktop::sdlLoadDone());
     },
     false, true},
};

class SoundBeforeSdlLoadsTest : public SoundTest, public testing::WithParamInterface<KeptSoundCase> {
 protected:
  void SetUp() override {
    if (getenv("PARLOMAT_SDL_UNLOADED") == nullptr)
      GTEST_SKIP() << "runs alone, in a process where SDL has not loaded";
    SoundTest::SetUp();
  }
};

TEST_P(SoundBeforeSdlLoadsTest, TheSoundIsKeptWithoutWaitingAndPlayedOnceSdlHasLoaded) {
  const KeptSoundCase& c = GetParam();
  const std::string first = toneWave(0.3, 660);
  const std::string next = toneWave(0.2, 880);
  ASSERT_FALSE(desktop::sdlLoadDone());
  EXPECT_EQ(desktop.playSound(bytesOf(first), first.size(), false, "Datafiles/Welcome.QebA"), Status::Ok);
  // The play neither loaded SDL nor waited for it.
  EXPECT_FALSE(desktop::sdlLoadDone());
  c.after(desktop, next);
  // The event loop loads SDL, and the kept sound starts.
  QTest::qWait(1000);
  EXPECT_TRUE(desktop::sdlLoadDone());
  const std::string heard = captured();
  EXPECT_EQ(heard.find(samplesOf(first)) != std::string::npos, c.firstHeard);
  if (!c.firstHeard) {
    EXPECT_EQ(heard.find(samplesOf(first).substr(0, 800)), std::string::npos);
  }
  EXPECT_EQ(heard.find(samplesOf(next)) != std::string::npos, c.nextHeard);
}

INSTANTIATE_TEST_SUITE_P(KeptSound, SoundBeforeSdlLoadsTest, testing::ValuesIn(kKeptSoundCases),
                         [](const testing::TestParamInfo<KeptSoundCase>& info) { return info.param.name; });

}  // namespace

}  // namespace parlomat
