// Figures of the whole program, each beside a reference, measured on the built program in a
// private tmux server (80 x 25, TERM=xterm-256color):
//   - CPU time while idle for 10 s at the main menu, at a quiz question and in the review, against
//     asking for a key every millisecond without waiting;
//   - peak memory (VmHWM) of a scripted session, against the bare terminal front end
//     (terminal_demo) with its first screen drawn;
//   - bytes sent to the terminal for the scripted session, against a full repaint (a change of
//     every cell, measured on terminal_demo) for each screen of the script;
//   - time to write 26 exam forms with answer keys of a 200-question test, against a bare loop
//     that writes the same bytes the same way (temporary file, fsync, rename);
//   - the rise of peak memory while loading a test at both of the loader's limits (10,000
//     questions, 8 MB of text), against the 64 MB that two such tests may take together.
// Usage: program_bench [--idle-seconds N]

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

struct Step {
  const char* wait_for;
  const char* keys;
};

std::string BigTest() {
  std::string text = "Big test,200,4\r\n";
  for (int q = 1; q <= 200; ++q) {
    text += "\\Question " + std::to_string(q) + " of the big test, on a line of some length?\\\r\n";
    for (int c = 1; c <= 4; ++c) {
      text += "Choice " + std::to_string(c) + " of question " + std::to_string(q) + "\r\n";
    }
  }
  return text;
}

// Milliseconds from the first exam file's start to the last one's rename.
double ExamFormsMilliseconds(const fs::path& folder, std::map<std::string, std::string>& forms) {
  fs::create_directories(folder / "exams");
  std::ofstream(folder / "AL.TST", std::ios::binary) << BigTest();
  Pane pane(folder, std::string(VOLANDRA_BINARY) + " --sound=none --seed 1 --drive C=exams");
  for (const Step& step : std::initializer_list<Step>{
           {"Press the <ENTER> Key", "Enter"},
           {"Enter your choice", "T"},
           {"Select one (0-5)", "3"},
           {"Select the STATE by number", "1 Enter"},
           {"Enter the Drive (& Path) [A:]", "B Enter"},
           {"Be sure B:AL.TST is correct?", "Enter"},
           {"Correct (Y/N)?", "Y"},
           {"How many versions do you wish", "26 Enter"},
           {"Do you really want more then 10?", "Y"},
           {"Do you wish the answer key", "Y"},
           {"Enter drive on which you wish the test printed", "C"},
       }) {
    pane.WaitFor(step.wait_for);
    pane.Keys(step.keys);
  }
  const fs::path exams = folder / "exams";
  auto any_file = [&] { return !fs::is_empty(exams); };
  const auto limit = Clock::now() + 20s;
  while (!any_file() && Clock::now() < limit) {
  }
  const auto start = Clock::now();
  while (!fs::exists(exams / "AL_Z.EXM") && Clock::now() < limit) {
  }
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  pane.WaitFor("Your exam(s) has been printed.");
  for (const auto& entry : fs::directory_iterator(exams)) {
    forms[entry.path().filename().string()] = Contents(entry.path());
  }
  if (forms.size() != 26) Fail("not 26 exam files");
  return ms;
}

// The same files written by a bare loop the same safe way.
double BareWritesMilliseconds(const fs::path& folder,
                              const std::map<std::string, std::string>& forms) {
  fs::create_directories(folder);
  const auto start = Clock::now();
  for (const auto& [name, content] : forms) {
    const fs::path temporary = folder / ("." + name + ".new");
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 ||
        write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()) ||
        fsync(fd) != 0 || close(fd) != 0) {
      Fail("cannot write " + temporary.string());
    }
    fs::rename(temporary, folder / name);
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    fsync(dir);
    close(dir);
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// The test at both limits: 10,000 questions of five question lines and 26 choices of 30
// characters, just under 8 MB of text.
std::string LargestTest() {
  std::string question = "\\Q1\r\n\\Q2\r\n\\Q3\r\n\\Q4\r\n\\Q5\\\r\n";
  for (int c = 0; c < 26; ++c) question += std::string(30, 'c') + "\r\n";
  std::string text = "Largest,10000,26\r\n";
  for (int q = 0; q < 10000; ++q) text += question;
  return text;
}

