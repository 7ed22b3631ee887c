// Test files that try to hurt: control bytes that would drive the terminal, and files broken in
// every way, loaded one after the other in one run.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/file_contents.h"
#include "support/program_session.h"

namespace volandra {
namespace {

namespace fs = std::filesystem;

// A literal with its zero bytes.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

void Put(const fs::path& path, const std::string& content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

// From the title screen to the test's state list.
void ToStateList(ProgramSession& session) {
  ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter")) << session.Screen();
  ASSERT_TRUE(session.At("Enter your choice", "T")) << session.Screen();
  ASSERT_TRUE(session.At("Select one (0-5)", "1")) << session.Screen();
}

// Chooses Alabama's test from `path` at the state list.
void ChooseTest(ProgramSession& session, const std::string& path) {
  ASSERT_TRUE(session.At("Select the STATE by number", "1 Enter")) << session.Screen();
  ASSERT_TRUE(session.At("Enter the Drive (& Path) [A:]", "-l '" + path + "'")) << session.Screen();
  ASSERT_TRUE(session.At(path, "Enter")) << session.Screen();
  ASSERT_TRUE(session.At("Be sure " + path + "AL.TST is correct?", "Enter")) << session.Screen();
}

// Answers the one question of the test, then leaves the program.
void AnswerAndLeave(ProgramSession& session) {
  ASSERT_TRUE(session.At("Type your Answer by letter (A-D)", "A Enter")) << session.Screen();
  ASSERT_TRUE(session.At("The Correct answer is:")) << session.Screen();
  // After the right-answer tune and a pause of three seconds.
  ASSERT_TRUE(session.At("Press the <ENTER> Key", "Enter", std::chrono::seconds(10)))
      << session.Screen();
  ASSERT_TRUE(session.At("Select one (0-5)", "0")) << session.Screen();
  ASSERT_TRUE(session.At("Enter your choice", "0")) << session.Screen();
  ASSERT_TRUE(session.At("Are you sure you want to stop?", "Enter")) << session.Screen();
  EXPECT_EQ(session.ExitStatus(), 0);
}

// The state of the terminal that a program could change by sending sequences: the window title,
// its modes and the colours in force.
std::string TerminalState(ProgramSession& session, const std::string& pane) {
  return session.tmux().Tmux(
      "display -p -t " + pane +
      " '#{pane_title}|#{alternate_on}|#{cursor_flag}|#{insert_flag}|#{keypad_flag}|"
      "#{keypad_cursor_flag}|#{mouse_any_flag}|#{origin_flag}|#{wrap_flag}|#{scroll_region_upper}|"
      "#{scroll_region_lower}|#{pane_in_mode}'");
}

TEST(HostileFilesTest, ControlBytesShowAsGlyphsAndChangeNothingInTheTerminal) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ProgramSession session;
  // Sets the title, leaves the alternate screen, hides the cursor, blinks, resets the terminal,
  // sets colours, switches character sets, asks the terminal to answer, and is not UTF-8.
  Put(session.folder() / "AL.TST",
      "\x1b]0;PWNED\x07T\x1b[31m,1,4\r\n"
      "\\Q \x1b[?1049l\x1b[?25l\x1b[5m\x1b"
      "c?\\\r\n"
      "\x1b[41mred\x1b[0m\r\n"
      "\x9b"
      "31m\x0e\x0f\x1b(0lqk\x07\r\n"
      "\x1bP+q544e\x1b\\ \x1b[6n\r\n"
      "\xff\xc3 \x1b[?1000h\x1b[2r\r\n");
  session.Start();
  ToStateList(session);
  ChooseTest(session, "B:");
  ASSERT_TRUE(session.At("Type your Answer by letter (A-D)")) << session.Screen();
  const std::string screen = session.Screen();
  for (const char* glyphs : {
           "Q \u2190[?1049l\u2190[?25l\u2190[5m\u2190c?",
           "\u2190[41mred\u2190[0m",
           "\u2190P+q544e\u2190\\ \u2190[6n",
       }) {
    EXPECT_NE(screen.find(glyphs), std::string::npos) << glyphs << "\n" << screen;
  }
  // Invalid UTF-8: each byte is its code page glyph; the bell does not ring but shows as "?".
  EXPECT_NE(screen.find("\u00a2"
                        "31m\u266b\u263c\u2190(0lqk?"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("\u251c \u2190[?1000h\u2190[2r"), std::string::npos) << screen;
  AnswerAndLeave(session);

  // A pane of the same server that no program has touched.
  session.tmux().Tmux("new-window -d -n untouched 'exec sleep 600'");
  EXPECT_EQ(TerminalState(session, ":0"), TerminalState(session, ":untouched"));
  EXPECT_EQ(session.ModesAfter(), session.ModesBefore());
  // The shell's line after the end comes in the terminal's own colours.
  const std::string coloured = session.tmux().Tmux("capture-pane -p -e -t :0");
  const auto after = coloured.find(ProgramSession::kAfterLine);
  ASSERT_NE(after, std::string::npos) << coloured;
  const std::string line = coloured.substr(
      coloured.rfind('\n', after) + 1, coloured.find('\n', after) - coloured.rfind('\n', after));
  EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
}

TEST(HostileFilesTest, ThirtyBrokenFilesInTurnThenAGoodOneRuns) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  constexpr const char* kBadFormat = "THE TEST IS APPARENTLY NOT FORMATED PROPERLY";
  constexpr const char* kNotOpened = "The test file is NOT on this DISK/DRIVE/PATH.";
  const std::string q = "\\Q?\\\r\n";
  const struct {
    const char* name;
    std::string content;  // written as F<n>/AL.TST, unless `make` makes something else there
    const char* report;
  } cases[] = {
      {"empty", "", kBadFormat},
      {"title only", "Title\r\n", kBadFormat},
      {"blank first line", "\r\n" + q + "a\r\nb\r\n", kBadFormat},
      {"no choice count", "T,1\r\n" + q + "a\r\n", kBadFormat},
      {"negative question count", "T,-1,4\r\n", kBadFormat},
      {"no choices", "T,1,0\r\n" + q, kBadFormat},
      {"27 choices", "T,1,27\r\n" + q + std::string(27 * 3, 'c'), kBadFormat},
      {"negative choices", "T,1,-4\r\n" + q + "a\r\n", kBadFormat},
      {"endless question count", "T,1e999,2\r\n" + q + "a\r\nb\r\n", kBadFormat},
      {"a billion questions", "T,1e9,2\r\n" + q + "a\r\nb\r\n", kBadFormat},
      {"rounds up past the file", "T,1.6,2\r\n" + q + "a\r\nb\r\n", kBadFormat},
      {"one choice short", "T,2,3\r\n" + q + "a\r\nb\r\nc\r\n" + q + "a\r\nb\r\n", kBadFormat},
      {"six question lines",
       "T,1,2\r\n" + std::string("\\a\r\n\\b\r\n\\c\r\n\\d\r\n\\e\r\n\\f\\\r\n") + "a\r\nb\r\n",
       kBadFormat},
      {"sixth line among the choices",
       "T,1,3\r\n\\a\r\n\\b\r\n\\c\r\n\\d\r\n\\e\r\nx\r\n\\f\\\r\ny\r\nz\r\n", kBadFormat},
      {"question lines to the end", "T,1,2\r\n" + q + q + q, kBadFormat},
      {"carriage returns only", "T,1,2\r" + q + "a\rb\r", kBadFormat},
      {"endless line", "T,1,2\r\n\\" + std::string(70000, 'x') + "\r\na\r\nb\r\n", kBadFormat},
      {"no line ends at all", std::string(70000, ','), kBadFormat},
      {"NUL bytes", Bytes("T,1,2\r\n\\Q\0?\\\r\na\0\r\n"), kBadFormat},
      {"UTF-16", Bytes("\xff\xfeT\0,\0001\0,\0002\0\r\0\n\0"), kBadFormat},
      {"unclosed quote", "\"T,1,2\r\n" + q + "a\r\nb\r\n", kBadFormat},
      {"binary",
       Bytes("\x7f"
             "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0"),
       kBadFormat},
      {"a folder", "", kNotOpened},
      {"a pipe", "", kNotOpened},
      {"a dangling link", "", kNotOpened},
      {"a link loop", "", kNotOpened},
      {"a device", "", kNotOpened},
      {"unreadable", "T,1,4\r\n", kNotOpened},
      {"missing folder", "", kNotOpened},
      {"only a mark", "\xef\xbb\xbf", kBadFormat},
  };
  ASSERT_EQ(std::size(cases), 30u);
  ProgramSession session;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const fs::path folder = session.folder() / ("F" + std::to_string(i + 1));
    const fs::path file = folder / "AL.TST";
    const std::string name = cases[i].name;
    if (name == "missing folder") continue;
    fs::create_directories(folder);
    if (name == "a folder") {
      fs::create_directory(file);
    } else if (name == "a pipe") {
      mkfifo(file.c_str(), 0644);
    } else if (name == "a dangling link") {
      fs::create_symlink(folder / "nowhere", file);
    } else if (name == "a link loop") {
      fs::create_symlink(file, file);
    } else if (name == "a device") {
      fs::create_symlink("/dev/zero", file);
    } else {
      Put(file, cases[i].content);
      if (name == "unreadable") fs::permissions(file, fs::perms::none);
    }
  }
  // Root reads a file without permissions: then that case is one more good file.
  const bool root = geteuid() == 0;
  Put(session.folder() / "GOOD/AL.TST", "Good,1,4\r\n" + q + "right\r\nw1\r\nw2\r\nw3\r\n");

