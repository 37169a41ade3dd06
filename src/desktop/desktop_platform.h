// The program's windows, message boxes, timer and sound on a desktop: Qt 6
// Widgets and SDL2. Construct it after the QApplication and hand it to the
// program object.
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/sound_player.h"
#include "platform/platform.h"

class QTimer;
class QWidget;

namespace parlomat {

class DialogWindow;

class DesktopPlatform final : public Platform {
 public:
  DesktopPlatform();
  ~DesktopPlatform() override;

  intptr_t runModalDialog(int16_t templateId, WindowHandle owner, DialogProc proc,
                          intptr_t initParam) override;
  void endDialog(WindowHandle dlg, intptr_t result) override;
  void checkButton(WindowHandle dlg, int item, unsigned state) override;
  unsigned isButtonChecked(WindowHandle dlg, int item) override;
  void setItemText(WindowHandle dlg, int item, const char* text) override;
  size_t getItemText(WindowHandle dlg, int item, char* buffer, size_t capacity) override;
  void listSetRows(WindowHandle dlg, int item, const std::vector<std::string>& rows) override;
  int listGetSelection(WindowHandle dlg, int item) override;
  void listSetSelection(WindowHandle dlg, int item, int row) override;
  void setItemUnicodeText(WindowHandle dlg, int item, const char* utf8) override;
  void showItem(WindowHandle dlg, int item, bool shown) override;
  PictureArea pictureArea(WindowHandle dlg, int item) override;
  void setItemPicture(WindowHandle dlg, int item, const Picture& picture) override;
  WindowRect getWindowRect(WindowHandle dlg) override;
  void sizeWindow(WindowHandle dlg, int width, int height) override;
  int messageBox(const char* title, const char* text) override;
  uintptr_t setTimer(unsigned periodMs, TimerProc proc) override;
  void killTimer(uintptr_t id) override;
  Status playSound(const uint8_t* image, size_t size, bool wait, const char* path) override;
  void stopSound() override;
  int64_t currentTime() override;
  int32_t utcOffset() override;
  uint64_t randomSeed() override;

  // Stops the sound and lets the audio device go, before the process ends.
  void closeAudio();
  // Ends the program as its Exit button does, from wherever it is: the sound
  // stops, message boxes close, every open dialog is cancelled from the top
  // down. From then on no timer fires and no sound or box starts, so the
  // program goes straight to its end (and writes the preferences).
  void endProgram();
  bool ending() const { return ending_; }

  // For tools and tests: the window of an open dialog and one of its
  // controls, or null.
  static QWidget* dialogWidget(WindowHandle dlg);
  static QWidget* controlWidget(WindowHandle dlg, int item);

 private:
  struct Timer;
  void tick(uintptr_t id);
  void watchSound();

  SoundPlayer sound_;
  QTimer* soundWatch_;  // lets the device rest once a sound that plays on ends
  std::map<uintptr_t, std::unique_ptr<Timer>> timers_;
  uintptr_t nextTimerId_ = 1;
  QElapsedTimer clock_;
  std::vector<QPointer<QMessageBox>> boxes_;  // open message boxes, innermost last
  bool ending_ = false;
  uint64_t seed_;  // one for the run
};

}  // namespace parlomat
