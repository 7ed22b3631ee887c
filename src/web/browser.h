#pragma once
// The page's side of the machine: functions written in JavaScript (browser_library.js) that the
// C++ host calls. Times are in milliseconds on the page's clock unless named otherwise.

#include <cstdint>

extern "C" {

// Blocks the program (through Asyncify) until a key arrives or timeout_ms has passed
// (negative: no limit). The page runs on while the program waits.
void volandra_wait(int timeout_ms);
// The oldest key typed and not yet taken: a Unicode character (Enter 13, ESC 27, Backspace 8,
// Tab 9), minus the scan code for an extended key, or 0 when none is waiting.
int volandra_take_key();

// Draws the screen: 25 x 80 cells of (glyph code, attribute), and the 1-based cursor. A code
// beyond 255 is a braille pattern's code point (screen.h).
void volandra_present(const std::uint16_t* cells, int cursor_row, int cursor_column);
// The same screen as a person reads it (screen_text.h), in UTF-8, each line ended by a line
// feed: `lines`, what changed since the screen presented before (for the live region), and
// `rows`, the 25 rows as read, empty for a row of blanks or decoration (for the reading view).
// `presenting`: 0 the program waits for a key, 1 for the next key of a line entry, 2 neither.
void volandra_screen_text(const char* lines, const char* rows, int presenting);
// The Unicode glyph of each CP437 code, given once at start-up.
void volandra_set_glyphs(const std::uint32_t* glyphs);

// Seconds on the sound clock: the audio clock once sound has started, the page's clock before.
double volandra_sound_now();
// Schedules a square wave (a rest when frequency_hz is 0) on the sound clock.
void volandra_play_tone(double frequency_hz, double start_seconds, double duration_seconds);

// Local time of day in seconds.
double volandra_seconds_since_midnight();

// A file written whole in `written` is to take the place of `path` (from /B/): the page starts
// keeping its bytes in the browser's storage under that name and returns a number for
// volandra_file_stored.
int volandra_store_file(const char* path, const char* written);
// How the storage took the file of that number: 0 while it is at it (a volandra_wait() ends when
// it has done), 1 kept (or the page keeps nothing: it said so), -1 refused (the storage is full;
// the page names the file and offers it for download).
int volandra_file_stored(int number);
// A file stands on B: now (its path, from /B/): the page lists it.
void volandra_drive_changed(const char* path);
// Whether tones are heard (the page's Sound button, ?sound=none); silent tones take no time.
bool volandra_sound_on();
// The largest file "Open test files" copies onto B:, in bytes: what a test file may hold.
void volandra_set_upload_limit(double bytes);
// The program will not start: the reason, as a line for the page.
void volandra_refused(const char* reason);
// A print job (UTF-8, form feeds between pages) for the "Printed" list.
void volandra_print_job(const char* title, const char* stream, int stream_length);
// The states (numbers 1 to 50) whose facts the screen shows now, for the map; count 0 for none.
void volandra_show_states(const int* states, int count);
// The study record (web_record.h): the version of the text the page last wrote into the record's
// mirror file; it changes when the page writes it again.
int volandra_record_version();
// Appends `lines` (whole lines) to the record if "Keep my progress" is on, `header` first when
// the record is empty; false when nothing is kept.
bool volandra_record_keep(const char* header, const char* lines);
// Replaces the record with its compacted text while "Keep my progress" is on, unless another tab
// has added to it since.
void volandra_record_replace(const char* text);
// The progress report of the record, for the page's Progress view, and each state's box for its
// map: 50 entries, state k's at k - 1, 0 for a state never asked (StateBoxes).
void volandra_record_report(const char* text, const int* boxes);
// What is wrong with the record kept in the browser, in words.
void volandra_record_problem(const char* words);
// The oldest answer of the page's "Name the state" not yet taken: 1 and its state (1 to 50), the
// name typed (UTF-8, cut to `size` bytes with its NUL) and whether a hint was shown; 0 when none.
int volandra_take_map_answer(char* typed, int size, int* state, int* hint_shown);
// The student's name as the page knows it (asked at the first "Download my record"), as UTF-8
// into `buffer` of `size` bytes, cut short if it must be; and a number that changes when it does.
void volandra_student_name(char* buffer, int size);
int volandra_student_name_version();
// Whether "Practice what I miss" is on.
bool volandra_practice_on();
// State 1 to 50 of the map: its name, its capital (the map quiz's hint) and its outline (SVG path
// data on the map's 975 x 610 units),
// given once at start-up.
void volandra_map_state(int state, const char* name, const char* capital, const char* path_data);
// Whether drive A:'s sample tests are in /A (or known to be missing); the first call asks the
// page for them, and a volandra_wait() ends when they have come.
bool volandra_samples_ready();
// The program has ended.
void volandra_ended();
}
