#pragma once
// A trace for maintainers (VOLANDRA_TRACE=FILE): a terminal that passes everything to another one
// and writes down each key read and, for each screen presented, the rows that changed and the
// screen's text as a reader hears it, with the time of day. Each record is written whole and
// flushed, so a trace cut short by a crash or a signal ends after the last complete record.
//
//   12:00:01.250 key 'T'              an ordinary key; 13 for a control or non-ASCII code;
//   12:00:01.250 key 0 59             an extended key (0, scan code)
//   12:00:01.300 screen 20,63 key wait   the cursor and what the program waits for (key wait,
//    4 |  °   QUIZ MENU:     °|           line entry or pause); each changed row as UTF-8, its
//   read: QUIZ MENU:                      blanks trimmed; each line of the screen's text

#include <ostream>
#include <string>

#include "machine/clock.h"
#include "machine/screen.h"
#include "machine/terminal.h"

namespace volandra {

class TracingTerminal : public Terminal {
 public:
  // `trace` and `clock` must outlive this terminal.
  TracingTerminal(Terminal& terminal, std::ostream& trace, Clock& clock)
      : terminal_(terminal), trace_(trace), clock_(clock) {}

  void Present(const Screen& screen, Presenting presenting) override;
  std::string ReadKey(int timeout_ms) override;
  bool Monochrome() const override { return terminal_.Monochrome(); }

 private:
  void Write(const std::string& record);

  Terminal& terminal_;
  std::ostream& trace_;
  Clock& clock_;
  bool presented_ = false;
  Screen last_;
};

}  // namespace volandra
