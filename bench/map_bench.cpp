// Figures of the review's map: the time to draw it into the screen model (laying the outlines on
// the dot grid, colouring and labelling), and the bytes the cell painter sends to show it over the
// summary it replaces, as xterm-256color in a UTF-8 locale and, for reference, the summary alone;
// then the largest map in each colour depth, split into colour changes, glyphs and the rest.
// Usage: map_bench [--runs N]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "states/state_map.h"
#include "states/state_summary.h"
#include "support/painter_glyphs.h"
#include "support/scripted_machine.h"
#include "support/terminfo_entry.h"
#include "terminal/cell_painter.h"
#include "terminal/terminal_style.h"

namespace volandra {
namespace {

using Clock = std::chrono::steady_clock;

// The painted bytes by kind: SGR sequences, the cells' glyphs, and moves, erases and repeats.
struct Breakdown {
  std::size_t sgr = 0;
  std::size_t glyphs = 0;
  std::size_t other = 0;
};

Breakdown Split(const std::string& bytes) {
  Breakdown parts;
  for (std::size_t at = 0; at < bytes.size();) {
    if (bytes[at] == '\x1B' && at + 1 < bytes.size() && bytes[at + 1] == '[') {
      std::size_t end = at + 2;
      while (end < bytes.size() && (static_cast<unsigned char>(bytes[end]) < 0x40 ||
                                    static_cast<unsigned char>(bytes[end]) > 0x7E)) {
        ++end;
      }
      (end < bytes.size() && bytes[end] == 'm' ? parts.sgr : parts.other) += end + 1 - at;
      at = end + 1;
    } else if (bytes[at] == '\x1B' || bytes[at] == '\r' || bytes[at] == '\b' || bytes[at] == '\n') {
      ++parts.other;
      ++at;
    } else {
      ++parts.glyphs;
      ++at;
    }
  }
  return parts;
}

// The largest of the 50 maps painted over their summaries as `term`, and where its bytes go.
void Largest(Console& console, const StateData& data, const char* term) {
  const TerminfoEntry entry = ReadTerminfo(term);
  if (!entry.found) {
    std::printf("  %-15s no terminfo entry\n", term);
    return;
  }
  const ColourDepth depth = ChooseColourDepth(entry.colours, term);
  std::string largest;
  int largest_state = 0;
  for (int state = 1; state <= 50; ++state) {
    CellPainter painter(entry.capabilities, depth, Utf8Glyphs(), kScreenColumns, kScreenRows,
                        BrailleGlyphs());
    ApplyTextColours(console);
    ClearScreen(console);
    ShowStateSummary(console, data, state);
    painter.Paint(console.screen);
    DrawStateMap(console, data, state);
    std::string bytes = painter.Paint(console.screen);
    if (bytes.size() > largest.size()) {
      largest = std::move(bytes);
      largest_state = state;
    }
  }
  const Breakdown parts = Split(largest);
  std::printf("  %-15s %5zu (%s): colour changes %zu, glyphs %zu, moves, erases and repeats %zu\n",
              term, largest.size(),
              data.state_table[static_cast<std::size_t>(largest_state)].name.c_str(), parts.sgr,
              parts.glyphs, parts.other);
}

int Run(int runs) {
  ScriptedMachine machine;
  Console console(machine.machine);
  StateData data;
  LoadStateData(data);

  std::vector<double> micros;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    DrawStateMap(console, data, 1 + i % 50);
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  std::printf("drawing the map into the screen model: median %.0f us, slowest %.0f us (%d runs)\n",
              micros[micros.size() / 2], micros.back(), runs);

  const TerminfoEntry entry = ReadTerminfo("xterm-256color");
  if (!entry.found) {
    std::printf("no terminfo entry for xterm-256color: no byte counts\n");
    return 0;
  }
  // The colour depth the terminal chooses for this type (256 colours), as a student sees it.
  const ColourDepth depth = ChooseColourDepth(entry.colours, "xterm-256color");
  // Without rep as well, as a terminal may repeat only plain characters.
  TerminalCapabilities without_rep = entry.capabilities;
  without_rep.rep.clear();
  std::size_t largest = 0, largest_without_rep = 0, summary_bytes = 0;
  double slowest_paint = 0;
  for (int state = 1; state <= 50; ++state) {
    CellPainter painter(entry.capabilities, depth, Utf8Glyphs(), kScreenColumns, kScreenRows,
                        BrailleGlyphs());
    CellPainter plain(without_rep, depth, Utf8Glyphs(), kScreenColumns, kScreenRows,
                      BrailleGlyphs());
    ApplyTextColours(console);
    ClearScreen(console);
    ShowStateSummary(console, data, state);
    summary_bytes = std::max(summary_bytes, painter.Paint(console.screen).size());
    plain.Paint(console.screen);
    const auto start = Clock::now();
    DrawStateMap(console, data, state);
    largest = std::max(largest, painter.Paint(console.screen).size());
    slowest_paint = std::max(
        slowest_paint, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    largest_without_rep = std::max(largest_without_rep, plain.Paint(console.screen).size());
  }
  std::printf("drawing and painting the map over a summary: slowest %.0f us (of the 50 states)\n",
              slowest_paint);
  std::printf("bytes sent for the map over a summary: at most %zu, without rep %zu\n", largest,
              largest_without_rep);
  std::printf("reference, a summary on a cleared terminal: at most %zu\n", summary_bytes);
  std::printf("the largest map over its summary, by terminal type:\n");
  for (const char* term : {"xterm", "xterm-16color", "xterm-256color", "xterm-direct"}) {
    Largest(console, data, term);
  }
  return 0;
}

}  // namespace
}  // namespace volandra

int main(int argc, char** argv) {
  int runs = 200;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
  }
  return volandra::Run(runs);
}
