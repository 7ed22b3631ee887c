/*
 * Builds study records as text and checks what is read back from them: the totals and box of each
 * card (a kind and a state), sessions, tests, names and warnings. Answer fills in a
 * RecordedAnswer, AnswerLine writes it, and the header line has to come before the first of them.
 * ReadRecordText then adds the lines up. The compaction tests read a text before and after
 * CompactRecord and compare the two, since shortening a record must not change its totals.
 */
#include "machine/study_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace volandra {
namespace {

RecordedAnswer Answer(std::int64_t session, const char* kind, const char* state, bool right) {
  RecordedAnswer answer;
  // The session's last digit becomes the day, so session 2 is stamped 2026-12-02 and the tests can
  // spell the time out. Session 10 gives day 00, which the reader takes as well.
  answer.time = "2026-12-0" + std::to_string(session % 10) + "T10:00:00Z";
  answer.session = session;
  answer.kind = kind;
  answer.state = state;
  answer.right = right;
  return answer;
}

TEST(StudyRecordTest, LinesReadBackAsWritten) {
  RecordedAnswer noted = Answer(2, "capital", "VT", false);
  noted.hint = noted.review = noted.pot_luck = true;
  EXPECT_EQ(AnswerLine(noted),
            "2026-12-02T10:00:00Z\t2\tcapital\tVT\twrong\thint\treview\tpot-luck\n");
  const std::string text = RecordHeaderLine() + AnswerLine(Answer(1, "capital", "VT", true)) +
                           AnswerLine(noted) + AnswerLine(Answer(3, "name", "AL", true));
  // The header's fields are the answer lines' columns.
  EXPECT_TRUE(text.starts_with("time\tsession\tkind\tstate\tresult\tnotes\n"));
  const RecordReading reading = ReadRecordText(text);
  ASSERT_TRUE(reading.is_record);
  EXPECT_TRUE(reading.warnings.empty());
  const CardTotals vermont = reading.totals.Card("capital", "VT");
  // A new card starts in box 1. The right answer of session 1 moved this one to box 2, and the
  // miss of session 2 sent it back to 1.
  EXPECT_EQ(vermont, (CardTotals{2, 1, 1, 1, 1, 2, false, "2026-12-02T10:00:00Z"}));
  EXPECT_EQ(reading.totals.Card("name", "AL").box, 2);
  // The highest session of any card, here that of the one answer about AL.
  EXPECT_EQ(reading.totals.LastSession(), 3);
  // Asking for a card without answers gives zero totals and is no error.
  EXPECT_EQ(reading.totals.Card("rank", "AL").answers, 0);
}

TEST(StudyRecordTest, BoxesAndWhenTheyComeBack) {
  RecordTotals totals;
  // Without a ceiling, six right answers would carry the card from box 1 to box 7; the last two of
  // them test that it stays in box 5.
  for (int session = 1; session <= 6; ++session) totals.Add(Answer(session, "date", "OH", true));
  CardTotals ohio = totals.Card("date", "OH");
  EXPECT_EQ(ohio.box, kBoxCount);  // up one box for each right answer, no higher than the last
  // Box 5 waits 16 sessions and the last answer was in session 6, so the card is due from session
  // 22 and not yet in 21.
  EXPECT_FALSE(ohio.DueIn(6 + 15));
  EXPECT_TRUE(ohio.DueIn(6 + 16));
  totals.Add(Answer(7, "date", "OH", false));
  // ohio is a copy of the totals, so it has to be fetched again to show the new answer.
  ohio = totals.Card("date", "OH");
  EXPECT_EQ(ohio.box, 1);
  EXPECT_FALSE(ohio.DueIn(7));  // answered in this session
  EXPECT_TRUE(ohio.DueIn(8));
  // A card never answered is due from the first session.
  EXPECT_TRUE(CardTotals{}.DueIn(1));
  for (const auto& [box, interval] : {std::pair{1, 1}, {2, 2}, {3, 4}, {4, 8}, {5, 16}}) {
    EXPECT_EQ(BoxInterval(box), interval);
  }
}

// One box up at most in a session, whatever is answered after; a near miss moves no box, a miss
// sends the card back to box 1.
TEST(StudyRecordTest, ACardMovesAtMostOneBoxASession) {
  const auto near_miss = [](std::int64_t session) {
    RecordedAnswer answer = Answer(session, "capital", "ND", false);
    answer.near_miss = true;
    return answer;
  };
  // Traced from box 1: "right, then wrong" goes to 2, then 3, then back to 1. "Wrong, then right"
  // goes to 2, then 1, and stays there, as the later right answer of session 2 no longer moves it.
  // A near miss also uses up its session: the right answer after it leaves the card in box 2.
  const struct {
    const char* name;
    std::vector<RecordedAnswer> answers;
    int box;
  } cases[] = {
      {"right three times in one session",
       {Answer(1, "capital", "ND", true), Answer(1, "capital", "ND", true),
        Answer(1, "capital", "ND", true)},
       2},
      {"right in three sessions",
       {Answer(1, "capital", "ND", true), Answer(2, "capital", "ND", true),
        Answer(3, "capital", "ND", true)},
       4},
      {"wrong, then right in the session",
       {Answer(1, "capital", "ND", true), Answer(2, "capital", "ND", false),
        Answer(2, "capital", "ND", true)},
       1},
      {"right, then wrong in the session",
       {Answer(1, "capital", "ND", true), Answer(2, "capital", "ND", true),
        Answer(2, "capital", "ND", false)},
       1},
      {"a near miss",
       {Answer(1, "capital", "ND", true), Answer(2, "capital", "ND", true), near_miss(3)},
       3},
      {"a near miss, then right in the session",
       {Answer(1, "capital", "ND", true), near_miss(2), Answer(2, "capital", "ND", true)},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = RecordHeaderLine();
    // Goes through written lines and not RecordTotals::Add, so near_miss has to survive writing
    // and reading for the box to come out right.
    for (const RecordedAnswer& answer : c.answers) text += AnswerLine(answer);
    EXPECT_EQ(ReadRecordText(text).totals.Card("capital", "ND").box, c.box);
  }
}

// A near miss is noted on its line, counted apart, and kept through a compaction.
TEST(StudyRecordTest, NearMissesAreNotedAndKept) {
  RecordedAnswer slip = Answer(2, "capital", "MN", false);
  slip.near_miss = true;
  EXPECT_EQ(AnswerLine(slip), "2026-12-02T10:00:00Z\t2\tcapital\tMN\twrong\tnear-miss\n");
  std::string text = RecordHeaderLine();
  // i % 3 gives a near miss, a right answer and a plain miss in turn, ten of each. FullMisses is
  // then the 20 wrong answers less the 10 near misses.
  for (int i = 0; i < 30; ++i)
    text += AnswerLine(i % 3 == 0 ? slip : Answer(2, "capital", "MN", i % 3 == 1));
  const CardTotals card = ReadRecordText(text).totals.Card("capital", "MN");
  EXPECT_EQ(card.near_misses, 10);
  EXPECT_EQ(card.FullMisses(), 10);
  // 100 bytes cannot hold thirty answer lines, so answers have to be folded into a total line.
  const std::string compacted = CompactRecord(text, 100);
  // An answer line begins with its time, so a time between two tabs can only stand in a total
  // line, with the near misses after it.
  EXPECT_NE(compacted.find("\t2026-12-02T10:00:00Z\t"), std::string::npos) << compacted;
  EXPECT_EQ(ReadRecordText(compacted).totals, ReadRecordText(text).totals);
  EXPECT_TRUE(ReadRecordText(compacted).warnings.empty());
  // A right answer is no near miss; more near misses than misses is no total.
  const RecordReading odd =
      ReadRecordText(RecordHeaderLine() + "2026-12-01T10:00:00Z\t1\tname\tMN\tright\tnear-miss\n" +
                     "total\tname\tOH\t3\t1\t0\t0\t1\t1\twrong\t2026-12-01T10:00:00Z\t3\n");
  // The first line notes a near miss on a right answer. The second claims three near misses, but
  // three answers with one right leave only two misses.
  EXPECT_EQ(odd.warnings.size(), 2u);
}

TEST(StudyRecordTest, TornUnknownAndNewerLinesAreSkippedWithAWarning) {
  const std::string good = AnswerLine(Answer(1, "region", "ME", true));
  const std::string newer_header = "# volandra study record\tversion 3\ttime\tsession\tkind\n";
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> warnings;  // "LINE: words"
    std::int64_t answers;
  } cases[] = {
      {"torn last line",
       RecordHeaderLine() + good + "2026-12-01T10:0",
       {"3: a torn or unknown line is skipped"},
       1},
      {"unknown kind and note",
       RecordHeaderLine() + "2026-12-01T10:00:00Z\t1\tflag\tME\tright\n" + good +
           "2026-12-01T10:00:00Z\t1\tregion\tME\tright\tlucky\n",
       {"2: a torn or unknown line is skipped", "4: a torn or unknown line is skipped"},
       1},
      {"CR LF endings",
       RecordHeaderLine() + "2026-12-01T10:00:00Z\t1\tregion\tME\tright\r\n",
       {},
       1},
      {"newer version",
       newer_header + good + "2026-12-01T10:00:00Z\t1\tregion\tME\tright\tlucky\n" +
           "mood\thappy\n",
       {"1: the record is of version 3, newer than this program's 2: what it does not know is "
        "skipped",
        "4: 1 line of the newer version skipped"},
       2},
      {"newer version, two lines skipped",
       newer_header + good + "mood\thappy\n" + "mood\tsad\n",
       {"1: the record is of version 3, newer than this program's 2: what it does not know is "
        "skipped",
        "4: 2 lines of the newer version skipped"},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RecordReading reading = ReadRecordText(c.text);
    ASSERT_TRUE(reading.is_record);
    std::vector<std::string> warnings;
    for (const RecordWarning& w : reading.warnings) {
      warnings.push_back(std::to_string(w.line) + ": " + w.words);
    }
    EXPECT_EQ(warnings, c.warnings);
    // A skipped line must not keep the good lines after it from being counted.
    EXPECT_EQ(reading.totals.Card("region", "ME").answers, c.answers);
  }
  // The header is required even when the rest is sound: a good answer line in first place is
  // refused as well.
  for (const std::string& not_a_record : {std::string("time\tsession\n"), good,
                                          std::string("# volandra study record\tversion x\n")}) {
    const RecordReading reading = ReadRecordText(not_a_record);
    EXPECT_FALSE(reading.is_record) << not_a_record;
    EXPECT_EQ(reading.error, "the first line is not the header of a study record");
  }
  // Empty text is the exception and passes without a header.
  EXPECT_TRUE(ReadRecordText("").is_record);
}

TEST(StudyRecordTest, CompactionKeepsTotalsSessionsAndBoxes) {
  std::string text = RecordHeaderLine();
  const char* states[] = {"VT", "NH", "ME", "CA"};
  for (int session = 1; session <= 400; ++session) {
    for (int s = 0; s < 4; ++s) {
      // VT and ME are asked for capitals, NH and CA for nicknames: four cards with 400 answers
      // each. An answer is wrong when session + s divides by 3, so in session 1 only ME (1 + 2) is
      // missed.
      RecordedAnswer answer =
          Answer(session, s % 2 == 0 ? "capital" : "nickname", states[s], (session + s) % 3 != 0);
      answer.hint = session % 5 == 0;
      answer.review = !answer.right && session % 2 == 0;
      text += AnswerLine(answer);
    }
  }
  text += "torn\n";
  const RecordReading before = ReadRecordText(text);
  const std::string compacted = CompactRecord(text, 2000);
  // The 2000 asked for is not an exact limit, since total lines stand beside the newest answers
  // that are kept as they were.
  EXPECT_LT(compacted.size(), 4000u);
  EXPECT_TRUE(compacted.starts_with(RecordHeaderLine() + "total\tcapital\tME\t"));
  // The last answer is CA in session 400: right, because 403 % 3 is 1, and with a hint, because
  // 400 divides by 5.
  EXPECT_TRUE(
      compacted.ends_with("\t400\tnickname\tCA\tright\thint\n"));  // the torn line is dropped
  const RecordReading after = ReadRecordText(compacted);
  EXPECT_TRUE(after.warnings.empty());
  // Equal totals include the box and the last session, which counts alone cannot give back, so the
  // total lines have to carry them.
  EXPECT_EQ(after.totals, before.totals);
  // Compacted again, as the next run beyond the size does.
  EXPECT_EQ(ReadRecordText(
                CompactRecord(compacted + AnswerLine(Answer(401, "capital", "VT", false)), 100))
                .totals.Card("capital", "VT")
                .answers,
            401);
}

TEST(StudyRecordTest, NamesAndTestsAreKeptBesideTheAnswers) {
  const TestResult test{"2026-12-03T11:00:00Z", 3, "A:CAPS.TST", 8, 2, 10};
  // The file name is third in the struct but last on the line.
  EXPECT_EQ(TestLine(test), "test\t2026-12-03T11:00:00Z\t3\t8\t2\t10\tA:CAPS.TST\n");
  EXPECT_EQ(NameLine("Ann"), "name\tAnn\n");
  // A record of version 1 with its old header reads alike; the last name counts.
  const std::string text =
      "# volandra study record\tversion 1\ttime\tsession\tkind\tstate\tresult\tnotes\n" +
      NameLine("Ann") + AnswerLine(Answer(1, "capital", "VT", false)) + NameLine("Ann Smith") +
      AnswerLine(Answer(2, "capital", "VT", true)) + TestLine(test) +
      // Results that cannot be: more right and wrong than questions, no file, a name with a tab.
      "test\t2026-12-03T11:00:00Z\t3\t8\t3\t10\tA:CAPS.TST\n"
      "test\t2026-12-03T11:00:00Z\t3\t8\t2\t10\t\n"
      "name\tAnn\tSmith\n";
  const RecordReading reading = ReadRecordText(text);
  ASSERT_TRUE(reading.is_record);
  EXPECT_EQ(reading.version, 1);
  EXPECT_EQ(reading.name, "Ann Smith");
  EXPECT_EQ(reading.tests, std::vector<TestResult>{test});
  // The answers end with session 2; session 3 is known only from the test's line.
  EXPECT_EQ(reading.LastSession(), 3);
  EXPECT_EQ(reading.sessions.at(2), (SessionTally{1, 1, "2026-12-02T10:00:00Z"}));
  // One warning for each of the three bad lines, and the bad name line does not replace "Ann
  // Smith".
  EXPECT_EQ(reading.warnings.size(), 3u);
  // Compacted (a version 1 record too), the name and the tests stay.
  for (const std::size_t kept : {std::size_t{0}, std::size_t{40}, text.size()}) {
    const RecordReading after = ReadRecordText(CompactRecord(text, kept));
    // Compaction writes the current header, so a record of version 1 comes out as one of
    // kRecordVersion.
    EXPECT_EQ(after.version, kRecordVersion);
    EXPECT_EQ(after.name, reading.name) << kept;
    EXPECT_EQ(after.tests, reading.tests) << kept;
    EXPECT_EQ(after.totals, reading.totals) << kept;
  }
  // A newer version says so after the header.
  EXPECT_EQ(ReadRecordText(RecordHeaderLine() + "version\t3\n").version, 3);
}

TEST(StudyRecordTest, ANameIsOneLineOfUtf8) {
  // Blanks and line ends around the name go, a tab inside it becomes a space, other controls are
  // dropped, and each byte that is not UTF-8 becomes "?". A tab left in would split the name's
  // line into too many fields.
  const struct {
    std::string typed;
    std::string kept;
  } cases[] = {
      {"Ann Smith", "Ann Smith"},
      {"  Zo\xC3\xAB\t\xC3\x85ngstr\xC3\xB6m\r\n", "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m"},
      {"\x1b]0;owned\a", "]0;owned"},
      {"Ann \xFF\xC3", "Ann ??"},
      {" \t ", ""},
      // Cut at 80 bytes, never inside a letter: 79 a's and a two-byte letter keep the a's.
      {std::string(79, 'a') + "\xC3\xAB", std::string(79, 'a')},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordName(c.typed), c.kept) << c.typed;
}

}  // namespace
}  // namespace volandra
