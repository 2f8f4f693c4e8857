// The page: keeps the problem's bytes, hands them to the worker after each
// change and shows what comes back. Nothing here decides or explains
// anything: the verdict, the report and the explanation come from the tool
// itself, in the page's language; the page's own texts are in texts.js.
'use strict';

const $ = (id) => document.getElementById(id);

// The page's language: the one the reader chose here before (kept in this
// browser's local storage), else the first of the browser's languages that
// the page speaks, else English. The tool knows them by number.
const texts = window.losslessTexts;
const toolLanguage = { en: 0, hu: 1 };
const languageKey = 'lossless-language';

function browserLanguage() {
  const wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
  for (const tag of wanted) {
    const lower = String(tag).toLowerCase();
    if (lower.startsWith('hu')) return 'hu';
    if (lower.startsWith('en')) return 'en';
  }
  return 'en';
}

function storedLanguage() {
  try {
    const stored = localStorage.getItem(languageKey);
    return Object.hasOwn(texts, stored) ? stored : null;
  } catch {
    return null; // storage refused, as in some private windows
  }
}

let language = storedLanguage() || browserLanguage();

// A text of the page in its language, each {name} replaced by values[name].
function t(key, values = {}) {
  return texts[language][key].replace(/\{(\w+)\}/g, (_, name) => String(values[name]));
}

// The same as nodes to append, where values may be elements.
function tNodes(key, values) {
  return texts[language][key].split(/\{(\w+)\}/).map((part, i) => (i % 2 ? values[part] : part));
}

function number(n) {
  return n.toLocaleString(language);
}

const textarea = $('problem');
const gutter = $('gutter');
const verdictBox = $('verdict');
const progress = $('progress');
const frame = $('explanation');

// The problem as the tool gets it. Bytes from a file, an example or an
// address are kept as they are until the text is edited; from then on the
// text is encoded as the file was (its character set, line ends and
// byte-order mark).
const state = {
  bytes: new Uint8Array(0),
  name: 'problem.txt',
  encoding: 'utf-8',
  crlf: false,
  byteOrderMark: false,
  tail: new Uint8Array(0), // the bytes past what the text area shows
  report: null,
  json: null,
  html: null,
  hintLines: new Set(),
  hints: [],
  // What the page says about the problem's source and about the verdict,
  // kept as keys and values so that a change of language can say it again.
  source: null,
  verdict: { key: 'start' },
};

// windows-1250 as the browser decodes it, byte for byte, for writing an
// edited file back in its own character set.
const windows1250 = new Map();
{
  const decoder = new TextDecoder('windows-1250');
  for (let b = 0; b < 256; ++b) windows1250.set(decoder.decode(new Uint8Array([b])), b);
}

function encodeText(text) {
  if (state.crlf) text = text.replace(/\n/g, '\r\n');
  let bytes;
  if (state.encoding === 'utf-8') {
    bytes = new TextEncoder().encode(text);
  } else {
    const out = [];
    for (const ch of text) {
      const b = windows1250.get(ch);
      if (b !== undefined) out.push(b);
      else out.push(...new TextEncoder().encode(ch)); // not in the file's character set
    }
    bytes = Uint8Array.from(out);
  }
  if (!state.byteOrderMark) return bytes;
  const marked = new Uint8Array(bytes.length + 3);
  marked.set([0xef, 0xbb, 0xbf]);
  marked.set(bytes, 3);
  return marked;
}

// A text area takes seconds to lay out hundreds of thousands of lines, and
// freezes the page meanwhile: it shows at most the first lines of a large
// problem, and the rest is kept, as bytes, after whatever it holds.
const shownLines = 2000;
const shownBytes = 256 * 1024;

function showingCut(bytes) {
  let cut = bytes.length;
  for (let i = 0, lines = 0; i < bytes.length; ++i) {
    if (bytes[i] === 0x0a && ++lines === shownLines) {
      cut = i;
      break;
    }
  }
  if (cut > shownBytes) {
    const lf = bytes.subarray(0, shownBytes).lastIndexOf(0x0a);
    cut = lf > 0 ? lf : shownBytes;
    while (cut > 0 && (bytes[cut] & 0xc0) === 0x80) --cut; // not inside a UTF-8 character
  }
  if (cut > 0 && cut < bytes.length && bytes[cut - 1] === 0x0d) --cut; // not inside CR LF
  return cut;
}

