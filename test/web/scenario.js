'use strict';
// The scripted run, the same for the terminal edition and the browser edition: each step waits
// until its text is on the screen, then does its keys. A key is a key name as the browser gives
// it (Enter, Escape, ArrowDown, F10), {text} typed on a keyboard, {soft} typed on an on-screen
// keyboard, {tap} a key name given by its touch button, or {open} a file copied onto B: (in the
// browser by "Open test files").
const path = require('path');

const SEED = 7;
const OPENED_TEST = path.resolve(__dirname, '../fixtures/output/AL.TST');

const MENU = 'Enter your choice (0 to 8, <D>, <S>, or <T>)';
// Sounds may hold a screen half drawn for a while (a full sound queue shows the screen as it
// is): steps that make sounds wait for the screen's last words too.
const PRESS_ENTER = 'Press the <ENTER> Key to Continue';

const chooseAlabama = (drive) => [
  {expect: 'Select the STATE by number (1-50)', keys: [{text: '1'}, 'Enter']},
  {expect: 'Enter the Drive (& Path) [A:] ?', keys: [{text: drive}, 'Enter']},
  {expect: `Be sure ${drive}:AL.TST is correct?`, keys: ['Enter']},
];

// Keys the review of all summaries does not move by; it only beeps at them.
const notMoving = ['Insert', 'Delete', 'ArrowLeft', 'ArrowRight', 'Tab', 'Backspace',
                   {tap: 'ArrowLeft'}, {tap: 'ArrowRight'}];

// Keys the menu refuses: each is echoed and refused. F11 and F12, which the review uses, reach
// the program in the browser too.
const refusedKeys = ['F11', 'F12', 'Insert', 'Delete', {text: '9'}].flatMap((key) => [
  {expect: MENU, keys: [key]},
  {name: `${key.text ?? key} at the menu`,
   expect: 'Try one of the single keys given in the list.', keys: ['Enter']},
]);

