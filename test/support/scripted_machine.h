#pragma once
// The emulated PC, scripted for tests: keys come from a script, pauses take no time but are
// recorded, and sounds play on virtual time. The end of the script unwinds like the end of input.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/host_drives.h"
#include "machine/clock.h"
#include "machine/machine.h"
#include "machine/printer.h"
#include "machine/shown_states.h"
#include "machine/sound.h"
#include "machine/terminal.h"

namespace volandra {

// Entries finish only when the queue is full (the oldest one), when the program waits for the
// queue, or when the program waits for a key (the user takes their time).
class VirtualSoundQueue : public SoundQueue {
 public:
  void Add(const ToneEntry& entry) override;
  bool TryAdd(const ToneEntry& entry) override;
  bool Waiting(const ToneEntry& entry) const override;
  std::size_t Queued() const override { return pending_.size(); }
  void WaitUntilPlayed() override;
  void FinishAll() { WaitUntilPlayed(); }

  const std::vector<ToneEntry>& Sounded() const { return sounded_; }
  // Everything added so far, sounded or not.
  std::vector<ToneEntry> All() const;

 private:
  std::vector<ToneEntry> sounded_;
  std::deque<ToneEntry> pending_;
};

class VirtualClock : public Clock {
 public:
  void Pause(double seconds) override {
    pauses_.push_back(seconds);
    now_ += seconds;
  }
  double SecondsSinceMidnight() override { return now_; }
  const std::vector<double>& Pauses() const { return pauses_; }

 private:
  double now_ = 12 * 3600.0;
  std::vector<double> pauses_;
};

class ScriptedTerminal : public Terminal {
 public:
  explicit ScriptedTerminal(VirtualSoundQueue& sound) : sound_(sound) {}
  void Present(const Screen& screen, Presenting) override { last_presented_ = screen; }
  // Blocking reads take the next key of the script; reads that must not wait find only the keys
  // that AddTypedDuring left typed ahead.
  std::string ReadKey(int timeout_ms) override;
  bool Monochrome() const override { return monochrome_; }

  void Add(const std::string& key) { script_.push_back({key, false}); }
  // A key typed while the program works on the key before it: once that one is read, this one
  // waits as typed ahead.
  void AddTypedDuring(const std::string& key) { script_.push_back({key, true}); }
  void SetMonochrome(bool monochrome) { monochrome_ = monochrome; }
  // Called when a blocking read finds the script used up, to add the keys a scripted user types
  // at what the screen shows now; adding none ends the input.
  void WhenOutOfKeys(std::function<void()> next_keys) { next_keys_ = std::move(next_keys); }
  std::size_t KeysLeft() const { return script_.size(); }
  const Screen& LastPresented() const { return last_presented_; }

 private:
  VirtualSoundQueue& sound_;
  struct ScriptedKey {
    std::string key;
    bool typed_during_previous = false;
  };
  std::deque<ScriptedKey> script_;
  std::deque<std::string> typed_ahead_;
  std::function<void()> next_keys_;
  bool monochrome_ = false;
  Screen last_presented_;
};

// A folder of the test's own, removed with everything in it at the end.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Drives A: and B: (and relative host paths) are one temporary folder. Faults can be injected:
// creations refused, or writes that fail once a file has received a number of bytes.
class ScriptedDrives : public Drives {
 public:
  ScriptedDrives();
  std::unique_ptr<InputFile> OpenForReading(std::string_view typed_path) override;
  std::unique_ptr<OutputFile> CreateFile(std::string_view typed_path) override;

  const std::filesystem::path& Folder() const { return folder_.path(); }
  // Writes a file into the folder (relative name) as it stands.
  void Put(const std::string& name, std::string_view content) const;
  // The content of a file in the folder; empty when there is none.
  std::string Contents(const std::string& name) const;
  // Replaces the drive map (its folders may lie anywhere).
  void SetMap(DriveMap map) { host_ = std::make_unique<HostDrives>(std::move(map)); }
  DriveMap Map() const { return host_->map(); }

  void RefuseCreate(bool refuse) { refuse_create_ = refuse; }
  void FailWritesAfter(std::size_t bytes) { fail_after_ = bytes; }

 private:
  TemporaryFolder folder_;
  std::unique_ptr<HostDrives> host_;
  bool refuse_create_ = false;
  std::size_t fail_after_ = std::numeric_limits<std::size_t>::max();
};

// Keeps every job it is sent. Its readiness and the outcome of the next jobs can be set.
class RecordingPrinter : public Printer {
 public:
  struct Job {
    std::string title;
    std::string stream;
  };
  Readiness CheckReady() override;
  JobResult SendJob(std::string_view title, std::string_view stream) override;
  std::string LastFailure() const override { return ready_ ? "the job failed" : "not ready"; }

  // Not ready: checks say so and jobs are refused.
  void SetReady(bool ready) { ready_ = ready; }
  // The next `count` jobs sent while ready fail.
  void FailNextJobs(int count) { failures_left_ = count; }
  int Checks() const { return checks_; }
  // The jobs printed, in order.
  const std::vector<Job>& Jobs() const { return jobs_; }

 private:
  bool ready_ = true;
  int failures_left_ = 0;
  int checks_ = 0;
  std::vector<Job> jobs_;
};

// Keeps the states it was last told, sorted.
class RecordingShownStates : public ShownStates {
 public:
  void Show(std::span<const int> states) override;
  const std::vector<int>& Now() const { return now_; }

 private:
  std::vector<int> now_;
};

struct ScriptedMachine {
  // The recording printer, unless another one is given.
  explicit ScriptedMachine(std::uint64_t seed = 1, Printer* other_printer = nullptr);
  VirtualSoundQueue sound;
  VirtualClock clock;
  ScriptedTerminal terminal{sound};
  ScriptedDrives drives;
  RecordingPrinter printer;
  RecordingShownStates shown_states;
  Machine machine;
};

}  // namespace volandra
