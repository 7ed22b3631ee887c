// Reads the GIFT files given with gift-pegjs and prints, for each, its category (a "//" in it
// being a "/" of a name, as Moodle takes category paths), then each
// question as one line: the text, the right answer, then the wrong ones, separated by tabs, with
// every run of white space as one blank. Any other kind of question fails the run.
'use strict';
const fs = require('fs');
const {parse} = require('gift-pegjs');

const plain = (text) => text.split(/\s+/).join(' ').trim();

for (const file of process.argv.slice(2)) {
  for (const item of parse(fs.readFileSync(file, 'utf8'))) {
    if (item.type === 'Category') {
      console.log(`category\t${item.title.split('//').join('/')}`);
      continue;
    }
    if (item.type !== 'MC') throw new Error(`${file}: a question of type ${item.type}`);
    const right = item.choices.filter((choice) => choice.isCorrect);
    const wrong = item.choices.filter((choice) => !choice.isCorrect);
    if (right.length !== 1) throw new Error(`${file}: ${right.length} right answers`);
    console.log([item.stem.text, ...right.concat(wrong).map((c) => c.text.text)].map(plain).join('\t'));
  }
}
