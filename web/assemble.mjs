// Puts the page together in the build folder, twice: index.html with its
// script, style, worker and WebAssembly beside it, to serve; and
// lossless.html, one file holding all of them, to open from disk.
//
//   node assemble.mjs SOURCE_DIR OUTPUT_DIR SINGLE_FILE_TOOL_JS EXAMPLE...
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { runInNewContext } from 'node:vm';

const [source, output, singleTool, ...examples] = process.argv.slice(2);
const read = (name) => readFileSync(join(source, name), 'utf8');

function fail(reason) {
  console.error(`assemble.mjs: ${reason}`);
  process.exit(1);
}

// The shipped examples, byte for byte, as hexadecimal text.
const exampleList = examples
  .map((path) => ({ name: basename(path), hex: readFileSync(path).toString('hex') }))
  .sort((a, b) => a.name.localeCompare(b.name));
const examplesJs = `window.losslessExamples = ${JSON.stringify(exampleList, null, 1)};\n`;

const template = read('index.html');
const style = read('style.css');
const texts = read('texts.js');
const app = read('app.js');
const worker = read('worker.js');

// Every text of the page in every language, with the same placeholders:
// a text missing from one language stops the build.
{
  const window = {};
  runInNewContext(texts, { window });
  const catalogues = Object.entries(window.losslessTexts || {});
  if (catalogues.length < 2) fail('texts.js should hold the page\'s texts in each of its languages');
  const placeholders = (text) => JSON.stringify((text.match(/\{\w+\}/g) || []).sort());
  const keys = new Set(catalogues.flatMap(([, texts]) => Object.keys(texts)));
  for (const key of keys) {
    const [, first] = catalogues.find(([, texts]) => key in texts);
    for (const [language, texts] of catalogues) {
      if (typeof texts[key] !== 'string') fail(`texts.js: ${key} has no text in ${language}`);
      if (placeholders(texts[key]) !== placeholders(first[key])) {
        fail(`texts.js: ${key} in ${language} has other placeholders than in the other languages`);
      }
    }
  }
}

function page(csp, head, body) {
  for (const marker of ['@CSP@', '<!--STYLE-->', '<!--SCRIPTS-->']) {
    if (template.split(marker).length !== 2) fail(`index.html should hold ${marker} once`);
  }
  // Replaced by functions, so that "$" in the inserted text stays as it is.
  return template.replace('@CSP@', () => csp).replace('<!--STYLE-->', () => head)
    .replace('<!--SCRIPTS-->', () => body);
}

// No request leaves the page: scripts, style, the worker and WebAssembly
// only from the page itself; nothing fetched, posted or framed from
// elsewhere. The explanation's own inline style needs 'unsafe-inline' for
// styles; it has no script.
const common = "default-src 'none'; connect-src 'none'; img-src data:; base-uri 'none'; form-action 'none'";

writeFileSync(join(output, 'style.css'), style);
writeFileSync(join(output, 'texts.js'), texts);
writeFileSync(join(output, 'app.js'), app);
writeFileSync(join(output, 'worker.js'), worker);
writeFileSync(join(output, 'examples.js'), examplesJs);
writeFileSync(join(output, 'index.html'), page(
  `${common}; script-src 'self' 'wasm-unsafe-eval'; worker-src 'self'; style-src 'self' 'unsafe-inline'; frame-src 'self'`,
  '<link rel="stylesheet" href="style.css">',
  '<script src="examples.js"></script>\n<script src="texts.js"></script>\n<script src="app.js"></script>'));

// The single file: the page's scripts (examples, texts, app) inline as one,
// allowed by its hash; the worker's source (the tool with its WebAssembly,
// then worker.js) as an inert block that the page turns into a blob: worker.
const inlineScript = `${examplesJs}${texts}${app}`;
const workerSource = `${readFileSync(singleTool, 'utf8')}\n${worker}`;
for (const [what, text] of [['the page script', inlineScript], ['the worker', workerSource]]) {
  if (/<\/script|<!--/i.test(text)) fail(`${what} holds "</script" or "<!--" and cannot go inline`);
}
const hash = createHash('sha256').update(inlineScript, 'utf8').digest('base64');
writeFileSync(join(output, 'lossless.html'), page(
  `${common}; script-src 'sha256-${hash}' 'wasm-unsafe-eval'; worker-src blob:; style-src 'unsafe-inline'; frame-src 'self'`,
  `<style>\n${style}</style>`,
  `<script type="text/plain" id="worker-source">${workerSource}</script>\n<script>${inlineScript}</script>`));
