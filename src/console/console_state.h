#pragma once
// The shell's shared state: options, key-read state and the main menu's state.

#include <string>

#include "machine/music.h"

namespace volandra {

struct ShellState {
  // Options.
  bool MusicOn = true;
  bool ColourOn = true;
  // Key reads.
  std::string LastKey;
  bool LeaveRequested = false;
  bool FailureFlag = false;
  int EntryRow = 1;
  int EntryColumn = 1;
  // Main menu.
  int MenuChoice = 0;
  int StateLimit = 0;
  bool MenuRedrawRequested = false;
  // Function-key reservation: F10 always; F1 to F4 once the music and colour section has opened.
  bool SectionEverOpened = false;
  bool SectionOpen = false;
  bool F10Pending = false;
  // The music player's state, kept from one string to the next.
  MusicPlayerState Player;
};

}  // namespace volandra
