/*
 * Stands in for the PC's devices so that a program can run without a user, a loudspeaker or a
 * printer. A blocking ReadKey drives the rest: it lets the pending sounds finish, takes the next
 * scripted key and moves the keys typed during it into the typed-ahead queue. Files go through
 * HostDrives to a temporary folder, where creations can be refused or writes cut short, and print
 * jobs are kept in memory. ScriptedMachine joins these devices in one Machine.
 */
#include "support/scripted_machine.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "machine/input_gone.h"
#include "support/file_contents.h"

namespace volandra {

void VirtualSoundQueue::Add(const ToneEntry& entry) {
  // A full queue never refuses here: its oldest entry counts as played and makes room.
  if (pending_.size() >= kCapacity) {
    sounded_.push_back(pending_.front());
    pending_.pop_front();
  }
  pending_.push_back(entry);
}

bool VirtualSoundQueue::TryAdd(const ToneEntry& entry) {
  if (pending_.size() >= kCapacity) return false;
  pending_.push_back(entry);
  return true;
}

// With fewer than two entries nothing waits; the size test also keeps begin() + 1 valid when the
// queue is empty.
bool VirtualSoundQueue::Waiting(const ToneEntry& entry) const {
  // The front entry is the one sounding.
  return pending_.size() > 1 &&
         std::find(pending_.begin() + 1, pending_.end(), entry) != pending_.end();
}

void VirtualSoundQueue::WaitUntilPlayed() {
  sounded_.insert(sounded_.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

// Entries leave pending_ only from the front, so played ones followed by pending ones give the
// order of adding.
std::vector<ToneEntry> VirtualSoundQueue::All() const {
  std::vector<ToneEntry> all = sounded_;
  all.insert(all.end(), pending_.begin(), pending_.end());
  return all;
}

std::string ScriptedTerminal::ReadKey(int timeout_ms) {
  // Typed-ahead keys come first whatever the time-out, and taking one leaves the sounds pending.
  if (!typed_ahead_.empty()) {
    std::string key = typed_ahead_.front();
    typed_ahead_.pop_front();
    return key;
  }
  if (timeout_ms >= 0) return "";
  // The callback gets one chance per read; if the script is still empty after it, the input has
  // ended and pending sounds stay unfinished.
  if (script_.empty() && next_keys_) next_keys_();
  if (script_.empty()) throw InputGone();
  sound_.FinishAll();
  std::string key = script_.front().key;
  script_.pop_front();
  // With a, then b typed during it, then c, reading a moves b to typed_ahead_ and leaves c for a
  // later blocking read.
  while (!script_.empty() && script_.front().typed_during_previous) {
    typed_ahead_.push_back(script_.front().key);
    script_.pop_front();
  }
  return key;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "volandra-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

namespace {

// Passes writes on until the file has had its share, then fails them all.
class FailingOutputFile : public OutputFile {
 public:
  FailingOutputFile(std::unique_ptr<OutputFile> file, std::size_t allowed)
      : file_(std::move(file)), allowed_(allowed) {}
  bool Write(std::string_view bytes) override {
    // With 10 bytes allowed, a write of 6 passes and leaves 4; a second write of 6 stores 4 bytes
    // and fails. From then on even an empty write fails, and Commit no longer reaches the file.
    if (failed_ || bytes.size() > allowed_) {
      if (!failed_) file_->Write(bytes.substr(0, allowed_));
      failed_ = true;
      return false;
    }
    allowed_ -= bytes.size();
    return file_->Write(bytes);
  }
  bool Commit() override { return !failed_ && file_->Commit(); }

 private:
  std::unique_ptr<OutputFile> file_;
  std::size_t allowed_;
  bool failed_ = false;
};

}  // namespace

ScriptedDrives::ScriptedDrives() {
  DriveMap map;
  map.current_folder = folder_.path();
  map.home_folder = folder_.path();
  map.folders[0] = {folder_.path()};
  map.folders[1] = {folder_.path()};
  host_ = std::make_unique<HostDrives>(std::move(map));
}

std::unique_ptr<InputFile> ScriptedDrives::OpenForReading(std::string_view typed_path) {
  return host_->OpenForReading(typed_path);
}

std::unique_ptr<OutputFile> ScriptedDrives::CreateFile(std::string_view typed_path) {
  if (refuse_create_) return nullptr;
  std::unique_ptr<OutputFile> file = host_->CreateFile(typed_path);
  // The limit is read at creation, so a later FailWritesAfter does not touch files already open.
  if (file == nullptr || fail_after_ == std::numeric_limits<std::size_t>::max()) return file;
  return std::make_unique<FailingOutputFile>(std::move(file), fail_after_);
}

void ScriptedDrives::Put(const std::string& name, std::string_view content) const {
  const std::filesystem::path path = folder_.path() / name;
  // The name may include subfolders, which are made first.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

std::string ScriptedDrives::Contents(const std::string& name) const {
  return FileContents(folder_.path() / name);
}

Printer::Readiness RecordingPrinter::CheckReady() {
  ++checks_;
  return ready_ ? Readiness::kReady : Readiness::kNotReady;
}

Printer::JobResult RecordingPrinter::SendJob(std::string_view title, std::string_view stream) {
  // A refusal for not being ready uses up none of the set failures.
  if (!ready_) return JobResult::kNotReady;
  if (failures_left_ > 0) {
    --failures_left_;
    return JobResult::kFailed;
  }
  jobs_.push_back({std::string(title), std::string(stream)});
  return JobResult::kOk;
}

void RecordingShownStates::Show(std::span<const int> states) {
  // Sorting lets a test compare the states whatever order they were told in.
  now_.assign(states.begin(), states.end());
  std::sort(now_.begin(), now_.end());
}

ScriptedMachine::ScriptedMachine(std::uint64_t seed, Printer* other_printer)
    : machine{.terminal = terminal,
              .clock = clock,
              .sound = sound,
              .drives = drives,
              .printer = other_printer != nullptr ? *other_printer : printer,
              .fixed_seed = seed,
              .shown_states = shown_states} {}

}  // namespace volandra
