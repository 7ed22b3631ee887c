// The study record's reader on any bytes: it never fails, every card it adds up is sound, and the
// compaction of a record keeps its totals, its name and its tests.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "machine/study_record.h"

namespace {

bool Sound(const volandra::RecordTotals& totals) {
  for (const auto& [card, c] : totals.cards) {
    if (c.answers < 1 || c.right < 0 || c.right > c.answers || c.hints > c.answers ||
        c.reviews > c.answers || c.near_misses < 0 || c.near_misses > c.Misses() || c.box < 1 || c.box > volandra::kBoxCount || c.last_session < 1 ||
        c.last_session > totals.LastSession()) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const volandra::RecordReading reading = volandra::ReadRecordText(text);
  if (!reading.is_record) return 0;
  if (!Sound(reading.totals)) std::abort();
  if (reading.version > volandra::kRecordVersion) return 0;
  // A small size to keep, so that short inputs are compacted too.
  const std::string compacted = volandra::CompactRecord(text, size / 3);
  const volandra::RecordReading again = volandra::ReadRecordText(compacted);
  if (!again.is_record || !again.warnings.empty() || !(again.totals == reading.totals) ||
      again.name != reading.name || again.tests != reading.tests) {
    std::abort();
  }
  return 0;
}