const STEPS = [
  {name: 'title', expect: ['-=**    V O L A N D R A  **=-', PRESS_ENTER], keys: ['Enter']},
  {name: 'menu', expect: MENU, keys: []},
  ...refusedKeys,
  {expect: MENU, keys: ['F10']},
  {name: 'music and colour section',
   expect: 'This section will allow you to turn Music and Color on/off.',
   keys: ['F2', 'F1', 'F3', 'F4', {text: 'x'}]},
  {name: 'menu without colour', expect: MENU, keys: [{tap: 'F10'}]},
  {expect: 'This section will allow you to turn Music and Color on/off.',
   keys: [{tap: 'F4'}, {tap: 'F2'}, {tap: 'F1'}, {tap: 'F3'}, {tap: 'Enter'}]},
  {name: 'menu in colour again', expect: MENU, keys: [{text: '2'}]},
  {expect: 'Guess The Capital:', keys: ['Enter']},
  {name: 'right answer', expect: 'Name the Capital of Virginia.',
   keys: [{text: 'Richmondd'}, 'Backspace', 'Enter']},
  {name: 'praise', expect: ['**  In the Grove **', PRESS_ENTER], keys: ['Enter']},
  {name: 'wrong answer', expect: 'Name the Capital of Pennsylvania.',
   keys: [{soft: 'Boston'}, {tap: 'Enter'}]},
  {expect: '## Bad Guess  - Review Question (Y/N) <N>?', keys: [{soft: 'Y'}]},
  {name: 'state review', expect: ['STATE # 2 : Pennsylvania', PRESS_ENTER], keys: ['Enter']},
  {expect: 'Question  3', keys: [{tap: 'Escape'}]},
  {name: 'menu after the quiz', expect: 'Enter your choice (0 to 8', keys: [{text: '8'}]},
  {expect: 'Review of all Data:', keys: ['Enter']},
  {name: 'review of all summaries', expect: 'STATE # 1 : Delaware',
   keys: [...notMoving, 'PageDown']},
  {name: 'PgDn in the review', expect: 'STATE # 2 : Pennsylvania', keys: ['End']},
  {name: 'End in the review', expect: 'STATE # 50 : Hawaii', keys: ['PageUp']},
  {name: 'PgUp in the review', expect: 'STATE # 49 : Alaska', keys: ['Home']},
  {name: 'Home in the review', expect: 'STATE # 1 : Delaware', keys: [{tap: 'ArrowDown'}]},
  {expect: 'STATE # 2 : Pennsylvania', keys: [{tap: 'ArrowUp'}]},
  {expect: 'STATE # 1 : Delaware', keys: ['ArrowDown']},
  {expect: 'STATE # 2 : Pennsylvania', keys: ['ArrowUp']},
  // The buttons for the keys a browser may keep: F11, F12 and Ctrl+Enter.
  {expect: 'STATE # 1 : Delaware', keys: [{tap: 'F12'}]},
  {expect: 'STATE # 50 : Hawaii', keys: [{tap: 'F11'}]},
  {expect: 'STATE # 1 : Delaware', keys: [{tap: 'Control+Enter'}]},
  {name: 'Ctrl+Enter in the review', expect: 'STATE # 2 : Pennsylvania', keys: ['Escape']},
  {expect: 'End of State Data Review.', keys: ['Enter']},
  {expect: 'Enter your choice (0 to 8', keys: [{text: 'T'}]},
  {name: 'test menu', expect: 'TEST MENU FOR VOLANDRA', keys: [{text: '1'}]},
  ...chooseAlabama('A'),
  {name: 'sample test on screen',
   expect: 'Which nickname belongs to Alabama?',
   keys: [{text: '/'}, 'Enter']},
  {expect: 'TEST MENU FOR VOLANDRA', keys: [{text: '3'}]},
  ...chooseAlabama('A'),
  {expect: 'The number of questions for ( Alabama - State Facts ) are ( 20 )',
   keys: [{text: 'Y'}]},
  {expect: 'How many versions do you wish (26 max.) [1] ...?', keys: [{text: '2'}, 'Enter']},
  {expect: 'Do you wish the answer key (Y/N) [N]', keys: [{text: 'Y'}]},
  {expect: 'Enter drive on which you wish the test printed [B]', keys: ['Enter']},
  {name: 'forms written', expect: 'Your exam(s) has been printed.', keys: ['Enter']},
  {expect: 'TEST MENU FOR VOLANDRA', keys: [{text: '4'}]},
  ...chooseAlabama('A'),
  {expect: 'The header is ... ( Alabama - State Facts ).', keys: [{text: 'Y'}]},
  {expect: 'Press the <ENTER> Key to Continue', keys: ['Enter']},
  {expect: 'Writing # 8', keys: ['Enter']},
  {name: 'printing', expect: 'Writing # 16', keys: ['Enter']},
  {expect: 'TEST MENU FOR VOLANDRA', keys: [{open: OPENED_TEST}, {text: '1'}]},
  ...chooseAlabama('B'),
  // In the seed's order of this test's questions, three come before the one that shows accents
  // and a frame glyph.
  {expect: 'When did Alabama become a state?', keys: [{text: 'A'}, 'Enter']},
  {expect: 'What is the state bird?', keys: [{text: 'A'}, 'Enter']},
  {expect: 'Which city is the capital', keys: [{text: 'A'}, 'Enter']},
  {name: 'opened test on screen', expect: 'Café or café? Choose', keys: [{text: '/'}, 'Enter']},
  {expect: 'TEST MENU FOR VOLANDRA', keys: []},
];

// The files on B: at the end, in order: the test the run opened and the forms it wrote.
const DRIVE_B = ['AL.TST', 'AL_A.EXM', 'AL_B.EXM'];

module.exports = {SEED, STEPS, DRIVE_B};