// Text for the text area: UTF-8 when the bytes are UTF-8, else the
// Central European Windows character set such a file was most likely
// saved in.
function showBytes(bytes, name, origin) {
  const marked = bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf;
  const cut = showingCut(bytes);
  const head = bytes.subarray(marked ? 3 : 0, Math.max(cut, marked ? 3 : 0));
  try {
    new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bytes);
    state.encoding = 'utf-8';
    state.byteOrderMark = marked;
  } catch {
    state.encoding = 'windows-1250';
    state.byteOrderMark = false;
  }
  const text = state.encoding === 'utf-8'
    ? new TextDecoder('utf-8', { ignoreBOM: true }).decode(head)
    : new TextDecoder('windows-1250').decode(bytes.subarray(0, cut));
  state.crlf = text.includes('\r\n');
  state.bytes = bytes;
  state.tail = bytes.slice(cut);
  state.name = name;
  textarea.value = text;
  const details = [state.encoding === 'utf-8' ? 'utf8' : 'notUtf8'];
  if (state.crlf) details.push('crlf');
  if (state.byteOrderMark) details.push('byteOrderMark');
  state.source = { key: origin, name, size: bytes.length, details, tail: state.tail.length };
  showSource();
  hideShareLink();
  updateGutter();
  run();
}

// Where the problem came from, in the page's language.
function showSource() {
  const source = state.source;
  let note = '';
  if (source && source.key === 'edited') {
    note = source.tail ? t('editedLarge', { name: source.name, size: number(source.tail) }) : t('edited', { name: source.name });
  } else if (source) {
    const details = source.details.map((key) => t(key)).join(', ');
    note = `${t(source.key, { name: source.name, size: number(source.size), details })} ${t('asTheyAre')}`;
    if (source.tail) note += ` ${t('tooLarge', { size: number(source.tail) })}`;
  }
  $('source').textContent = note;
}

function edited() {
  const head = encodeText(textarea.value);
  state.bytes = new Uint8Array(head.length + state.tail.length);
  state.bytes.set(head);
  state.bytes.set(state.tail, head.length);
  if (!state.source || state.source.key !== 'edited') {
    state.source = { key: 'edited', name: state.name, tail: state.tail.length };
    showSource();
  }
  hideShareLink();
  updateGutter();
  mark('pending');
  clearTimeout(edited.timer);
  edited.timer = setTimeout(run, 120);
}

// The line numbers beside the text; a line a hint is about is marked with
// "!" as well as a colour.
function updateGutter() {
  const lines = textarea.value.split('\n').length;
  const part = document.createDocumentFragment();
  let plain = '';
  for (let n = 1; n <= lines; ++n) {
    if (state.hintLines.has(n)) {
      if (plain) part.append(plain);
      plain = '';
      const mark = document.createElement('span');
      mark.className = 'hinted';
      mark.textContent = `! ${n}`;
      part.append(mark, '\n');
    } else {
      plain += `${n}\n`;
    }
  }
  if (plain) part.append(plain);
  gutter.replaceChildren(part);
  gutter.scrollTop = textarea.scrollTop;
}

function selectLine(n) {
  const lines = textarea.value.split('\n');
  let start = 0;
  for (let i = 0; i < n - 1 && i < lines.length; ++i) start += lines[i].length + 1;
  const end = start + (lines[n - 1] || '').length;
  textarea.focus();
  textarea.setSelectionRange(start, end);
  const lineHeight = parseFloat(getComputedStyle(textarea).lineHeight) || 24;
  textarea.scrollTop = Math.max(0, (n - 3) * lineHeight);
}

// Where the page is, for scripts that drive it: pending (an edit waits to
// run), working, done or cancelled.
function mark(where) {
  document.documentElement.dataset.run = where;
}

// Running. One worker at a time; a newer problem replaces a run still
// going, by replacing the worker.
let worker = null;
let busy = false;
let runId = 0;
let workerUrl = null;

function startWorker() {
  const source = $('worker-source');
  let w;
  if (source) {
    workerUrl = workerUrl || URL.createObjectURL(new Blob([source.textContent], { type: 'text/javascript' }));
    w = new Worker(workerUrl);
  } else {
    try {
      w = new Worker('worker.js');
    } catch {
      // Browsers start no worker from a file on disk for a page opened
      // from disk: that is what the single file is for.
      showMessage('fromDisk');
      return null;
    }
  }
  w.onmessage = heard;
  w.onerror = (event) => {
    event.preventDefault();
    finished();
    worker = null;
    showMessage('noWorker', { reason: event.message || null });
  };
  return w;
}

// Runs the tool on the problem: the verdict and the explanation; or, with
// explainOnly, the explanation alone, keeping the verdict and the report.
function run(explainOnly = false) {
  clearTimeout(edited.timer);
  const id = ++runId;
  if (busy && worker) {
    worker.terminate();
    worker = null;
  }
  if (!worker) worker = startWorker();
  if (!worker) return;
  busy = true;
  mark('working');
  if (!explainOnly) state.report = null;
  state.json = state.html = null;
  setDownloads();
  clearTimeout(run.progressTimer);
  run.progressTimer = setTimeout(() => { if (busy && id === runId) progress.hidden = false; }, 250);
  run.started = performance.now();
  worker.postMessage({ id, bytes: state.bytes.slice(), name: state.name, language: toolLanguage[language], explainOnly });
}

