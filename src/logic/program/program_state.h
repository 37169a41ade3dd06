// Everything the program keeps between calls, in one record owned by the
// program object (parlomat.h): the back-end and the files it was given, and
// one record per part of the program. The program's functions take it as
// their first argument; nothing else holds state.
#pragma once

#include "logic/catalogue/audio_folder.h"
#include "logic/dialogs/dialog_stack.h"
#include "logic/files/file_system.h"
#include "logic/names/accented_names.h"
#include "logic/program/learner.h"
#include "logic/program/main_dialog.h"
#include "logic/program/name_list.h"
#include "logic/program/options_dialog.h"
#include "logic/program/practice.h"
#include "logic/program/say_sequence.h"
#include "logic/settings/learning_prefs.h"
#include "logic/settings/user_prefs.h"
#include "logic/sound/play_wave.h"
#include "platform/platform.h"

namespace parlomat {

struct ProgramState {
  ProgramState(Platform& backEnd, FileSystem& fileSystem) : platform(backEnd), files(fileSystem) {}
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;

  Platform& platform;
  FileSystem& files;
  UserPrefs gUserPrefs{};         // the settings, read at start-up
  LearningPrefs learning;         // the learner's settings, in a file of their own
  Catalogue catalogue;            // the recordings found at start-up
  HiAsciiNames hiAsciiNames;      // accented names and their plain spellings
  NameListState nameList;         // the filter and the rows of the name list
  SaySequenceState saySequence;   // the timed sequence that speaks names
  OptionsState options;           // the options dialog's working copies
  MainDialogState mainDialog;     // the logo strip
  LearnerState learner;           // the names file and the learner's dialog
  PracticeState practice;         // the drills, the schedule and the progress
  DialogStack dialogs;            // the open dialogs and what each does
  WaveBuffer wavePtr;             // the recording the sound may still play from
};

}  // namespace parlomat
