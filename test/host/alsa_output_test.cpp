/*
 * Plays a tone through AlsaOutput into a raw file and checks its length and pitch, and checks that
 * a missing device leaves neither an output nor a message. Each test forks a child that writes its
 * own ALSA configuration into a temporary folder and points ALSA_CONFIG_PATH at it before it uses
 * the library. The child reports by its exit status, and the tone's child also sends the sample
 * rate through a pipe; the parent reads the output files once the child has ended.
 */
#include "host/alsa_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/sign_changes.h"

namespace volandra {
namespace {

constexpr int kSkipped = 77;

// Runs in a child process: ALSA reads its configuration once per process, and this test must
// see its own, whose default PCM writes the samples to a file.
[[noreturn]] void PlayIntoFile(const std::filesystem::path& dir, int report_fd) {
  const auto config = dir / "asound.conf";
  // The temporary stream closes at the end of the statement, so the configuration is complete
  // before ALSA reads it.
  std::ofstream(config) << "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \""
                        << (dir / "out.raw").string() << "\"\n  format \"raw\"\n}\n";
  setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
  {
    const AlsaLibrary* alsa = LoadAlsaLibrary();
    snd_pcm_t* probe = nullptr;
    if (alsa == nullptr || alsa->pcm_open(&probe, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
      _exit(kSkipped);
    }
    alsa->pcm_close(probe);
  }
  int rate = 0;
  {
    // The _exit below runs no destructors, so this block ends the output's life before the child
    // leaves.
    auto output = AlsaOutput::Open();
    if (output) {
      rate = output->SampleRate();
      output->Play(ToneEntry{440, 0.25, 0});
    }
  }
  const bool sent = write(report_fd, &rate, sizeof rate) == sizeof rate;
  _exit(sent && rate > 0 ? 0 : 1);
}

// With no default PCM at all, the output does not open and ALSA writes nothing to stderr, where it
// would land on the program's screen.
[[noreturn]] void OpenWithoutDevice(const std::filesystem::path& dir) {
  const auto config = dir / "asound.conf";
  std::ofstream(config) << "# no PCM defined\n";
  setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
  const int err = open((dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (err < 0 || dup2(err, STDERR_FILENO) < 0) _exit(2);
  _exit(AlsaOutput::Open() == nullptr ? 0 : 1);
}

TEST(AlsaOutputTest, NoDeviceGivesNoOutputAndNoMessage) {
  char dir_template[] = "/tmp/volandra-alsa-XXXXXX";
  ASSERT_NE(mkdtemp(dir_template), nullptr);
  const std::filesystem::path dir = dir_template;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) OpenWithoutDevice(dir);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::ifstream messages(dir / "stderr.txt");
  const std::string text{std::istreambuf_iterator<char>(messages), {}};
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "an output opened without a device";
  EXPECT_EQ(text, "");
}

TEST(AlsaOutputTest, AQuarterSecondAt440HzArrivesAsSuch) {
  char dir_template[] = "/tmp/volandra-alsa-XXXXXX";
  ASSERT_NE(mkdtemp(dir_template), nullptr);
  const std::filesystem::path dir = dir_template;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    PlayIntoFile(dir, fds[1]);
  }
  // Unless the parent closes its copy of the write end, the read below would wait for ever when
  // the child ends without a report, as it does when it skips.
  close(fds[1]);
  int rate = 0;
  const bool reported = read(fds[0], &rate, sizeof rate) == sizeof rate;
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));

  std::ifstream file(dir / "out.raw", std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
  std::filesystem::remove_all(dir);
  if (WEXITSTATUS(status) == kSkipped)
    GTEST_SKIP() << "libasound's file PCM plugin cannot be opened";
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the ALSA output did not open";
  ASSERT_TRUE(reported);

  std::vector<std::int16_t> samples(bytes.size() / 2);
  // Samples are read as 16 bits, low byte first: the bytes 34 and 12 in hex give 1234.
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                           static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  }
  const double seconds = static_cast<double>(samples.size()) / rate;
  EXPECT_NEAR(seconds, 0.25, 0.02) << samples.size() << " samples at " << rate << " Hz";
  // The wave changes sign twice per cycle: 440 Hz for 0.25 s gives about 220 changes, and 220 / 2
  // / 0.25 is 440.
  const double hz = SignChanges(samples) / 2.0 / seconds;
  EXPECT_NEAR(hz, 440, 10);
}

}  // namespace
}  // namespace volandra
