#pragma once

#include <string>

namespace volandra {

// A test file of 200 questions of four choices: each exam form of it takes a while to write.
inline std::string BigTest() {
  std::string text = "Big test,200,4\r\n";
  for (int q = 1; q <= 200; ++q) {
    text += "\\Question " + std::to_string(q) + " of the big test, on a line of some length?\\\r\n";
    for (int c = 1; c <= 4; ++c) {
      text += "Choice " + std::to_string(c) + " of question " + std::to_string(q) + "\r\n";
    }
  }
  return text;
}

}  // namespace volandra
