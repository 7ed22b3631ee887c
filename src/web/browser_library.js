// The JavaScript side of browser.h. Each function hands over to the page (Module.page, set up
// by page/main.js); only volandra_wait sleeps, and it is the one Asyncify import.
mergeInto(LibraryManager.library, {
  volandra_wait: function (timeout_ms) {
    return Asyncify.handleSleep(function (wake_up) {
      Module.page.wait(timeout_ms, wake_up);
    });
  },
  volandra_take_key: function () {
    return Module.page.takeKey();
  },
  volandra_present: function (cells, cursor_row, cursor_column) {
    Module.page.present(HEAPU16.subarray(cells >> 1, (cells >> 1) + 25 * 80 * 2), cursor_row,
                        cursor_column);
  },
  volandra_screen_text: function (lines, rows, presenting) {
    Module.page.screenText(UTF8ToString(lines), UTF8ToString(rows), presenting);
  },
  volandra_set_glyphs: function (glyphs) {
    Module.page.setGlyphs(HEAPU32.slice(glyphs >> 2, (glyphs >> 2) + 256));
  },
  volandra_sound_now: function () {
    return Module.page.soundNow();
  },
  volandra_play_tone: function (frequency_hz, start_seconds, duration_seconds) {
    Module.page.playTone(frequency_hz, start_seconds, duration_seconds);
  },
  volandra_seconds_since_midnight: function () {
    const now = new Date();
    return now.getHours() * 3600 + now.getMinutes() * 60 + now.getSeconds() +
        now.getMilliseconds() / 1000;
  },
  volandra_store_file: function (path, written) {
    return Module.page.storeFile(UTF8ToString(path), UTF8ToString(written));
  },
  volandra_file_stored: function (number) {
    return Module.page.fileStored(number);
  },
  volandra_drive_changed: function (path) {
    Module.page.driveChanged(UTF8ToString(path));
  },
  volandra_sound_on: function () {
    return Module.page.soundOn();
  },
  volandra_set_upload_limit: function (bytes) {
    Module.page.setUploadLimit(bytes);
  },
  volandra_refused: function (reason) {
    Module.page.refused(UTF8ToString(reason));
  },
  volandra_print_job: function (title, stream, stream_length) {
    const text = new TextDecoder().decode(HEAPU8.slice(stream, stream + stream_length));
    Module.page.printJob(UTF8ToString(title), text);
  },
  volandra_show_states: function (states, count) {
    Module.page.showStates(Array.from(HEAP32.subarray(states >> 2, (states >> 2) + count)));
  },
  volandra_record_version: function () {
    return Module.page.record.version;
  },
  volandra_record_keep: function (header, lines) {
    return Module.page.record.keep(UTF8ToString(header), UTF8ToString(lines));
  },
  volandra_record_replace: function (text) {
    Module.page.record.replace(UTF8ToString(text));
  },
  volandra_record_report: function (text, boxes) {
    Module.page.record.showReport(UTF8ToString(text),
                                  Array.from(HEAP32.subarray(boxes >> 2, (boxes >> 2) + 50)));
  },
  volandra_record_problem: function (words) {
    Module.page.record.tell(UTF8ToString(words));
  },
  volandra_take_map_answer: function (typed, size, state, hint_shown) {
    const answer = Module.page.takeMapAnswer();
    if (!answer) return 0;
    stringToUTF8(answer.typed, typed, size);
    HEAP32[state >> 2] = answer.state;
    HEAP32[hint_shown >> 2] = answer.hintShown ? 1 : 0;
    return 1;
  },
  volandra_student_name: function (buffer, size) {
    stringToUTF8(Module.page.record.name, buffer, size);
  },
  volandra_student_name_version: function () {
    return Module.page.record.nameVersion;
  },
  volandra_practice_on: function () {
    return Module.page.record.practising();
  },
  volandra_map_state: function (state, name, capital, path_data) {
    Module.page.addMapState(state, UTF8ToString(name), UTF8ToString(capital),
                            UTF8ToString(path_data));
  },
  volandra_samples_ready: function () {
    return Module.page.samplesReady();
  },
  volandra_ended: function () {
    Module.page.ended();
  },
});