function finished() {
  busy = false;
  mark('done');
  clearTimeout(run.progressTimer);
  progress.hidden = true;
}

function cancel() {
  if (!busy) return;
  ++runId;
  worker.terminate();
  worker = null;
  finished();
  mark('cancelled');
  showMessage('cancelled');
}

const iso88592 = new TextDecoder('iso-8859-2');

function heard(event) {
  const message = event.data;
  if (message.id !== runId) return;
  if (message.kind === 'verdict') {
    if (message.code === 2) {
      finished();
      showMessage('unreadable', { reason: new TextDecoder().decode(message.report) });
      return;
    }
    state.report = message.report;
    const lines = iso88592.decode(message.report).split('\n');
    state.verdict = { key: message.code === 0 ? 'lossless' : 'lossy', words: message.words, word: lines[lines.length - 2] };
    showVerdict();
    // How long it took, for benchmarks: in the tool, from the edit, and
    // since the page began to load.
    verdictBox.dataset.tool = message.milliseconds.toFixed(1);
    verdictBox.dataset.run = (performance.now() - run.started).toFixed(1);
    verdictBox.dataset.sinceLoad = performance.now().toFixed(1);
    setDownloads();
  } else if (message.kind === 'explanation') {
    finished();
    state.html = message.html;
    state.json = message.json;
    // The verdict's words again, in the language of the explanation.
    if (state.verdict.words !== undefined) {
      state.verdict.words = message.words;
      showVerdict();
    }
    showHints(JSON.parse(message.json).hints || []);
    frame.srcdoc = message.html;
    setDownloads();
  } else if (message.kind === 'failed') {
    finished();
    worker = null;
    showMessage('stopped', { reason: message.message });
  }
}

// A sentence in the verdict's place, instead of a verdict.
function showMessage(key, values = {}) {
  state.verdict = { key, values };
  showVerdict();
}

// The verdict, with the tool's words for it and the report's own last line;
// or the sentence in its place.
function showVerdict() {
  const verdict = state.verdict;
  if (verdict.words === undefined) {
    const values = { ...verdict.values };
    if (verdict.key === 'noWorker' && !values.reason) values.reason = t('unknownError');
    verdictBox.className = 'verdict';
    verdictBox.textContent = t(verdict.key, values);
    return;
  }
  // The words start the headline: with a capital letter.
  const words = verdict.words.charAt(0).toLocaleUpperCase(language) + verdict.words.slice(1);
  verdictBox.className = `verdict ${verdict.key}`;
  verdictBox.replaceChildren(
    t(verdict.key, { verdict: words }),
    ' ',
    Object.assign(document.createElement('span'), { className: 'word' }));
  // The report's word is Hungarian whatever the page's language.
  verdictBox.lastChild.append(...tNodes('reportSays', {
    word: Object.assign(document.createElement('span'), { lang: 'hu', textContent: verdict.word }),
  }));
}

function showHints(hints) {
  state.hints = hints;
  const list = $('hints');
  list.replaceChildren();
  state.hintLines = new Set();
  for (const hint of hints) {
    const item = document.createElement('li');
    if (hint.line) {
      state.hintLines.add(hint.line);
      const go = document.createElement('button');
      go.type = 'button';
      go.textContent = t('hintLine', { line: hint.line });
      go.addEventListener('click', () => selectLine(hint.line));
      item.append(go, ' ');
    }
    item.append(hint.text);
    if (hint.repaired) {
      const code = document.createElement('code');
      code.textContent = hint.repaired;
      // On a line of its own: a hint's text ends with no full stop.
      const repair = Object.assign(document.createElement('span'), { className: 'repair' });
      repair.append(t('probablyMeant'), ' ', code);
      item.append(' ', repair);
    }
    list.append(item);
  }
  $('hints-box').hidden = hints.length === 0;
  updateGutter();
}

// Downloads.
function stem() {
  return state.name.replace(/\.[^.]*$/, '') || t('noStem');
}

