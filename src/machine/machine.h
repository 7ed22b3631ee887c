#pragma once
// The emulated PC the program runs on: built from real parts by main, scripted by the test harness.

#include <cstdint>
#include <optional>

#include "machine/clock.h"
#include "machine/drives.h"
#include "machine/printer.h"
#include "machine/record.h"
#include "machine/sound.h"
#include "machine/terminal.h"

namespace volandra {

struct Machine {
  Terminal& terminal;
  Clock& clock;
  SoundQueue& sound;
  Drives& drives;
  Printer& printer;
  // --seed: replaces the time-of-day seed so that a run can be repeated.
  std::optional<std::uint64_t> fixed_seed;
  // --record: where judged quiz answers go; none without it.
  Record* record = nullptr;
  // --practice: the quizzes ask first the states the record says are due.
  bool practice = false;
};

}  // namespace volandra