  session.Start();
  ToStateList(session);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    ChooseTest(session, "B:F" + std::to_string(i + 1) + "\\");
    if (root && std::string(cases[i].name) == "unreadable") {
      ASSERT_TRUE(session.At(kBadFormat, "Enter")) << session.Screen();
      continue;
    }
    ASSERT_TRUE(session.At(cases[i].report, "Enter")) << session.Screen();
  }
  ChooseTest(session, "B:GOOD\\");
  AnswerAndLeave(session);
}

// The address space of the process now, in bytes, from /proc.
std::size_t AddressSpace(pid_t pid) {
  const std::string status = FileContents("/proc/" + std::to_string(pid) + "/status");
  const auto at = status.find("VmSize:");
  return at == std::string::npos ? 0 : std::stoul(status.substr(at + 7)) * 1024;
}

TEST(HostileFilesTest, SixtyFourMegabytesAboveTheStartHoldTheLargestTestAndRefuseAHugeOne) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  ProgramSession session;
  // 12,000,000 empty questions of one choice, as announced.
  Put(session.folder() / "HUGE/AL.TST", "T,12000000,1\n" + std::string(12000000, '\n'));
  // The most the limits allow: 10,000 questions of five question lines and 26 choices, close to
  // 8 MB of text.
  std::string question = "\\Q1\r\n\\Q2\r\n\\Q3\r\n\\Q4\r\n\\Q5\\\r\n";
  for (int c = 0; c < 26; ++c) question += std::string(30, 'c') + "\r\n";
  std::string largest = "T,10000,26\r\n";
  for (int q = 0; q < 10000; ++q) largest += question;
  Put(session.folder() / "LARGEST/AL.TST", largest);
  session.Start();
  ToStateList(session);
  ASSERT_TRUE(session.At("Select the STATE by number")) << session.Screen();
  const std::size_t start = AddressSpace(session.pid());
  ASSERT_GT(start, 0u);
  const rlimit limit{start + (64u << 20), start + (64u << 20)};
  ASSERT_EQ(prlimit(session.pid(), RLIMIT_AS, &limit, nullptr), 0) << std::strerror(errno);
  ChooseTest(session, "B:HUGE\\");
  ASSERT_TRUE(session.At("THE TEST IS APPARENTLY NOT FORMATED PROPERLY", "Enter"))
      << session.Screen();
  ChooseTest(session, "B:LARGEST\\");
  EXPECT_TRUE(session.At("Type your Answer by letter", "", std::chrono::seconds(20)))
      << session.Screen();
  EXPECT_TRUE(session.Running());
}

}  // namespace
}  // namespace volandra
