/*
 * Tests the threaded sound queue against an output whose entries finish only when the test permits
 * it, so the queue can be held at a known fill level and inspected. The queue calls Play on its
 * own thread while the test grants permissions through Allow and follows progress through
 * WaitForStarted; one mutex and one condition variable guard all of that state. A test has to
 * grant enough permissions before its own thread calls WaitUntilPlayed, or it hangs.
 */
#include "host/sound_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace volandra {
namespace {

using namespace std::chrono_literals;

// Plays an entry only when the test lets it finish, and records what was played.
class GatedOutput : public ToneOutput {
 public:
  void Play(const ToneEntry& entry) override {
    std::unique_lock lock(mutex_);
    // Counted before the wait, so WaitForStarted(n) returns while entry n may still be sounding.
    ++started_;
    changed_.notify_all();
    // Both sides are running totals: with allowed_ at 2 and two entries finished, 2 < 2 is false
    // and the third Play blocks here, with started_ at 3.
    changed_.wait(lock, [this] { return interrupted_ || finished_.size() < allowed_; });
    if (!interrupted_) finished_.push_back(entry);
    changed_.notify_all();
  }
  void Interrupt() override {
    std::lock_guard lock(mutex_);
    // Stays set, so a later Play would return at once and record nothing.
    interrupted_ = true;
    changed_.notify_all();
  }

  void Allow(std::size_t more) {
    std::lock_guard lock(mutex_);
    allowed_ += more;
    changed_.notify_all();
  }
  void WaitForStarted(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return started_ >= count; });
  }
  std::vector<ToneEntry> Finished() {
    std::lock_guard lock(mutex_);
    return finished_;
  }
  std::size_t Started() {
    std::lock_guard lock(mutex_);
    return started_;
  }
  bool Interrupted() {
    std::lock_guard lock(mutex_);
    return interrupted_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t allowed_ = 0;
  std::size_t started_ = 0;
  bool interrupted_ = false;
  std::vector<ToneEntry> finished_;
};

// Each n gives a different first value, so comparing entries tells them apart: Tone(3) starts with
// 103.0.
ToneEntry Tone(int n) {
  return ToneEntry{100.0 + n, 0.1, 0.01};
}

struct QueueFixture {
  // Declared before the queue because members are initialised in order and the queue takes
  // ownership of this pointer. Use it only while the fixture lives.
  GatedOutput* output = new GatedOutput;
  ThreadedSoundQueue queue{std::unique_ptr<ToneOutput>(output)};
};

TEST(ThreadedSoundQueueTest, PlaysEntriesInOrder) {
  QueueFixture f;
  for (int i = 0; i < 5; ++i) f.queue.Add(Tone(i));
  f.output->Allow(5);
  f.queue.WaitUntilPlayed();
  EXPECT_EQ(f.queue.Queued(), 0u);
  const std::vector<ToneEntry> expected = {Tone(0), Tone(1), Tone(2), Tone(3), Tone(4)};
  EXPECT_EQ(f.output->Finished(), expected);
}

TEST(ThreadedSoundQueueTest, AddWaitsWhileThirtyTwoAreQueuedCountingTheOneSounding) {
  QueueFixture f;
  for (int i = 0; i < 32; ++i) f.queue.Add(Tone(i));
  // Makes sure that one entry is sounding, so the 32 below is one sounding plus 31 waiting.
  f.output->WaitForStarted(1);
  EXPECT_EQ(f.queue.Queued(), 32u);

  std::atomic<bool> added = false;
  std::thread producer([&] {
    f.queue.Add(Tone(32));
    added = true;
  });
  // Gives an Add that fails to block the time to return and set the flag.
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(added);
  // One entry finishes and the blocked one takes its place: 32 - 1 + 1 is 32 again.
  f.output->Allow(1);
  producer.join();
  EXPECT_TRUE(added);
  EXPECT_EQ(f.queue.Queued(), 32u);

  f.output->Allow(32);
  f.queue.WaitUntilPlayed();
  const auto finished = f.output->Finished();
  ASSERT_EQ(finished.size(), 33u);
  EXPECT_EQ(finished.back(), Tone(32));
}

TEST(ThreadedSoundQueueTest, TryAddNeverWaitsAndWaitingSkipsTheSoundingEntry) {
  QueueFixture f;
  ASSERT_TRUE(f.queue.TryAdd(Tone(0)));
  f.output->WaitForStarted(1);
  EXPECT_FALSE(f.queue.Waiting(Tone(0))) << "it is sounding";
  for (int i = 1; i < 32; ++i) ASSERT_TRUE(f.queue.TryAdd(Tone(i)));
  EXPECT_TRUE(f.queue.Waiting(Tone(1)));
  EXPECT_FALSE(f.queue.Waiting(Tone(32)));
  EXPECT_FALSE(f.queue.TryAdd(Tone(32))) << "dropped, not waited for";
  EXPECT_EQ(f.queue.Queued(), 32u);
  f.output->Allow(32);
  f.queue.WaitUntilPlayed();
  EXPECT_EQ(f.output->Finished().size(), 32u);
}

TEST(ThreadedSoundQueueTest, WaitUntilPlayedReturnsWhenTheLastEntryHasFinished) {
  QueueFixture f;
  for (int i = 0; i < 3; ++i) f.queue.Add(Tone(i));
  std::atomic<bool> done = false;
  std::thread waiter([&] {
    f.queue.WaitUntilPlayed();
    done = true;
  });
  f.output->Allow(2);
  // The third entry starts only after the first two have finished, so exactly one is still queued.
  f.output->WaitForStarted(3);
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(done);
  EXPECT_EQ(f.queue.Queued(), 1u);
  f.output->Allow(1);
  waiter.join();
  EXPECT_TRUE(done);
  EXPECT_EQ(f.queue.Queued(), 0u);
}

// Hands the queue's calls to an output the test keeps, so that it can be read after the queue.
class ForwardedOutput : public ToneOutput {
 public:
  explicit ForwardedOutput(GatedOutput& target) : target_(target) {}
  void Play(const ToneEntry& entry) override { target_.Play(entry); }
  void Interrupt() override { target_.Interrupt(); }

 private:
  // Not owned: the target must outlive the queue that holds this output.
  GatedOutput& target_;
};

TEST(ThreadedSoundQueueTest, DestructionCutsTheSoundingEntryAndDropsTheRest) {
  GatedOutput output;
  {
    ThreadedSoundQueue queue{std::make_unique<ForwardedOutput>(output)};
    for (int i = 0; i < 10; ++i) queue.Add(Tone(i));
    output.Allow(1);
    // The second start means the first entry has finished, which fixes the state at destruction:
    // one finished, one sounding, eight waiting.
    output.WaitForStarted(2);
  }  // returns although the sounding entry never gets leave to finish
  EXPECT_TRUE(output.Interrupted()) << "the sounding entry is cut";
  EXPECT_EQ(output.Started(), 2u) << "the eight waiting entries are dropped, never played";
  const std::vector<ToneEntry> finished = {Tone(0)};
  EXPECT_EQ(output.Finished(), finished) << "only the entry let through finished";
}

}  // namespace
}  // namespace volandra
