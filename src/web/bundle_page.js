// Puts the page's scripts into one minified script and its style sheets into one: fewer requests
// and about half the bytes of the separate files.
// node bundle_page.js TERSER_FOLDER OUT.js OUT.css FILE...  (.js files in the order they run,
// .css files in the order they apply)
'use strict';
const fs = require('fs');
const [terserFolder, outScript, outStyle, ...files] = process.argv.slice(2);
const terser = require(terserFolder);

// Written beside, then renamed: a failed build leaves the last whole file or none.
function writeWhole(file, text) {
  fs.mkdirSync(require('path').dirname(file), {recursive: true});
  fs.writeFileSync(file + '.new', text);
  fs.renameSync(file + '.new', file);
}

// Comments and runs of white space go; none of the sheets has white space that matters in a string.
function minifyStyle(text) {
  return text.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ')
      .replace(/ ?([{};,]) ?/g, '$1').replace(/;}/g, '}').trim() + '\n';
}

async function main() {
  const read = (file) => fs.readFileSync(file, 'utf8');
  const scripts = files.filter((file) => file.endsWith('.js'));
  const styles = files.filter((file) => file.endsWith('.css'));
  // One script as the separate ones were: each strict, sharing the global Volandra namespace.
  const source = scripts.map(read).join('\n');
  const result = await terser.minify(source, {ecma: 2020, compress: {passes: 2}, mangle: true});
  writeWhole(outScript, result.code + '\n');
  writeWhole(outStyle, styles.map((file) => minifyStyle(read(file))).join(''));
}

main().catch((error) => {
  console.error(`bundle_page.js: ${error.message || error}`);
  process.exit(1);
});