function download(bytes, name, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

function setDownloads() {
  $('download-report').disabled = !state.report;
  $('download-json').disabled = !state.json;
  $('download-html').disabled = !state.html;
}

// The report as the tool writes it: with LF, or with every LF written as
// CR LF, as a Windows build writes its text files.
function reportBytes() {
  if ($('line-ends').value === 'lf') return state.report;
  const out = [];
  for (const b of state.report) {
    if (b === 0x0a) out.push(0x0d);
    out.push(b);
  }
  return Uint8Array.from(out);
}

// Sharing, in the address's fragment as base64url.
function toBase64Url(bytes) {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text) {
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

function hideShareLink() {
  $('share-link').hidden = true;
}

function share() {
  const encoded = toBase64Url(state.bytes);
  const field = $('share-link');
  field.hidden = false;
  if (encoded.length > 1500000) {
    field.value = t('shareTooLarge');
    return;
  }
  history.replaceState(null, '', `#problem=${encoded}`);
  field.value = location.href;
  field.focus();
  field.select();
}

function loadFromAddress() {
  const match = /^#problem=([A-Za-z0-9_-]*)$/.exec(location.hash);
  if (!match) return false;
  try {
    showBytes(fromBase64Url(match[1]), 'problem.txt', 'fromAddress');
  } catch {
    showMessage('noProblemInAddress');
  }
  return true;
}

async function openFile(file) {
  if (!file) return;
  showBytes(new Uint8Array(await file.arrayBuffer()), file.name, 'opened');
}

// Wiring.
textarea.addEventListener('input', edited);
textarea.addEventListener('scroll', () => { gutter.scrollTop = textarea.scrollTop; });
$('cancel').addEventListener('click', cancel);
$('open').addEventListener('click', () => $('file').click());
$('file').addEventListener('change', (event) => {
  openFile(event.target.files[0]);
  event.target.value = '';
});
document.addEventListener('dragover', (event) => {
  event.preventDefault();
  $('drop-zone').classList.add('dragging');
});
document.addEventListener('dragleave', () => $('drop-zone').classList.remove('dragging'));
document.addEventListener('drop', (event) => {
  event.preventDefault();
  $('drop-zone').classList.remove('dragging');
  openFile(event.dataTransfer.files[0]);
});
$('download-report').addEventListener('click', () => download(reportBytes(), t('reportFile', { stem: stem() }), 'text/plain'));
$('download-json').addEventListener('click', () => download(state.json, t('jsonFile', { stem: stem() }), 'application/json'));
$('download-html').addEventListener('click', () => download(state.html, t('htmlFile', { stem: stem() }), 'text/html'));
$('share').addEventListener('click', share);
window.addEventListener('hashchange', loadFromAddress);
frame.addEventListener('load', () => {
  // The explanation is as tall as it is, so that the page scrolls, not the frame.
  try {
    frame.style.height = `${frame.contentDocument.documentElement.scrollHeight + 20}px`;
  } catch {
    // Without access to the frame it keeps its own scroll bar.
  }
});

const examples = $('examples');
for (const [index, example] of (window.losslessExamples || []).entries()) {
  examples.append(new Option(example.name, String(index)));
}
examples.addEventListener('change', () => {
  const example = window.losslessExamples[Number(examples.value)];
  if (!example) return;
  const bytes = Uint8Array.from(example.hex.match(/../g) || [], (h) => parseInt(h, 16));
  showBytes(bytes, example.name, 'example');
});

// The page's texts in its language; then, for a problem already decided,
// the explanation again in that language (the report stays as it is). A
// problem the tool refused is run again for the reason in that language.
function showLanguage() {
  document.documentElement.lang = language;
  document.title = t('title');
  for (const e of document.querySelectorAll('[data-text]')) e.textContent = t(e.dataset.text);
  // Markup from texts.js only, never from the problem.
  for (const e of document.querySelectorAll('[data-html]')) e.innerHTML = t(e.dataset.html);
  for (const e of document.querySelectorAll('[data-aria-label]')) e.setAttribute('aria-label', t(e.dataset.ariaLabel));
  for (const e of document.querySelectorAll('[data-title]')) e.title = t(e.dataset.title);
  $('language').value = language;
  showSource();
  showVerdict();
  showHints(state.hints);
}

const languages = $('language');
for (const [code, catalogue] of Object.entries(texts)) {
  languages.append(Object.assign(new Option(catalogue.languageName, code), { lang: code }));
}
languages.addEventListener('change', () => {
  if (!Object.hasOwn(texts, languages.value)) return;
  language = languages.value;
  try {
    localStorage.setItem(languageKey, language);
  } catch {
    // Not kept: the choice holds for this visit only.
  }
  showLanguage();
  if (document.documentElement.dataset.run === 'pending') run();
  else if (state.report && state.verdict.words !== undefined) run(true);
  else if (busy || state.verdict.key === 'unreadable') run();
});
showLanguage();

const onWindows = /Windows/.test(navigator.userAgentData ? navigator.userAgentData.platform : navigator.userAgent);
$('line-ends').value = onWindows ? 'crlf' : 'lf';
worker = startWorker();
if (!loadFromAddress()) updateGutter();