// Peak memory (VmHWM, kB) at the path prompt and once the largest test is loaded.
std::pair<long, long> LargestTestMemory(const fs::path& folder) {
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
  const long before = PeakRssKilobytes(pane.pid());
  pane.Keys("B Enter");
  pane.WaitFor("Be sure B:AL.TST is correct?");
  pane.Keys("Enter");
  pane.WaitFor("Type your Answer by letter", 60s);
  return {before, PeakRssKilobytes(pane.pid())};
}

int main(int argc, char** argv) {
  int idle_seconds = 10;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--idle-seconds") idle_seconds = std::atoi(argv[i + 1]);
  }
  char pattern[] = "/tmp/volandra-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) Fail("no temporary folder");
  const fs::path root = pattern;

  // The bare front end: its first screen's memory, and what a change of every cell sends.
  fs::create_directories(root / "demo");
  long demo_rss = 0, every_cell = 0;
  {
    Pane demo(root / "demo", std::string(VOLANDRA_TERMINAL_DEMO) + " --log log");
    demo.WaitFor("Press q to end.");
    demo_rss = PeakRssKilobytes(demo.pid());
    const long first = demo.BytesSent();
    demo.Keys("f");
    const auto end = Clock::now() + 5s;
    while (Contents(root / "demo/log").find("drawn 2") == std::string::npos) {
      if (Clock::now() > end) Fail("the demo did not draw");
      std::this_thread::sleep_for(5ms);
    }
    every_cell = demo.BytesSent() - first;
    demo.Keys("q");
  }

  // The scripted session: a quiz, the review, the directions, the search and a test on screen.
  fs::create_directories(root / "session");
  Pane pane(root / "session", std::string(VOLANDRA_BINARY) + " --sound=none --seed 1");
  std::map<std::string, IdleCpu> idle;
  const std::vector<Step> steps = {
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
  int screens = 0;
  for (const Step& step : steps) {
    pane.WaitFor(step.wait_for);
    const std::string keys = step.keys;
    if (keys.starts_with("idle:")) {
      idle[keys.substr(5)] = IdleCpuMilliseconds(pane, idle_seconds);
    } else if (!keys.empty()) {
      pane.Keys(keys);
      ++screens;
    }
  }
  pane.WaitFor("Are you sure you want to stop?");
  const long session_rss = PeakRssKilobytes(pane.pid());
  pane.Keys("Enter");
  pane.WaitFor("END OF THE STATE REVIEW/QUIZ");
  const long session_bytes = pane.BytesSent();

  std::map<std::string, std::string> forms;
  const double forms_ms = ExamFormsMilliseconds(root / "exams", forms);
  const double bare_ms = BareWritesMilliseconds(root / "bare", forms);
  const double polling_ms = PollingCpuMilliseconds(idle_seconds);
  const auto [before_load_kb, after_load_kb] = LargestTestMemory(root / "largest");

  for (const auto& [place, cpu] : idle) {
    std::printf(
        "CPU idle %d s (%s): %.3f ms, program thread %.3f ms; polling every 1 ms: %.1f ms; "
        "ratio %.5f\n",
        idle_seconds, place.c_str(), cpu.all_ms, cpu.main_ms, polling_ms, cpu.all_ms / polling_ms);
  }
  std::printf("Peak RSS of the session: %ld kB; terminal_demo: %ld kB; ratio %.2f\n", session_rss,
              demo_rss, static_cast<double>(session_rss) / static_cast<double>(demo_rss));
  std::printf("Bytes sent for the session: %ld; %d screens x %ld (every cell): %ld; ratio %.3f\n",
              session_bytes, screens, every_cell, screens * every_cell,
              static_cast<double>(session_bytes) / static_cast<double>(screens * every_cell));
  long form_bytes = 0;
  for (const auto& [name, content] : forms) form_bytes += static_cast<long>(content.size());
  std::printf("26 exam forms (%ld bytes): %.1f ms; bare writes: %.1f ms; ratio %.2f\n", form_bytes,
              forms_ms, bare_ms, forms_ms / bare_ms);
  std::printf(
      "Peak RSS loading the largest test: %ld kB before, %ld kB after: %ld kB more; 64 MB: %d kB; "
      "ratio %.2f\n",
      before_load_kb, after_load_kb, after_load_kb - before_load_kb, 64 * 1024,
      static_cast<double>(after_load_kb - before_load_kb) / (64 * 1024));
  fs::remove_all(root);
  return 0;
}
