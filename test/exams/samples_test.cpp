/*
 * Checks the fifty sample tests against the state data they are generated from. The committed
 * files must match what SampleTestText gives now, load through the drive lookup and the test
 * reader with four distinct choices per question, and not offer the rank computed from the figures
 * as a wrong answer. The fixture fills one Harness with the state data and postal codes that these
 * checks read; the last test works without it, on the default drive map.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "console/string_helpers.h"
#include "exams/tst_file.h"
#include "states/built_in_data.h"
#include "support/harness.h"
#include "support/loaded_states.h"
#include "tools/sample_tests.h"

namespace volandra {
namespace {

const std::filesystem::path kSamples = VOLANDRA_SOURCE_DIR "/samples";

class SamplesTest : public ::testing::Test {
 protected:
  SamplesTest() {
    LoadStateData(h.program().data);
    LoadPostalCodes(h.program().data);
  }
  Harness h;
};

TEST_F(SamplesTest, CommittedSamplesAreCurrent) {
  for (int n = 1; n <= 50; ++n) {
    const std::string name = h.program().data.postal_codes[n] + ".TST";
    std::ifstream file(kSamples / name, std::ios::binary);
    // A file that cannot be opened reads as an empty string, so it fails the comparison under its
    // name just as a stale one does.
    const std::string committed{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(SampleTestText(h.program().data, n), committed)
        << name << " is out of date: cmake --build build --target update_samples";
  }
}

TEST_F(SamplesTest, EverySampleLoadsWithFourDifferentChoicesPerQuestion) {
  DriveMap map = h.machine().drives.Map();
  // The map is a copy, so drive A reaches the samples only after SetMap.
  map.folders[0] = {kSamples};
  h.machine().drives.SetMap(map);
  for (int n = 1; n <= 50; ++n) {
    const std::string path = "A:" + h.program().data.postal_codes[n] + ".TST";
    bool loaded = false;
    // Run is false when the keys run out, and none are queued: a load that stops at an error
    // report fails here.
    ASSERT_TRUE(h.Run([&](Program& p) { loaded = LoadTest(p, path, n); })) << path;
    ASSERT_TRUE(loaded) << path;
    const LoadedTest& test = h.program().tests.loaded;
    EXPECT_EQ(kSampleQuestions, test.question_count) << path;
    EXPECT_EQ(4, test.choice_count) << path;
    for (int q = 1; q <= test.question_count; ++q) {
      const TestQuestion& question = test.questions[q];
      std::set<std::string> choices;
      for (int c = 1; c <= 4; ++c) {
        std::string lower = question.choices[c];
        // Case is folded so that choices such as Mobile and MOBILE count as one and leave the set
        // with three members. The cast to unsigned char is needed because tolower is undefined for
        // other negative values.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_FALSE(lower.empty()) << path << " question " << q;
        choices.insert(lower);
      }
      EXPECT_EQ(4u, choices.size()) << path << " question " << q;
      EXPECT_EQ(1, question.LineCount()) << path << " question " << q;
      EXPECT_LE(question.text_lines[1].size(), 73u) << path << " question " << q;
    }
  }
}

// A few stated ranks disagree with the figures (New Hampshire's 41 would be 40 by its population):
// the rank that the figures give is never offered as a wrong answer.
TEST_F(SamplesTest, NoWrongChoiceIsTheRankTheFiguresGive) {
  const StateData& data = h.program().data;
  const auto figure = [](const std::string& entry) {
    std::string digits;
    // Only digits are kept, so 1,234,567 becomes 1234567; an entry without digits would make stol
    // throw.
    for (const char c : ParenText(entry)) {
      if (c >= '0' && c <= '9') digits += c;
    }
    return std::stol(digits);
  };
  for (int s = 1; s <= 50; ++s) {
    const StateRecord& record = data.state_table[s];
    for (const bool population : {true, false}) {
      const auto entry = [&](const StateRecord& r) {
        return population ? r.population_entry : r.area_entry;
      };
      // One more than the number of larger figures: three larger ones give rank 4, and equal
      // figures share a rank.
      int figure_rank = 1;
      for (int other = 1; other <= 50; ++other) {
        if (figure(entry(data.state_table[other])) > figure(entry(record))) ++figure_rank;
      }
      const std::string question =
          population ? "\\Where did " + record.name + " rank among the states in population"
                     : "\\Where does " + record.name + " rank among the states in area";
      // The state list is in the order of the names.
      int list_number = 1;
      for (int other = 1; other <= 50; ++other) {
        if (data.state_table[other].name < record.name) ++list_number;
      }
      const std::string text = SampleTestText(data, list_number);
      const std::size_t at = text.find(question);
      ASSERT_NE(at, std::string::npos) << record.name;
      // The question's own line is read first, then the right answer, then the three wrong ones.
      std::istringstream lines(text.substr(at));
      std::string line;
      std::getline(lines, line);
      std::getline(lines, line);  // the right answer
      for (int d = 0; d < 3; ++d) {
        std::getline(lines, line);
        EXPECT_NE(static_cast<int>(NumericValue(line)), figure_rank) << record.name << " " << line;
      }
    }
  }
}

TEST(DefaultDrivesTest, DriveAFallsBackToTheSamples) {
  HostDrives drives(DefaultDriveMap());
  // A WY.TST in the working directory could be opened instead and hide whether the fallback works.
  ASSERT_FALSE(std::filesystem::exists("WY.TST"));
  std::unique_ptr<InputFile> file = drives.OpenForReading("a:wy.tst");
  ASSERT_NE(nullptr, file);
  std::string line;
  ASSERT_EQ(InputFile::Result::kLine, file->ReadLine(line));
  EXPECT_EQ("\"Wyoming - State Facts\",20,4", line);
  EXPECT_EQ(nullptr, drives.OpenForReading("B:WY.TST"));
}

}  // namespace
}  // namespace volandra
