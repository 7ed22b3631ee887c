#include "app/music_colour_section.h"

#include "console/prompts.h"

namespace volandra {

std::string MusicColourSection(Console& console) {
  ClearScreen(console);
  console.option_keys_live = true;
  for (const char* line :
       {"  This section will allow you to turn Music and Color on/off.", "", "    F1 = Music on",
        "    F2 = Music off", "    F3 = Color on", "    F4 = Color off"}) {
    PrintText(console, line);
    EndLine(console);
  }
  // No F10 action here: F10 pressed in the section waits for the menu's next read.
  const ChoiceKey read = ReadChoiceKey(console);
  ClearScreen(console);
  return read.key;
}

}  // namespace volandra
