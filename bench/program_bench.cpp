// Figures of the whole program, each beside a reference, measured on the built program in a
// private tmux server (80 x 25, TERM=xterm-256color):
//   - CPU time while idle for 10 s at the main menu, at a quiz question and in the review, against
//     asking for a key every millisecond without waiting;
//   - peak memory (VmHWM) of a scripted session, against the bare terminal front end
//     (terminal_demo) with its first screen drawn;
//   - bytes sent to the terminal for each step of the scripted session, against a full repaint
//     of the screen that step shows, with the bytes by class; and the same for dialog, whiptail,
//     vim and less driven through comparable steps (bench/install-peers installs them);
//   - time from start to the first byte on a pseudo-terminal, side by side with less;
//   - time to write 26 exam forms with answer keys of a 200-question test, against a bare loop
//     that writes the same bytes the same way (temporary file, fsync, rename);
//   - the rise of peak memory while loading a test at both of the reader's limits (10,000
//     questions, 8 MB of text), against the 64 MB that two such tests may take together.
// Usage: program_bench [--idle-seconds N] [--only start|forms|memory]
//   --only start, forms or memory: that figure alone.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bare_writes.h"
#include "pty_run.h"
#include "support/big_test.h"
#include "support/exam_writing_script.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::string Shell(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    pclose(pipe);
  }
  return output;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "program_bench: %s\n", what.c_str());
  std::exit(1);
}

// A tmux server of its own with one pane of 80 x 25 that runs `command` in `folder`; everything
// the pane's program sends goes to the file "sent" in the folder.
class Pane {
 public:
  Pane(const fs::path& folder, const std::string& command) : folder_(folder) {
    tmux_ = "env -u TMUX LC_ALL=C.UTF-8 tmux -u -f /dev/null -L volandra-bench-" +
            std::to_string(getpid()) + "-" + std::to_string(++count_) + " ";
    std::ofstream(folder / "run.sh")
        << "cd '" << folder.string() << "'\n"
        << "sleep 0.3\nsh -c 'echo $$ > pid && exec \"$0\" \"$@\"' env TERM=xterm-256color "
        << command << "\nexec sleep 600\n";
    Tmux("new-session -d -x 80 -y 25 'sh " + (folder / "run.sh").string() + "'");
    Tmux("pipe-pane -o 'cat >> " + (folder / "sent").string() + "'");
    const auto end = Clock::now() + 5s;
    while (Contents(folder / "pid").empty()) {
      if (Clock::now() > end) Fail("the pane did not start");
      std::this_thread::sleep_for(10ms);
    }
    pid_ = std::atoi(Contents(folder / "pid").c_str());
  }
  ~Pane() { Tmux("kill-server"); }

  std::string Tmux(const std::string& arguments) const {
    return Shell(tmux_ + arguments + " 2>/dev/null");
  }
  std::string Screen() const { return Tmux("capture-pane -p"); }
  // The screen with its attributes, every cell of every row.
  std::string ColouredScreen() const { return Tmux("capture-pane -p -e -N"); }
  std::string Sent() const { return Contents(folder_ / "sent"); }
  // Waits until nothing more has arrived for a while.
  void Settle() const {
    const auto end = Clock::now() + 10s;
    std::size_t size = Sent().size();
    for (auto quiet_since = Clock::now();
         Clock::now() - quiet_since < 400ms && Clock::now() < end;) {
      std::this_thread::sleep_for(50ms);
      const std::size_t now = Sent().size();
      if (now != size) {
        size = now;
        quiet_since = Clock::now();
      }
    }
  }
  void WaitFor(const std::string& text, std::chrono::milliseconds limit = 20s) const {
    const auto end = Clock::now() + limit;
    while (Screen().find(text) == std::string::npos) {
      if (Clock::now() > end) Fail("\"" + text + "\" did not show:\n" + Screen());
      std::this_thread::sleep_for(5ms);
    }
  }
  void Keys(const std::string& keys) const { Tmux("send-keys " + keys); }
  long BytesSent() const {
    std::this_thread::sleep_for(200ms);  // let the pipe catch up
    std::error_code error;
    const auto size = fs::file_size(folder_ / "sent", error);
    return error ? 0 : static_cast<long>(size);
  }
  pid_t pid() const { return pid_; }

