// Writes the sample test files, AL.TST to WY.TST, into the folder given.
//   make_samples DIR

#include <filesystem>
#include <fstream>
#include <iostream>

#include "states/state_table.h"
#include "tools/sample_tests.h"

namespace volandra {
namespace {

int MakeSamples(const std::filesystem::path& folder) {
  StateData data;
  LoadStateData(data);
  LoadPostalCodes(data);
  for (int n = 1; n <= 50; ++n) {
    const std::filesystem::path path = folder / (data.postal_codes[n] + ".TST");
    std::ofstream file(path, std::ios::binary);
    file << SampleTestText(data, n);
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
