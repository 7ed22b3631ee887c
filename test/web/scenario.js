'use strict';
// The scripted run, the same for the terminal edition and the browser edition: each step waits
// until its text is on the screen, then types its keys. Keys are key names (Enter, Escape,
// ArrowDown) or {text}.
const SEED = 7;

const chooseAlabama = [
  {expect: 'Select the STATE by number (1-50)', keys: [{text: '1'}, 'Enter']},
  {expect: 'Enter the Drive (& Path) [A:] ?', keys: [{text: 'A'}, 'Enter']},
  {expect: 'Be sure A:AL.TST is correct?', keys: ['Enter']},
];

const STEPS = [
  {name: 'title', expect: '-=**    V O L A N D R A  **=-', keys: []},
  {expect: 'Press the <ENTER> Key to Continue', keys: ['Enter']},
  {name: 'menu', expect: 'Enter your choice (0 to 8, <D>, <S>, or <T>)', keys: [{text: '2'}]},
  {expect: 'Guess The Capital:', keys: ['Enter']},
  {name: 'right answer', expect: 'The Capital of Colorado is ...?',
   keys: [{text: 'Denver'}, 'Enter']},
  {expect: '**  You Know It **', keys: ['Enter']},
  {name: 'wrong answer', expect: 'The Capital of New Jersey is ...?',
   keys: [{text: 'Boston'}, 'Enter']},
  {expect: '## Bad Guess  - Review Question (Y/N) <N>?', keys: [{text: 'Y'}]},
  {name: 'state review', expect: 'STATE # 3 : New Jersey', keys: ['Enter']},
  {expect: 'Question  3', keys: [{text: '/'}, 'Enter']},
  {expect: 'Enter your choice (0 to 8', keys: [{text: '8'}]},
  {expect: 'Review of all Data:', keys: ['Enter']},
  {name: 'review of all summaries', expect: 'STATE # 1 : Delaware', keys: ['ArrowDown']},
  {expect: 'STATE # 2 : Pennsylvania', keys: ['End']},
  {expect: 'STATE # 50 : Hawaii', keys: ['Escape']},
  {expect: 'End of State Data Review.', keys: ['Enter']},
  {expect: 'Enter your choice (0 to 8', keys: [{text: 'T'}]},
  {expect: 'TEST MENU FOR VOLANDRA', keys: [{text: '1'}]},
  ...chooseAlabama,
  {name: 'sample test on screen',
   expect: 'Where did Alabama rank among the states in population in 1986?',
   keys: [{text: '/'}, 'Enter']},
  {expect: 'TEST MENU FOR VOLANDRA', keys: [{text: '3'}]},
  ...chooseAlabama,
  {expect: 'The number of questions for ( Alabama - State Facts ) are ( 20 )',
   keys: [{text: 'Y'}]},
  {expect: 'How many versions do you wish (26 max.) [1] ...?', keys: [{text: '2'}, 'Enter']},
  {expect: 'Do you wish the answer key (Y/N) [N]', keys: [{text: 'Y'}]},
  {expect: 'Enter drive on which you wish the test printed [B]', keys: ['Enter']},
  {name: 'forms written', expect: 'Your exam(s) has been printed.', keys: ['Enter']},
  {expect: 'TEST MENU FOR VOLANDRA', keys: [{text: '4'}]},
  ...chooseAlabama,
  {expect: 'The header is ... ( Alabama - State Facts ).', keys: [{text: 'Y'}]},
  {expect: 'Press the <ENTER> Key to Continue', keys: ['Enter']},
  {expect: 'Writing # 8', keys: ['Enter']},
  {name: 'printing', expect: 'Writing # 16', keys: ['Enter']},
  {expect: 'TEST MENU FOR VOLANDRA', keys: []},
];

// The files the forms step writes on B:.
const FORMS = ['AL_A.EXM', 'AL_B.EXM'];

module.exports = {SEED, STEPS, FORMS};
