#include "app/music_colour_section.h"

#include "console/console.h"
#include "console/prompts.h"

namespace volandra {

std::string MusicColourSection(Program& program) {
  ShellState& shell = program.shell;
  ClearScreen(program);
  shell.SectionEverOpened = true;
  shell.SectionOpen = true;
  shell.MenuRedrawRequested = true;
  for (const char* line :
       {"  This section will allow you to turn Music and Color on/off.", "", "    F1 = Music on",
        "    F2 = Music off", "    F3 = Color on", "    F4 = Color off"}) {
    PrintText(program, line);
    EndLine(program);
  }
  ReadChoiceKey(program);
  shell.SectionOpen = false;
  ClearScreen(program);
  return shell.LastKey;
}

}  // namespace volandra