 private:
  static inline int count_ = 0;
  fs::path folder_;
  std::string tmux_;
  pid_t pid_ = 0;
};

// CPU time so far in nanoseconds: of the program's own thread (the main one), and of all its
// threads (with the sound player's).
struct Cpu {
  long long main = 0, all = 0;
};
Cpu CpuNanoseconds(pid_t pid) {
  Cpu cpu;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    const long long ns = std::atoll(Contents(task.path() / "schedstat").c_str());
    cpu.all += ns;
    if (task.path().filename() == std::to_string(pid)) cpu.main += ns;
  }
  return cpu;
}

long PeakRssKilobytes(pid_t pid) {
  std::istringstream status(Contents("/proc/" + std::to_string(pid) + "/status"));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
  }
  return 0;
}

struct IdleCpu {
  double main_ms = 0, all_ms = 0;
};
IdleCpu IdleCpuMilliseconds(const Pane& pane, int seconds) {
  std::this_thread::sleep_for(500ms);  // the pauses of the last step are over
  const Cpu before = CpuNanoseconds(pane.pid());
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const Cpu after = CpuNanoseconds(pane.pid());
  return {static_cast<double>(after.main - before.main) / 1e6,
          static_cast<double>(after.all - before.all) / 1e6};
}

// The reference for a waiting program: asking for a key every millisecond without waiting.
double PollingCpuMilliseconds(int seconds) {
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < end) {
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    poll(&fd, 1, 0);
    std::this_thread::sleep_for(1ms);
  }
  getrusage(RUSAGE_SELF, &after);
  auto us = [](const rusage& u) {
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e6 + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
  };
  return (us(after) - us(before)) / 1000.0;
}

// The attributes a capture's SGR sequences put in force, as one SGR's parameters.
class SgrState {
 public:
  void Apply(const std::string& parameters) {
    std::vector<std::string> list;
    std::istringstream in(parameters);
    for (std::string p; std::getline(in, p, ';');) list.push_back(p);
    if (list.empty()) list.push_back("0");
    for (std::size_t k = 0; k < list.size(); ++k) {
      const int p = std::atoi(list[k].c_str());
      if (p == 0) {
        *this = SgrState();
      } else if (p < 10) {
        flags_[p] = true;
      } else if (p >= 21 && p <= 29) {
        flags_[p - 20] = false;
        if (p == 22) flags_[1] = false;
      } else if (p == 38 || p == 48) {
        const std::size_t count = k + 1 < list.size() && list[k + 1] == "2" ? 4 : 2;
        std::string colour = list[k];
        for (std::size_t n = 1; n <= count && k + n < list.size(); ++n) colour += ";" + list[k + n];
        (p == 38 ? foreground_ : background_) = colour;
        k += count;
      } else if (p == 39) {
        foreground_.clear();
      } else if (p == 49) {
        background_.clear();
      } else if ((p >= 30 && p <= 37) || (p >= 90 && p <= 97)) {
        foreground_ = list[k];
      } else if ((p >= 40 && p <= 47) || (p >= 100 && p <= 107)) {
        background_ = list[k];
      }
    }
  }
  std::string Parameters() const {
    std::string text = "0";
    for (int flag = 1; flag < 10; ++flag) {
      if (flags_[flag]) text += ";" + std::to_string(flag);
    }
    if (!foreground_.empty()) text += ";" + foreground_;
    if (!background_.empty()) text += ";" + background_;
    return text;
  }

 private:
  bool flags_[10] = {};
  std::string foreground_, background_;
};

// What a full repaint of a screen costs: every cell of the 80 x 25 screen written row by row from
// the top left (CR LF between rows), each glyph in UTF-8, and one SGR of all attributes
// ("ESC[0;...m") wherever a cell's attributes differ from the previous cell's. The screen is read
// from tmux's capture with attributes.
long FullRepaintBytes(const std::string& capture) {
  long bytes = 3;  // ESC[H
  SgrState state;
  std::string previous = "none";
  int row = 0;
  std::istringstream lines(capture);
  for (std::string line; row < 25 && std::getline(lines, line); ++row) {
    int column = 0;
    for (std::size_t i = 0; i < line.size() && column < 80;) {
      if (line.compare(i, 2, "\x1B[") == 0) {
        const std::size_t end = line.find('m', i);
        if (end == std::string::npos) break;
        state.Apply(line.substr(i + 2, end - i - 2));
        i = end + 1;
        continue;
      }
      std::size_t length = 1;
      while (i + length < line.size() && (line[i + length] & 0xC0) == 0x80) ++length;
      const std::string attributes = state.Parameters();
      if (attributes != previous) bytes += static_cast<long>(attributes.size()) + 3;
      previous = attributes;
      bytes += static_cast<long>(length);
      i += length;
      ++column;
    }
    bytes += 80 - column;  // cells past the last one tmux reports are blanks
    if (row > 0) bytes += 2;
  }
  return bytes + (25 - row) * 82L;
}

