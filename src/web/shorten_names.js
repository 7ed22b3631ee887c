// Gives the loader's own names one or two letters, as Closure would (Debian's emcc has none):
// node shorten_names.js TERSER_JS FILE. Only Module, which the page sets and reads, keeps its name;
// with DYNAMIC_EXECUTION=0 nothing looks a name up at run time.
'use strict';
const fs = require('fs');
const [terserFile, file] = process.argv.slice(2);
// Emscripten's copy of terser exports its syntax tree only; parse and print are taken from inside.
const terser = {exports: {}};
new Function('exports', 'module', 'require',
             fs.readFileSync(terserFile, 'utf8') + '\nexports.parse = parse;\nexports.OutputStream = OutputStream;')(
    terser.exports, terser, require);
const {parse, OutputStream} = terser.exports;
const tree = parse(fs.readFileSync(file, 'utf8'));
tree.figure_out_scope({});
// Letters in the order the file uses them most, so that the names compress best.
tree.compute_char_frequency({});
tree.mangle_names({toplevel: true, reserved: ['Module']});
const out = OutputStream({});
tree.print(out);
fs.writeFileSync(file, out.get());
