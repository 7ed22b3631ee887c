#include "browse/summary_review.h"

#include <string>

#include "console/console.h"
#include "console/key_input.h"
#include "console/prompts.h"
#include "console/sound_operations.h"
#include "states/state_map.h"
#include "states/state_summary.h"

namespace volandra {
namespace {

void WriteKeyHelp(Console& console) {
  PrintAt(console, 1, 1, "PRESS Up/Down Arrow or PgUp/PgDn to Advance or Reverse one paragraph.");
  PrintAt(console, 2, 1, "PRESS Home or End to go to the First or Last of the State Data.");
  PrintAt(console, 3, 1, std::string(78, '\xDF'));
}

// The next state for a key code (extended keys by scan code, letters upper-cased, so Down and P
// agree); 0 when the key does not move.
int NextState(int code, int state, int limit) {
  switch (code) {
    case 80:  // Down, P
    case 81:  // PgDn, Q
    case 10:  // Ctrl+Enter
      return state + 1;
    case 72:  // Up, H
    case 73:  // PgUp, I
      return state > 1 ? state - 1 : 1;
    case 71:   // Home, G
    case 133:  // F11
      return 1;
    case 79:   // End, O
    case 134:  // F12
      return limit;
    default:
      return 0;
  }
}

// The map of the state until a key; Q (a letter, not PgDn) starts the map quiz where there is one.
void ShowMapOrQuiz(Console& console, const StateData& data, int state,
                   const std::function<void()>& map_quiz) {
  DrawStateMap(console, data, state);
  if (map_quiz) PrintAt(console, 2, 56, "Q = Name the state");
  const std::string key = WaitKey(console);
  if (map_quiz && (key == "q" || key == "Q")) {
    ClearScreen(console);
    MoveCursor(console, 1, 15);
    map_quiz();
  }
}

}  // namespace

void ReviewAllSummaries(Console& console, const StateData& data, int state_limit,
                        const std::function<void()>& map_quiz) {
  PrintAt(console, 1, 15, "Review of all Data:");
  PrintAt(console, 3, 11, "This section will Review all the States and related information");
  PrintAt(console, 4, 1, "in order of the date admitted to the Union.");
  int state = 1;
  WaitForEnter(console);
  ClearScreen(console);
  WriteKeyHelp(console);
  const int limit = state_limit;
  while (state <= limit) {
    ShowStateSummary(console, data, state);
    console.machine.shown_states.ShowOne(state);
    for (;;) {
      // The review's keys move the pages; they are not echoed.
      const ChoiceKey read = ReadChoiceKey(console, ChoiceEcho::kHidden);
      const std::string& key = read.key;
      const int code = key.empty() ? 0 : static_cast<unsigned char>(key.back());
      if (key == "M") {  // an addition: the map, then this summary again
        ShowMapOrQuiz(console, data, state, map_quiz);
        ApplyTextColours(console);
        ClearScreen(console);
        WriteKeyHelp(console);
        break;
      }
      if (const int next = NextState(code, state, limit); next != 0) {
        state = next;
        break;
      }
      if (read.leave) {
        state = limit + 1;
        break;
      }
      Beep(console);
    }
  }
  console.machine.shown_states.Clear();
  ClearScreen(console);
  PrintAt(console, 8, 13, "End of State Data Review.");
  WaitForEnter(console);
}

}  // namespace volandra