// Bytes sent, by class.
struct ByteClasses {
  long sgr = 0, glyphs = 0, blanks = 0, moves = 0, erases = 0, repeats = 0, other = 0;
  void Add(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const char c = bytes[i];
      if (c == '\x1B' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
        std::size_t end = i + 2;
        while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E)) ++end;
        const long length = static_cast<long>(std::min(end + 1, bytes.size()) - i);
        const char final = end < bytes.size() ? bytes[end] : 0;
        if (final == 'm') {
          sgr += length;
        } else if (std::string_view("HfdGABCDEF`").find(final) != std::string_view::npos) {
          moves += length;
        } else if (final == 'J' || final == 'K' || final == 'X') {
          erases += length;
        } else if (final == 'b') {
          repeats += length;
        } else {
          other += length;
        }
        i = end + 1;
      } else if (c == '\x1B') {
        other += 2;
        i += 2;
      } else if (c == '\r' || c == '\b' || c == '\n') {
        ++moves;
        ++i;
      } else if (c == ' ') {
        ++blanks;
        ++i;
      } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        ++other;
        ++i;
      } else {
        ++glyphs;
        ++i;
      }
    }
  }
};

// Steps of one program: the bytes each sent, and a full repaint of each step's screen.
struct StepBytes {
  int steps = 0;
  long sent = 0;
  long repaints = 0;
  ByteClasses classes;
  std::size_t mark = 0;  // how much of the pane's output is counted

  // Counts the step whose screen the pane shows now.
  void Count(const Pane& pane) {
    std::this_thread::sleep_for(200ms);  // let the pipe catch up
    const std::string sent_so_far = pane.Sent();
    const std::string_view step = std::string_view(sent_so_far).substr(mark);
    mark = sent_so_far.size();
    sent += static_cast<long>(step.size());
    classes.Add(step);
    repaints += FullRepaintBytes(pane.ColouredScreen());
    ++steps;
  }
  void Print(const char* name) const {
    std::printf(
        "Bytes per step (%s): %d steps, %ld bytes; full repaints %ld; ratio %.3f; by class: "
        "SGR %ld, glyphs %ld, blanks %ld, cursor moves %ld, erases %ld, repeats %ld, other %ld\n",
        name, steps, sent, repaints, static_cast<double>(sent) / static_cast<double>(repaints),
        classes.sgr, classes.glyphs, classes.blanks, classes.moves, classes.erases, classes.repeats,
        classes.other);
  }
};

// A text of some pages for the pager and the editor.
std::string PeerText() {
  std::string text;
  for (int line = 1; line <= 300; ++line) {
    text += "Line " + std::to_string(line) + ": the capital, the region and the year the state " +
            "joined the union\n";
  }
  return text;
}

// A peer driven through `keys`, one step each; `quit` ends it uncounted.
StepBytes PeerSteps(const fs::path& folder, const std::string& command,
                    const std::vector<std::string>& keys, const std::string& quit) {
  fs::create_directories(folder);
  std::ofstream(folder / "text") << PeerText();
  Pane pane(folder, command);
  StepBytes bytes;
  pane.Settle();
  bytes.Count(pane);
  for (const std::string& key : keys) {
    pane.Keys(key);
    pane.Settle();
    bytes.Count(pane);
  }
  pane.Keys(quit);
  return bytes;
}

