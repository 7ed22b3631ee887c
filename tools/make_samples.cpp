// Writes the sample test files, AL.TST to WY.TST, into the folder given.
//   make_samples DIR

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/program.h"
#include "states/built_in_data.h"
#include "tools/sample_tests.h"

namespace volandra {
namespace {

// Filling the tables needs a Program, and so a machine; this one is never used.
class NoTerminal : public Terminal {
 public:
  void Present(const Screen&) override {}
  std::string ReadKey(int) override { return ""; }
  bool Monochrome() const override { return false; }
};
class NoClock : public Clock {
 public:
  void Pause(double) override {}
  double SecondsSinceMidnight() override { return 0; }
};
class NoSound : public SoundQueue {
 public:
  void Add(const ToneEntry&) override {}
  std::size_t Queued() const override { return 0; }
  void WaitUntilPlayed() override {}
};
class NoDrives : public Drives {
 public:
  std::unique_ptr<InputFile> OpenForReading(std::string_view) override { return nullptr; }
  std::unique_ptr<OutputFile> CreateFile(std::string_view) override { return nullptr; }
};
class NoPrinter : public Printer {
 public:
  Readiness CheckReady() override { return Readiness::kNotReady; }
  JobResult SendJob(std::string_view, std::string_view) override { return JobResult::kNotReady; }
};

int MakeSamples(const std::filesystem::path& folder) {
  NoTerminal terminal;
  NoClock clock;
  NoSound sound;
  NoDrives drives;
  NoPrinter printer;
  Machine machine{terminal, clock, sound, drives, printer, std::nullopt};
  Program program(machine);
  SetReadPosition(program, kFirstRecordItem);
  LoadStateData(program);
  LoadPostalCodes(program);
  for (int n = 1; n <= 50; ++n) {
    const std::filesystem::path path = folder / (program.data.PostalCodes[n] + ".TST");
    std::ofstream file(path, std::ios::binary);
    file << SampleTestText(program.data, n);
    if (!file.flush()) {
      std::cerr << "make_samples: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace
}  // namespace volandra

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_samples DIR\n";
    return 2;
  }
  return volandra::MakeSamples(argv[1]);
}
