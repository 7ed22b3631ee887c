// Minifies the generated loader in place, as Closure would (Debian's emcc has none): short names,
// dead code dropped. Only Module, which the page sets and reads, keeps its name; with
// DYNAMIC_EXECUTION=0 nothing looks a name up at run time.
// node minify_loader.js TERSER_FOLDER FILE
'use strict';
const fs = require('fs');
const [terserFolder, file] = process.argv.slice(2);
const terser = require(terserFolder);

terser.minify(fs.readFileSync(file, 'utf8'), {
  ecma: 2020,
  toplevel: true,
  compress: {passes: 2},
  mangle: {toplevel: true, reserved: ['Module']},
}).then((result) => {
  fs.writeFileSync(file + '.new', result.code);
  fs.renameSync(file + '.new', file);
}).catch((error) => {
  console.error(`minify_loader.js: ${error.message || error}`);
  process.exit(1);
});
