/*
 * Runs a throwaway print scheduler for tests and collects what is printed through it. Start finds
 * the programs, makes the temporary folder and hands over to Launch, which lays out the folders,
 * writes the capture backend and the configuration, spawns cupsd and waits until its socket
 * accepts a connection. AddQueue uses Tool to run lpadmin with a device address that names the
 * queue's output file, and WaitForCapture reads that file back. Child processes start in Spawn
 * with the variables from Environment; the destructor stops the scheduler and deletes the folder.
 */
#include "support/private_cups.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "host/shared_library.h"
#include "support/file_contents.h"

extern char** environ;

namespace volandra {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kToolTime = std::chrono::seconds(20);
constexpr auto kStartTime = std::chrono::seconds(10);
constexpr auto kCaptureTime = std::chrono::seconds(10);

std::optional<fs::path> FindProgram(const std::string& name) {
  std::string search = getenv("PATH") != nullptr ? getenv("PATH") : "";
  // The fixed folders come last, so PATH wins; they are needed because cupsd usually lies in an
  // sbin folder that a plain user's PATH may lack.
  search += ":/usr/sbin:/sbin:/usr/bin";
  std::istringstream folders(search);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    const fs::path candidate = fs::path(folder) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

// Starts the program with stdin from /dev/null and its output appended to the log.
pid_t Spawn(const fs::path& program, const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment, const fs::path& log, bool own_session) {
  // posix_spawn wants char* arrays that end in a null pointer. These pointers lead into
  // program_text and the copies, which must stay unchanged until the call returns.
  std::vector<char*> argv;
  std::string program_text = program.string();
  argv.push_back(program_text.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_copies = environment;
  std::vector<char*> envp;
  for (std::string& entry : env_copies) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // The actions run in the order they were added, so standard error joins the log only because
  // descriptor 1 is opened before this.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (own_session) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data()) != 0) {
    pid = -1;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The exit status, or nothing when the process was still running at the deadline (it is then
// killed).
std::optional<int> WaitFor(pid_t pid, Clock::time_point deadline) {
  int status = 0;
  while (true) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    // An end by signal counts as 128, as does a failed waitpid, so neither passes for status 0.
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    if (done < 0) return 128;
    if (Clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  // Collects the killed child, so that no zombie stays behind.
  waitpid(pid, &status, 0);
  return std::nullopt;
}

bool CanConnect(const fs::path& socket_path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address was zeroed and its last byte is left alone, so the path always ends in a null.
  std::strncpy(address.sun_path, socket_path.c_str(), sizeof(address.sun_path) - 1);
  const bool connected =
      connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return connected;
}

void WriteFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Appends the job file (or standard input) to the path after "capture:" in DEVICE_URI. Without
// arguments a backend lists its devices.
constexpr const char* kCaptureBackend = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "Capture"'; exit 0; fi
path=${DEVICE_URI#capture:}
if [ -n "$6" ]; then cat "$6" >> "$path"; else cat >> "$path"; fi
)";

}  // namespace

PrivateCups::StartResult PrivateCups::Start(std::unique_ptr<PrivateCups>& cups, std::string& why) {
  const std::optional<fs::path> cupsd = FindProgram("cupsd");
  for (const char* tool : {"lpadmin", "cupsdisable", "cupsenable"}) {
    // A missing cupsd is reported on the first pass, ahead of the client tools.
    if (!cupsd || !FindProgram(tool)) {
      why = std::string(cupsd ? tool : "cupsd") + " is not installed (Debian packages cups, " +
            "cups-client)";
      return StartResult::kNotInstalled;
    }
  }
  // A short path: the socket's name must fit in sockaddr_un.
  std::string pattern = "/tmp/volandra-cups-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    why = "no temporary folder";
    return StartResult::kFailed;
  }
  // The caller owns the object before Launch runs, so even after a failed launch the destructor
  // removes the folder.
  cups.reset(new PrivateCups(pattern));
  return cups->Launch(*cupsd, why) ? StartResult::kStarted : StartResult::kFailed;
}

bool PrivateCups::Launch(const fs::path& cupsd, std::string& why) {
  std::error_code error;
  // The scheduler's filters and backends run as another user and must reach their folders.
  fs::permissions(folder_, fs::perms(0755), error);
  for (const char* sub : {"run", "spool", "cache", "state", "tmp", "log", "bin/backend", "out"}) {
    fs::create_directories(folder_ / sub, error);
  }
  // The backend may run as another user than the test and has to create the output files here.
  fs::permissions(folder_ / "out", fs::perms(0777), error);
  // ServerBin is this bin folder, so the installed parts are linked in; backend stays a real
  // folder, with the capture script as its one entry.
  for (const char* sub : {"cgi-bin", "daemon", "filter", "monitor", "notifier"}) {
    fs::create_symlink(fs::path("/usr/lib/cups") / sub, folder_ / "bin" / sub, error);
  }
  const fs::path backend = folder_ / "bin/backend/capture";
  WriteFile(backend, kCaptureBackend);
  fs::permissions(backend, fs::perms(0755), error);
  // Must be set before the Spawn below, whose Environment call puts it into CUPS_SERVER.
  socket_ = folder_ / "run/cups.sock";

  std::string user = "lp";
  std::string group = "lp";
  // Only root can switch to lp; otherwise the scheduler works as the test's own user and group.
  if (geteuid() != 0) {
    const passwd* me = getpwuid(geteuid());
    const struct group* my_group = getgrgid(getegid());
    if (me == nullptr || my_group == nullptr) {
      why = "the test's user has no name";
      return false;
    }
    user = me->pw_name;
    group = my_group->gr_name;
  }
  const std::string dir = folder_.string();
  // An empty policy leaves some operations unanswered until the client times out.
  WriteFile(folder_ / "cupsd.conf", "Listen " + socket_.string() +
                                        "\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n"
                                        "</Location>\n<Policy default>\n  <Limit All>\n"
                                        "    Order deny,allow\n  </Limit>\n</Policy>\n");
  WriteFile(folder_ / "cups-files.conf",
            "ServerRoot " + dir + "\nServerBin " + dir + "/bin\nRequestRoot " + dir +
                "/spool\nCacheDir " + dir + "/cache\nStateDir " + dir + "/state\nTempDir " + dir +
                "/tmp\nAccessLog " + dir + "/log/access_log\nErrorLog " + dir +
                "/log/error_log\nPageLog " + dir + "/log/page_log\nPrintcap " + dir +
                "/printcap\nDataDir /usr/share/cups\nUser " + user + "\nGroup " + group +
                "\nSystemGroup root\n");

  cupsd_ = Spawn(
      cupsd,
      {"-f", "-c", (folder_ / "cupsd.conf").string(), "-s", (folder_ / "cups-files.conf").string()},
      Environment(), folder_ / "log/tools", true);
  if (cupsd_ < 0) {
    why = "cupsd could not be started";
    return false;
  }
  const Clock::time_point deadline = Clock::now() + kStartTime;
  while (Clock::now() < deadline) {
    int status = 0;
    if (waitpid(cupsd_, &status, WNOHANG) == cupsd_) {
      // waitpid has collected the process and its number may be reused; -1 keeps the destructor
      // from signalling it.
      cupsd_ = -1;
      why = "cupsd ended at once:\n" + Log();
      return false;
    }
    if (CanConnect(socket_)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  why = "cupsd did not open its socket in time:\n" + Log();
  return false;
}

PrivateCups::~PrivateCups() {
  if (cupsd_ > 0) {
    kill(cupsd_, SIGTERM);
    // The folder is removed only after this wait, as the scheduler works in it until it ends;
    // after five seconds WaitFor kills it.
    WaitFor(cupsd_, Clock::now() + std::chrono::seconds(5));
  }
  std::error_code error;
  fs::remove_all(folder_, error);
}

std::vector<std::string> PrivateCups::Environment() const {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    if (text.starts_with("CUPS_SERVER=") || text.starts_with("LPDEST=") ||
        text.starts_with("PRINTER=")) {
      continue;
    }
    environment.emplace_back(text);
  }
  environment.push_back("CUPS_SERVER=" + socket_.string());
  return environment;
}

void PrivateCups::UseInThisProcess() {
  environment_ = std::make_unique<CupsEnvironment>(socket_);
}

bool PrivateCups::Tool(const std::vector<std::string>& arguments) const {
  const std::optional<fs::path> program = FindProgram(arguments.at(0));
  if (!program) return false;
  const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
  const pid_t pid = Spawn(*program, rest, Environment(), folder_ / "log/tools", false);
  if (pid < 0) return false;
  // A timeout gives nullopt, which does not equal 0, so it counts as a failure too.
  return WaitFor(pid, Clock::now() + kToolTime) == 0;
}

fs::path PrivateCups::Capture(const std::string& queue) const {
  return folder_ / "out" / (queue + ".prn");
}

bool PrivateCups::AddQueue(const std::string& queue) const {
  // For a queue q1 the device is "capture:" and the path of out/q1.prn, which the backend cuts
  // from DEVICE_URI. After -p, -E enables the queue and lets it accept jobs.
  return Tool(
      {"lpadmin", "-p", queue, "-v", "capture:" + Capture(queue).string(), "-E", "-m", "raw"});
}

std::string PrivateCups::WaitForCapture(const std::string& queue, std::size_t size) const {
  const Clock::time_point deadline = Clock::now() + kCaptureTime;
  std::error_code error;
  while (Clock::now() < deadline) {
    // While the file does not exist, file_size sets error and returns the largest value, which
    // passes the size test; !error keeps the loop waiting.
    if (fs::file_size(Capture(queue), error) >= size && !error) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return FileContents(Capture(queue));
}

std::string PrivateCups::Log() const {
  return FileContents(folder_ / "log/error_log") + FileContents(folder_ / "log/tools");
}

}  // namespace volandra