// Milliseconds from the start of `argv` on a new pseudo-terminal of 80 x 25 to its first byte.
double FirstByteMilliseconds(const std::vector<std::string>& argv, const fs::path& folder) {
  const PtyRun run = StartOnPty(argv, folder.string());
  if (run.pid < 0) Fail("no pseudo-terminal");
  pollfd fd{run.master, POLLIN, 0};
  char byte;
  while (poll(&fd, 1, 5000) > 0 && read(run.master, &byte, 1) != 1) {
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - run.start).count();
  EndPtyRun(run);
  return ms;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A quiz in dialog boxes, as a script would run it with dialog or whiptail (`tool`): a menu, an
// answer typed in, a message, the menu again, then a text to page through.
std::string DialogScript(const std::string& tool) {
  std::string menu = tool + " --menu 'Enter your choice' 22 70 15";
  for (int item = 1; item <= 15; ++item) {
    menu += " " + std::to_string(item) + " 'Choice number " + std::to_string(item) + "'";
  }
  return "sh -c \"" + menu + "; " + tool + " --inputbox 'Type in your Answer:' 10 60; " + tool +
         " --msgbox 'Wonderful' 8 40; " + menu + "; " + tool + " --textbox text 22 76" +
         (tool == "whiptail" ? " --scrolltext" : "") + "\"";
}

struct Step {
  const char* wait_for;
  const char* keys;
};

// Milliseconds from the first exam file's start to the last one's rename.
double ExamFormsMilliseconds(const fs::path& folder, std::map<std::string, std::string>& forms) {
  fs::create_directories(folder / "exams");
  std::ofstream(folder / "AL.TST", std::ios::binary) << volandra::BigTest();
  Pane pane(folder, std::string(VOLANDRA_BINARY) + " --sound=none --seed 1 --drive C=exams");
  for (const volandra::ScriptStep& step : volandra::ExamWritingScript(26)) {
    pane.WaitFor(step.wait_for);
    pane.Keys(step.keys);
  }
  // The folder's events come as they happen; polling it would contend with the program for the
  // folder's lock and slow the very writes measured.
  const fs::path exams = folder / "exams";
  const int events = inotify_init1(IN_CLOEXEC);
  if (events < 0 || inotify_add_watch(events, exams.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
    Fail("cannot watch " + exams.string());
  }
  pane.WaitFor("Enter drive on which you wish the test printed");
  pane.Keys("C");
  std::optional<Clock::time_point> start;
  std::optional<Clock::time_point> end;
  alignas(inotify_event) char buffer[4096];
  while (!end) {
    pollfd ready{events, POLLIN, 0};
    if (poll(&ready, 1, 20000) <= 0) Fail("the exam files were not written");
    const ssize_t count = read(events, buffer, sizeof buffer);
    const auto now = Clock::now();
    for (ssize_t at = 0; at < count;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (!start && (event->mask & IN_CREATE) != 0) start = now;
      if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0 &&
          std::string(event->name) == "AL_Z.EXM") {
        end = now;
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  close(events);
  const double ms = std::chrono::duration<double, std::milli>(*end - *start).count();
  pane.WaitFor("Your exam(s) has been printed.");
  for (const auto& entry : fs::directory_iterator(exams)) {
    forms[entry.path().filename().string()] = Contents(entry.path());
  }
  if (forms.size() != 26) Fail("not 26 exam files");
  return ms;
}

// Start to the first byte, side by side with less, alternating runs.
void PrintStartFigure(const fs::path& root) {
  fs::create_directories(root / "start");
  std::ofstream(root / "start/text") << PeerText();
  std::vector<double> program_start, less_start;
  for (int run = 0; run < 21; ++run) {
    program_start.push_back(
        FirstByteMilliseconds({VOLANDRA_BINARY, "--sound=none"}, root / "start"));
    less_start.push_back(FirstByteMilliseconds({"less", "text"}, root / "start"));
  }
  std::printf("Start to first byte (median of 21): %.2f ms; less: %.2f ms; ratio %.2f\n",
              Median(program_start), Median(less_start),
              Median(program_start) / Median(less_start));
}

// Both are timed five times, turn about, as each is mostly waiting for the disk, whose pace moves
// with the other work on the machine.
void PrintFormsFigure(const fs::path& root) {
  constexpr int kRuns = 5;
  std::map<std::string, std::string> forms;
  std::vector<double> forms_ms, bare_ms;
  for (int run = 0; run < kRuns; ++run) {
    const std::string suffix = std::to_string(run);
    forms.clear();
    forms_ms.push_back(ExamFormsMilliseconds(root / ("exams" + suffix), forms));
    bare_ms.push_back(BareWritesMilliseconds(root / ("bare" + suffix), forms));
    if (bare_ms.back() < 0) Fail("the bare loop cannot write its files");
  }
  long form_bytes = 0;
  for (const auto& [name, content] : forms) form_bytes += static_cast<long>(content.size());
  std::printf(
      "26 exam forms (%ld bytes, median of %d): %.1f ms; bare writes: %.1f ms; ratio %.2f\n",
      form_bytes, kRuns, Median(forms_ms), Median(bare_ms), Median(forms_ms) / Median(bare_ms));
}

// The test at both limits: 10,000 questions of five question lines and 26 choices of 30
// characters, just under 8 MB of text.
std::string LargestTest() {
  std::string question = "\\Q1\r\n\\Q2\r\n\\Q3\r\n\\Q4\r\n\\Q5\\\r\n";
  for (int c = 0; c < 26; ++c) question += std::string(30, 'c') + "\r\n";
  std::string text = "Largest,10000,26\r\n";
  for (int q = 0; q < 10000; ++q) text += question;
  return text;
}

// Peak memory (VmHWM) at the path prompt and once the largest test is loaded.
void PrintMemoryFigure(const fs::path& root) {
  const fs::path folder = root / "largest";
  fs::create_directories(folder);
  std::ofstream(folder / "AL.TST", std::ios::binary) << LargestTest();
  Pane pane(folder, std::string(VOLANDRA_BINARY) + " --sound=none --seed 1");
  for (const Step& step : std::vector<Step>{{"Press the <ENTER> Key", "Enter"},
                                            {"Enter your choice", "T"},
                                            {"Select one (0-5)", "1"},
                                            {"Select the STATE by number", "1 Enter"}}) {
    pane.WaitFor(step.wait_for);
    pane.Keys(step.keys);
  }
  pane.WaitFor("Enter the Drive (& Path) [A:]");
  const long before_kb = PeakRssKilobytes(pane.pid());
  pane.Keys("B Enter");
  pane.WaitFor("Be sure B:AL.TST is correct?");
  pane.Keys("Enter");
  pane.WaitFor("Type your Answer by letter", 60s);
  const long after_kb = PeakRssKilobytes(pane.pid());
  std::printf(
      "Peak RSS loading the largest test: %ld kB before, %ld kB after: %ld kB more; 64 MB: %d kB; "
      "ratio %.2f\n",
      before_kb, after_kb, after_kb - before_kb, 64 * 1024,
      static_cast<double>(after_kb - before_kb) / (64 * 1024));
}

void PrintAllFigures(const fs::path& root, int idle_seconds) {
  if (std::system(VOLANDRA_SOURCE_DIR "/bench/install-peers") != 0) Fail("the peers are missing");

  // The bare front end: its first screen's memory.
  fs::create_directories(root / "demo");
  long demo_rss = 0;
  {
    Pane demo(root / "demo", std::string(VOLANDRA_TERMINAL_DEMO) + " --log log");
    demo.WaitFor("Press q to end.");
    demo_rss = PeakRssKilobytes(demo.pid());
    demo.Keys("q");
  }

  // The scripted session: a quiz, the review, the directions, the search and a test on screen.
  fs::create_directories(root / "session");
  Pane pane(root / "session", std::string(VOLANDRA_BINARY) + " --sound=none --seed 1");
  std::map<std::string, IdleCpu> idle;
  const std::vector<Step> steps = {
      {"Press the <ENTER> Key", "idle:title"},
      {"Press the <ENTER> Key", "Enter"},
      {"Enter your choice", "idle:menu"},
      {"Enter your choice", "2"},
      {"Guess The Capital", "Enter"},
      {"Type in your Answer:", "idle:quiz"},
      {"Type in your Answer:", "-l Annapolis"},
      {"Type in your Answer:    Annapolis", "Enter"},
      {"Wonderful", ""},
      {"Press the <ENTER> Key", "Enter"},
      {"Question  2", "-l x"},
      {":    x", "Enter"},
      {"Review Question (Y/N)", "y"},
      {"STATE #", "Enter"},
      {"Question  3", "-l /"},
      {":    /", "Enter"},
      {"Enter your choice", "8"},
      {"Review of all Data", "Enter"},
      {"STATE # 1", "idle:review"},
      {"STATE # 1", "NPage"},
      {"STATE # 2", "NPage"},
      {"STATE # 3", "NPage"},
      {"STATE # 4", "End"},
      {"STATE # 50", "Escape"},
      {"End of State Data Review", "Enter"},
      {"Enter your choice", "D"},
      {"(1 - 50)", "Enter"},
      {"Enter your choice", "T"},
      {"Select one (0-5)", "1"},
      {"Select the STATE by number", "2 Enter"},
      {"Enter the Drive (& Path) [A:]", "Enter"},
      {"Be sure A:AK.TST is correct?", "Enter"},
      {"QUESTION:  1", "A Enter"},
      {"The Correct answer is", ""},
      {"QUESTION:  2", "/ Enter"},
      {"Select one (0-5)", "0"},
      {"Enter your choice", "0"},
  };
  StepBytes session_bytes;
  for (const Step& step : steps) {
    pane.WaitFor(step.wait_for);
    const std::string keys = step.keys;
    if (keys.starts_with("idle:")) {
      idle[keys.substr(5)] = IdleCpuMilliseconds(pane, idle_seconds);
    } else if (!keys.empty()) {
      session_bytes.Count(pane);
      pane.Keys(keys);
    }
  }
  pane.WaitFor("Are you sure you want to stop?");
  session_bytes.Count(pane);
  const long session_rss = PeakRssKilobytes(pane.pid());
  pane.Keys("Enter");
  pane.WaitFor("END OF THE STATE REVIEW/QUIZ");

  // The peers, through comparable steps: a quiz in dialog boxes; pages on, to the end and back
  // and a search in a pager and an editor.
  fs::create_directories(root / "peers");
  const std::vector<std::string> dialog_keys = {"Down",  "Down",  "Enter", "-l Annapolis",
                                                "Enter", "Enter", "Down",  "Enter",
                                                "NPage", "NPage", "NPage"};
  const std::vector<std::string> page_keys = {
      "Space", "Space", "Space", "G", "g", "'/Line 150' Enter", "j", "j", "k"};
  const std::vector<std::string> editor_keys = {
      "C-f", "C-f", "C-f", "G", "g g", "'/Line 150' Enter", "j", "j", "k"};
  std::vector<std::pair<std::string, StepBytes>> peers;
  for (const char* tool : {"dialog", "whiptail"}) {
    peers.emplace_back(tool,
                       PeerSteps(root / "peers" / tool, DialogScript(tool), dialog_keys, "Enter"));
  }
  peers.emplace_back("vim", PeerSteps(root / "peers" / "vim", "vim -u DEFAULTS -i NONE text",
                                      editor_keys, "':q!' Enter"));
  peers.emplace_back("less", PeerSteps(root / "peers" / "less", "less text", page_keys, "q"));

  const double polling_ms = PollingCpuMilliseconds(idle_seconds);

  for (const auto& [place, cpu] : idle) {
    std::printf(
        "CPU idle %d s (%s): %.3f ms, program thread %.3f ms; polling every 1 ms: %.1f ms; "
        "ratio %.5f\n",
        idle_seconds, place.c_str(), cpu.all_ms, cpu.main_ms, polling_ms, cpu.all_ms / polling_ms);
  }
  std::printf("Peak RSS of the session: %ld kB; terminal_demo: %ld kB; ratio %.2f\n", session_rss,
              demo_rss, static_cast<double>(session_rss) / static_cast<double>(demo_rss));
  session_bytes.Print("volandra");
  for (const auto& [name, bytes] : peers) bytes.Print(name.c_str());
  PrintStartFigure(root);
  PrintFormsFigure(root);
  PrintMemoryFigure(root);
}

}  // namespace

int main(int argc, char** argv) {
  int idle_seconds = 10;
  std::string only;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--idle-seconds") idle_seconds = std::atoi(argv[i + 1]);
    if (flag == "--only") only = argv[i + 1];
  }
  char pattern[] = "/tmp/volandra-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) Fail("no temporary folder");
  const fs::path root = pattern;

  if (only == "start") {
    PrintStartFigure(root);
  } else if (only == "forms") {
    PrintFormsFigure(root);
  } else if (only == "memory") {
    PrintMemoryFigure(root);
  } else if (!only.empty()) {
    Fail("--only takes start, forms or memory");
  } else {
    PrintAllFigures(root, idle_seconds);
  }
  fs::remove_all(root);
  return 0;
}
