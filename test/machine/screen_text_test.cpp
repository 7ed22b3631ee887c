/*
 * Draws a screen before and a screen after, and checks which rows ScreenText gives for the step
 * between them, and in what order. A case lists its texts in UTF-8; Draw turns them into CP437
 * cells and sets the cursor, which matters because the row it stands in can be read last. The
 * result is turned back into UTF-8 before it is compared. Helper functions build the screens that
 * several cases share.
 */
#include "machine/screen_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/cp437.h"
#include "machine/key_decoder.h"

namespace volandra {
namespace {

// A row of text drawn at a place, in UTF-8 as the terminal shows it.
struct Drawn {
  int row;
  int column;
  std::string text;
};

// Order matters here: Draw puts the texts in turn, so a later one overwrites the cells of an
// earlier one where they meet.
struct Shown {
  std::vector<Drawn> drawn;
  int cursor_row = 1;
  int cursor_column = 1;
};

Screen Draw(const Shown& shown) {
  Screen screen;
  for (const Drawn& d : shown.drawn) {
    KeyDecoder glyphs;  // UTF-8 to CP437, as typed text is taken
    glyphs.Feed(d.text);
    int column = d.column;
    // Each key is one glyph, so columns count characters and not bytes: "≈" is three bytes in
    // UTF-8 but fills one cell. The loop ends when the decoder has nothing more to give.
    while (std::optional<std::string> glyph = glyphs.NextKey(true)) {
      screen.Put(d.row, column++, Cell{static_cast<std::uint8_t>((*glyph)[0])});
    }
  }
  screen.SetCursor(shown.cursor_row, shown.cursor_column);
  return screen;
}

// The screens of one question of the on-screen test, as the program draws them.
Shown TestQuestion(const std::string& number, const std::string& wrong, const std::string& question,
                   const std::vector<std::string>& choices) {
  // The prompt fills columns 1 to 47 of row 15, so the cursor at column 49 leaves one blank after
  // it.
  Shown shown{{{1, 1,
                " QUESTION:  " + number +
                    "                 CORRECT:  0                   "
                    "WRONG:  " +
                    wrong},
               {2, 1, std::string(76, '_')},
               {4, 1, question},
               {15, 1, "Type your Answer by letter (A-D) or / & ENTER.?"}},
              15,
              49};
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The third choice is "C) Southern Pine" in row 9, from column 4. Cases that mark the right
    // answer draw "-=>C) Southern Pine" from column 1, so the arrow fills columns 1 to 3 and the
    // words fall on themselves.
    shown.drawn.push_back({7 + static_cast<int>(i), 4,
                           std::string(1, static_cast<char>('A' + i)) + ") " + choices[i]});
  }
  return shown;
}

// The glyph is a string because one such as "─" is several bytes in UTF-8, which a single char
// cannot hold.
std::string Repeat(const std::string& glyph, int times) {
  std::string line;
  for (int i = 0; i < times; ++i) line += glyph;
  return line;
}

// A frame of one glyph around the rows top to bottom, columns left to right.
std::vector<Drawn> Frame(const std::string& glyph, int left, int right, int top, int bottom) {
  // Both ends are included: columns 10 to 65 take 56 glyphs.
  const std::string line = Repeat(glyph, right - left + 1);
  std::vector<Drawn> frame = {{top, left, line}, {bottom, left, line}};
  // The two lines already hold the corners, so a frame of rows 1 to 18 gets side glyphs in rows 2
  // to 17 only.
  for (int row = top + 1; row < bottom; ++row) {
    frame.push_back({row, left, glyph});
    frame.push_back({row, right, glyph});
  }
  return frame;
}

// Takes the screen by value, so shared ones such as kQuestionOne stay as they are. The added texts
// go last and are drawn over the old ones; the cursor does not move.
Shown With(Shown shown, const std::vector<Drawn>& more) {
  shown.drawn.insert(shown.drawn.end(), more.begin(), more.end());
  return shown;
}

// Has to stand before kCases, which copies it: these objects are initialized in the order they are
// written in the file.
const Shown kQuestionOne =
    TestQuestion("1", "0", "What is the state tree of Alabama?",
                 {"California Redwood", "Sitka Spruce", "Southern Pine", "Pecan"});

// The prompt of row 6 is 38 characters from column 5, its last blank included, so the cursor at
// column 43 is on the first free cell.
const Shown kSearchBox = With({{{4, 5, "[Use no punctuation in the material you search for.]"},
                                {6, 5, "Enter the Search Key [20 char. max] ? "},
                                {9, 5, "Enter the STATE NAME."}},
                               6,
                               43},
                              Frame("≈", 2, 65, 3, 7));

// One step from screen to screen. An empty "before" is a blank screen, so all of "after" is new.
struct Case {
  const char* what;
  Shown before;
  Shown after;
  // Affects the order. In a key wait or a line entry the cursor's row comes last, even unchanged,
  // as the final case shows. In a pause the rows stay in order from top to bottom, and an
  // unchanged prompt is left out.
  Presenting presenting;
  std::vector<std::string> expected;
};

// The expected lines also show how a row is tidied: spaced-out letters are joined, a longer gap
// shrinks to two spaces, and the prompt's "-->" goes while the minus of "-5" stays. A changed row
// is given whole, so "Dov" becoming "Dove" reads the full line.
const Case kCases[] = {
    {"a first screen: every row, the frame and the title's spacing left out",
     {},
     With({{{2, 10, "             V O L A N D R A"},
            {4, 10, "      QUIZ MENU:"},
            {6, 10, "    1. State Name             5. Statehood Date/Rank"},
            {20, 15, "Enter your choice (0 to 8, <D>, <S>, or <T>) -->"},
            {23, 1, std::string(79, '_')},
            {24, 5, "[/] or [ESC] to Exit or Return to the Menu. "}},
           24,
           49},
          Frame("°", 10, 65, 1, 18)),
     Presenting::kKeyWait,
     {"VOLANDRA", "QUIZ MENU:", "1. State Name  5. Statehood Date/Rank",
      "Enter your choice (0 to 8, <D>, <S>, or <T>)",
      "[/] or [ESC] to Exit or Return to the Menu."}},
    {"the next question: its letters with the choices' new words, the prompt last",
     With(kQuestionOne, {{9, 1, "-=>C) Southern Pine"},
                         {15, 49, " A"},
                         {17, 1, "The Correct answer is: C] Southern Pine"}}),
     TestQuestion("2", "1", "In what year did Alabama become a state?",
                  {"1825", "1819", "1813", "1814"}),
     Presenting::kKeyWait,
     {"QUESTION:  2  CORRECT:  0  WRONG:  1", "In what year did Alabama become a state?", "A) 1825",
      "B) 1819", "C) 1813", "D) 1814", "Type your Answer by letter (A-D) or / & ENTER.?"}},
    {"a question whose choices are those of the question before: read with them",
     TestQuestion("3", "0", "Is Juneau the capital of Alaska?", {"True", "False"}),
     TestQuestion("4", "0", "Is Boise the capital of Ohio?", {"True", "False"}),
     Presenting::kKeyWait,
     {"QUESTION:  4  CORRECT:  0  WRONG:  0", "Is Boise the capital of Ohio?", "A) True",
      "B) False", "Type your Answer by letter (A-D) or / & ENTER.?"}},
    {"the right answer shown during the pause after a miss",
     With(kQuestionOne, {{15, 49, " A"}}),
     With(kQuestionOne, {{9, 1, "-=>C) Southern Pine"},
                         {15, 49, " A"},
                         {17, 1, "The Correct answer is: C] Southern Pine"}}),
     Presenting::kPause,
     {"C) Southern Pine", "The Correct answer is: C] Southern Pine"}},
    {"a letter typed into a line: its row alone",
     {{{9, 1, "Type in your Choice:    Dov"}}, 9, 28},
     {{{9, 1, "Type in your Choice:    Dove"}}, 9, 29},
     Presenting::kLineEntry,
     {"Type in your Choice:  Dove"}},
    {"a quiz question: the answer's place kept, its rules, marks and bar left out",
     {},
     {{{1, 2, "Question  2                  |                          Score: 50.00"},
       {2, 1, Repeat("─", 78)},
       {4, 5, "The Nickname for Ohio is ...?"},
       {8, 25, "↓↓↓↓↓↓↓"},
       {9, 1, "Type in your Choice:"},
       {12, 15, "  **  Excellent ** "},
       {23, 1, Repeat("▀", 79)},
       {24, 5, "(</> = Rtn to Menu)   (@ = Score/Review)   (? = Hint)  +  <RETURN> "}},
      9,
      21},
     Presenting::kLineEntry,
     {"Question  2  Score: 50.00", "The Nickname for Ohio is ...?", "Excellent",
      "(</> = Rtn to Menu)  (@ = Score/Review)  (? = Hint)  +  <RETURN>", "Type in your Choice:"}},
    {"the search box: its frame of ≈ left out, the entry read last",
     {},
     kSearchBox,
     Presenting::kLineEntry,
     {"[Use no punctuation in the material you search for.]", "Enter the STATE NAME.",
      "Enter the Search Key [20 char. max] ?"}},
    {"the count box framed in Θ",
     {},
     With({{{5, 5, " The number of questions for ( ALABAMA ) are (20) and"},
            {6, 1, "  the number of choices per question are (4)."},
            {7, 1, "  The header is ... ( ALABAMA )."},
            {10, 5, "Correct (Y/N)? "}},
           10,
           20},
          Frame("Θ", 1, 75, 4, 8)),
     Presenting::kKeyWait,
     {"The number of questions for ( ALABAMA ) are (20) and",
      "the number of choices per question are (4).", "The header is ... ( ALABAMA ).",
      "Correct (Y/N)?"}},
    {"a state's summary in its frame of +, the marks before its lines left out",
     {{{12, 10, "Wrong"}}, 24, 53},
     With({{{12, 10, "══> The Correct Answer was Topeka"},
            {14, 1, "+ STATE # 34 : Kansas; Region: Midwest; Capital: Topeka"},
            {17, 1, "+ »The State Bird: the Western Meadowlark; Flower: Sunflower; and"},
            {18, 1, "+ >The State Tree is the Cottonwood."},
            {23, 1, Repeat("≡", 79)},
            {24, 20, "Press the <ENTER> Key to Continue"}},
           24,
           53},
          Frame("+", 1, 80, 13, 22)),
     Presenting::kKeyWait,
     {"The Correct Answer was Topeka", "STATE # 34 : Kansas; Region: Midwest; Capital: Topeka",
      "The State Bird: the Western Meadowlark; Flower: Sunflower; and",
      "The State Tree is the Cottonwood.", "Press the <ENTER> Key to Continue"}},
    {"a state list framed in ♦: the dot after each number is no frame",
     {},
     With({{{2, 5, "1 . AL        11 . HI"}, {3, 5, "2 . AK        12 . ID"}}, 24, 1},
          Frame("♦", 1, 79, 1, 4)),
     Presenting::kKeyWait,
     {"1 . AL  11 . HI", "2 . AK  12 . ID"}},
    {"a choice typed after the prompt's arrow, and a sign that is no arrow",
     {{{18, 25, "Select one (0-5) -->"}}, 18, 45},
     {{{18, 25, "Select one (0-5) -->1"}, {20, 5, "It is -5 degrees"}}, 18, 46},
     Presenting::kPause,
     {"Select one (0-5)  1", "It is -5 degrees"}},
    {"the map's braille and a lone answer typed are told apart",
     {{{9, 1, "Type in your Choice:"}}, 9, 25},
     {{{5, 30, "⣿⣿⡇ ⢸⣿"}, {9, 1, "Type in your Choice:    /"}}, 9, 26},
     Presenting::kKeyWait,
     {"Type in your Choice:  /"}},
    {"the same screen again: nothing to read", kSearchBox, kSearchBox, Presenting::kLineEntry, {}},
    {"only a row below the cursor changed: it, then the cursor's row",
     kSearchBox,
     With(kSearchBox, {{11, 5, "You must enter something to look for!"}}),
     Presenting::kKeyWait,
     {"You must enter something to look for!", "Enter the Search Key [20 char. max] ?"}},
};

TEST(ScreenTextTest, ReadsTheChangeOfEachScreenAsAPersonWould) {
  for (const Case& c : kCases) {
    std::vector<std::string> read;
    for (const std::string& line : ScreenText(Draw(c.before), Draw(c.after), c.presenting)) {
      read.push_back(Cp437ToUtf8(line));
    }
    // Comparing whole lists checks the order too, and that nothing extra is read. A mismatch does
    // not stop the cases after it.
    EXPECT_EQ(read, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace volandra
