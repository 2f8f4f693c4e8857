// Drives the web page in headless Chromium and compares what it shows and
// downloads with what the native tools write for the same bytes.
//
//   node in_browser.mjs BUILD_WEB NATIVE_BIN [SCREENSHOT_DIR]
//
// BUILD_WEB is the web preset's build folder (lossless.html, index.html);
// NATIVE_BIN holds lossless, lossless-explain and
// benchmarks/generate_problem. Screenshots at 390 and 1280 px wide, in
// English and in Hungarian, go to SCREENSHOT_DIR when given.
import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, extname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const [webDir, binDir, screenshotDir] = process.argv.slice(2).map((p) => p && resolve(p));
if (!webDir || !binDir) {
  console.error('usage: node in_browser.mjs BUILD_WEB NATIVE_BIN [SCREENSHOT_DIR]');
  process.exit(2);
}
const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const work = mkdtempSync(join(tmpdir(), 'lossless-web-'));
const downloads = join(work, 'downloads');
const single = pathToFileURL(join(webDir, 'lossless.html')).href;

const failures = [];
function check(ok, what) {
  if (!ok) failures.push(what);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
}

// The native tools on a problem's bytes: the report (LF, as on Linux) and
// the explanations in language, the problem being named name in the
// current folder.
function native(bytes, name = 'problem.txt', language = 'en') {
  const dir = mkdtempSync(join(work, 'native-'));
  writeFileSync(join(dir, name), bytes);
  execFileSync(join(binDir, 'lossless'), [name, 'report.txt'], { cwd: dir, stdio: 'pipe' });
  const explain = (format) => execFileSync(join(binDir, 'lossless-explain'), ['--lang', language, '--format', format, name],
    { cwd: dir, maxBuffer: 1 << 28 });
  const result = { report: readFileSync(join(dir, 'report.txt')), html: explain('html'), json: explain('json') };
  rmSync(dir, { recursive: true });
  return result;
}
const crlf = (bytes) => Buffer.from(bytes.toString('latin1').replace(/\n/g, '\r\n'), 'latin1');
const lossless = (report) => !report.toString('latin1').trimEnd().endsWith('nem vesztes\xe9gmentes');

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  // The browser's languages (navigator.languages) English, whatever this
  // machine's; a page that wants others sets its own.
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--accept-lang=en-US,en'],
});
const cdp = await browser.target().createCDPSession();
await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });

// Every request any page makes, and anything that went wrong in a page.
const requests = [];
const pageErrors = [];
async function open(url, width = 1280, languages = null) {
  const page = await browser.newPage();
  await page.setViewport({ width, height: 900 });
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => pageErrors.push(error.message));
  page.on('dialog', (dialog) => { pageErrors.push(`dialog: ${dialog.message()}`); dialog.dismiss(); });
  // The browser's languages for this page, as a reader sets them in its
  // settings.
  if (languages) {
    const session = await page.createCDPSession();
    await session.send('Emulation.setUserAgentOverride', { userAgent: await browser.userAgent(), acceptLanguage: languages.join(',') });
  }
  await page.goto(url);
  return page;
}

const runState = (page) => page.evaluate(() => document.documentElement.dataset.run);
async function settled(page, timeout = 30000) {
  await page.waitForFunction(() => document.documentElement.dataset.run === 'done', { timeout });
}
const verdictText = (page) => page.$eval('#verdict', (e) => e.textContent);
const pageSaysLossless = async (page) => (await verdictText(page)).startsWith('✓ Lossless');

async function openFile(page, path, opened = 'Opened') {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
  await chooser.accept([path]);
  await page.waitForFunction((start) => document.getElementById('source').textContent.startsWith(start), {}, `${opened} ${basename(path)} `);
}

// Clicks a download button and returns the file once Chromium says that
// this download, of that name, is complete.
async function download(page, button, name) {
  const path = join(downloads, name);
  rmSync(path, { force: true });
  const finished = new Promise((resolve) => {
    let guid = null;
    const began = (event) => {
      if (event.suggestedFilename === name) guid = event.guid;
    };
    const progressed = (event) => {
      if (event.guid === guid && (event.state === 'completed' || event.state === 'canceled')) {
        cdp.off('Browser.downloadWillBegin', began);
        cdp.off('Browser.downloadProgress', progressed);
        resolve();
      }
    };
    cdp.on('Browser.downloadWillBegin', began);
    cdp.on('Browser.downloadProgress', progressed);
  });
  // Chromium lets a page download more than once only after a user's
  // gesture, which it learns of at the press of the button: a click that
  // lasts as long as a person's gives it time to, before the release
  // starts the download.
  await page.click(button, { delay: 100 });
  await Promise.race([finished, new Promise((resolve) => setTimeout(resolve, 20000))]);
  // Chromium may report completion a moment before the file has its name.
  for (let i = 0; i < 100 && !existsSync(path); ++i) await new Promise((resolve) => setTimeout(resolve, 50));
  return existsSync(path) ? readFileSync(path) : Buffer.alloc(0);
}

try {
  const page = await open(single);

  // Typed character by character: after each keystroke the page's verdict
  // is the tool's verdict on the text so far; once both components are
  // typed, the decomposition is lossy until the last keystroke makes it
  // lossless.
  {
    const typed = 'A,B\nB,C\n\nB->C';
    await page.focus('#problem');
    let wrong = [];
    const verdicts = [];
    for (let i = 1; i <= typed.length; ++i) {
      await page.keyboard.type(typed[i - 1]);
      await settled(page);
      const expected = lossless(native(typed.slice(0, i)).report);
      const shown = await pageSaysLossless(page);
      verdicts.push(shown);
      if (shown !== expected) wrong.push(JSON.stringify(typed.slice(0, i)));
    }
    check(wrong.length === 0, `typing: each keystroke's verdict is the tool's${wrong.length ? ` (wrong after ${wrong.join(', ')})` : ''}`);
    const components = 'A,B\nB,C'.length;
    check(verdicts.slice(components - 1, -1).every((v) => !v) && verdicts[verdicts.length - 1],
      `typing: lossy from ${JSON.stringify(typed.slice(0, components))} until the last keystroke, lossless after it`);
    const hintless = await page.$eval('#hints-box', (e) => e.hidden);
    check(hintless, 'typing: no hint for a well-formed problem');
  }

  // A hint marks its line: a space after a comma in a dependency.
  {
    await page.$eval('#problem', (e) => { e.value = ''; });
    await page.focus('#problem');
    await page.keyboard.type('A,B\nB,C\n\nB, ->C');
    await settled(page);
    const hints = await page.$$eval('#hints li', (items) => items.map((i) => i.textContent));
    const marked = await page.$$eval('#gutter .hinted', (spans) => spans.map((s) => s.textContent));
    check(hints.length > 0 && hints[0].startsWith('Line 4'), `hints: a hint about line 4 (${JSON.stringify(hints)})`);
    check(JSON.stringify(marked) === '["! 4"]', `hints: line 4 marked in the input (${JSON.stringify(marked)})`);
    await page.click('#hints li button');
    const selected = await page.$eval('#problem', (e) => e.value.slice(e.selectionStart, e.selectionEnd));
    check(selected === 'B, ->C', 'hints: the hint\'s button selects its line');
  }

  // Every shipped example opened as a file: the verdict, the report with
  // either line end, and both explanations are the native tools'.
  for (const name of readdirSync(join(root, 'examples')).sort()) {
    const path = join(root, 'examples', name);
    const expected = native(readFileSync(path), name);
    await openFile(page, path);
    await settled(page);
    const stem = name.replace(/\.txt$/, '');
    check((await pageSaysLossless(page)) === lossless(expected.report), `${name}: verdict`);
    await page.select('#line-ends', 'lf');
    check((await download(page, '#download-report', `${stem}-report.txt`)).equals(expected.report), `${name}: report with LF, byte for byte`);
    await page.select('#line-ends', 'crlf');
    check((await download(page, '#download-report', `${stem}-report.txt`)).equals(crlf(expected.report)), `${name}: report with CR LF, byte for byte`);
    check((await download(page, '#download-json', `${stem}-explanation.json`)).equals(expected.json), `${name}: JSON explanation, byte for byte`);
    check((await download(page, '#download-html', `${stem}-explanation.html`)).equals(expected.html), `${name}: HTML explanation, byte for byte`);
  }

  // A browser whose language is Hungarian gets the page in Hungarian, and
  // the explanations of lossless-explain --lang hu, byte for byte; the
  // switch to English explains again in English, the report unchanged; the
  // choice is kept for the next visit, over the browser's language.
  {
    const hungarian = ['hu-HU', 'hu', 'en-US'];
    const hu = await open(single, 1280, hungarian);
    const shown = await hu.evaluate(() => {
      const texts = window.losslessTexts;
      const wrong = [...document.querySelectorAll('[data-text]')]
        .filter((e) => e.textContent !== texts.hu[e.dataset.text] || texts.hu[e.dataset.text] === texts.en[e.dataset.text])
        .map((e) => e.dataset.text);
      return {
        wrong, lang: document.documentElement.lang, title: document.title, heading: document.querySelector('h1').textContent,
        open: document.getElementById('open').textContent, verdict: document.getElementById('verdict').textContent,
        label: document.getElementById('problem').getAttribute('aria-label'), frame: document.getElementById('explanation').title,
        chosen: document.getElementById('language').value, languages: navigator.languages,
      };
    });
    check(JSON.stringify(shown.languages) === JSON.stringify(hungarian), `Hungarian browser: navigator.languages is ${JSON.stringify(shown.languages)}`);
    check(shown.wrong.length === 0, `Hungarian browser: every text of the page is its Hungarian one${shown.wrong.length ? ` (not: ${shown.wrong.join(', ')})` : ''}`);
    check(shown.lang === 'hu' && shown.chosen === 'hu' && shown.title === 'lossless: veszteségmentes-e a felbontás?' &&
      shown.heading === 'Veszteségmentes-e ez a felbontás?' && shown.open === 'Fájl megnyitása…' &&
      shown.verdict === 'Írjon be egy feladatot, vagy válasszon egy példát.' && shown.label.startsWith('Feladat: a felbontás tagjai') &&
      shown.frame.startsWith('Magyarázat: '), `Hungarian browser: lang, title, texts and labels in Hungarian (${JSON.stringify(shown)})`);

    // A problem the tool refuses: the reason is lossless-explain --lang hu's.
    {
      const bytes = Buffer.from('\ufeffA,B\nB,C\n\nB->C\n', 'utf16le');
      const path = join(work, 'utf16.txt');
      writeFileSync(path, bytes);
      let refused = '';
      try {
        execFileSync(join(binDir, 'lossless-explain'), ['--lang', 'hu', path], { stdio: 'pipe' });
      } catch (error) {
        refused = error.stderr.toString().trim().replace(/^lossless-explain: [^:]*: /, '');
      }
      await openFile(hu, path, 'Megnyitott fájl:');
      await settled(hu);
      const said = await verdictText(hu);
      check(refused.includes('UTF-16') && said === `A program nem tudja beolvasni ezt a feladatot: ${refused}.`,
        `Hungarian browser: the tool's reason for refusing a file in Hungarian (${said})`);
    }

    for (const name of readdirSync(join(root, 'examples')).sort()) {
      const path = join(root, 'examples', name);
      const expected = native(readFileSync(path), name, 'hu');
      await openFile(hu, path, 'Megnyitott fájl:');
      await settled(hu);
      const stem = name.replace(/\.txt$/, '');
      const headline = lossless(expected.report) ? '✓ Veszteségmentes (a jelentés szerint: „veszteségmentes”)'
        : '✗ Nem veszteségmentes (a jelentés szerint: „nem veszteségmentes”)';
      check((await verdictText(hu)) === headline, `${name} in Hungarian: verdict headline`);
      check((await download(hu, '#download-json', `${stem}-magyarazat.json`)).equals(expected.json), `${name} in Hungarian: JSON explanation, byte for byte`);
      // The HTML as the page shows it: the download is the same text, as
      // checked below for a problem with a hint.
      const shownHtml = await hu.$eval('#explanation', (e) => e.srcdoc);
      check(Buffer.from(shownHtml, 'utf8').equals(expected.html), `${name} in Hungarian: HTML explanation shown, byte for byte`);
    }

    // The longer Hungarian texts fit a narrow window too.
    for (const width of [390, 1280]) {
      await hu.setViewport({ width, height: 900 });
      const overflow = await hu.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
      check(overflow <= 0, `in Hungarian, ${width} px wide: nothing sticks out sideways`);
      if (screenshotDir) await hu.screenshot({ path: join(screenshotDir, `web-hu-${width}.png`) });
    }

    // A problem with a hint, whose wording is made with the explanation,
    // typed over the last example and so called by its name.
    const name = readdirSync(join(root, 'examples')).sort().pop();
    const stem = name.replace(/\.txt$/, '');
    const typed = 'A,B\nB,C\n\nB, ->C';
    await hu.$eval('#problem', (e) => { e.value = ''; });
    await hu.focus('#problem');
    await hu.keyboard.type(typed);
    await settled(hu);
    const inHungarian = native(typed, name, 'hu');
    const inEnglish = native(typed, name, 'en');
    const hints = await hu.$$eval('#hints li', (items) => items.map((i) => i.textContent));
    check(hints.length > 0 && hints[0].startsWith('4. sor ') && hints[0].includes('Valószínűleg ezt akarta írni: B,->C'),
      `Hungarian hint: "4. sor" and the repair (${JSON.stringify(hints)})`);
    check((await download(hu, '#download-json', `${stem}-magyarazat.json`)).equals(inHungarian.json) &&
      (await download(hu, '#download-html', `${stem}-magyarazat.html`)).equals(inHungarian.html),
      'Hungarian hint: the explanations are lossless-explain --lang hu\'s, byte for byte');
    await hu.select('#line-ends', 'lf');
    const reportBefore = await download(hu, '#download-report', `${stem}-jelentes.txt`);

    await hu.select('#language', 'en');
    await settled(hu);
    const english = await hu.evaluate(() => ({
      lang: document.documentElement.lang, heading: document.querySelector('h1').textContent,
      verdict: document.getElementById('verdict').textContent, hint: document.querySelector('#hints li').textContent,
      source: document.getElementById('source').textContent,
    }));
    check(english.lang === 'en' && english.heading === 'Is this decomposition lossless-join?' &&
      english.verdict === (lossless(inEnglish.report) ? '✓ Lossless (the report says “veszteségmentes”)'
        : '✗ Not lossless (the report says “nem veszteségmentes”)') &&
      english.hint.startsWith('Line 4 ') && english.source === `Edited ${name}.`, `switched to English: the page, the verdict and the hint in English (${JSON.stringify(english)})`);
    check((await download(hu, '#download-json', `${stem}-explanation.json`)).equals(inEnglish.json) &&
      (await download(hu, '#download-html', `${stem}-explanation.html`)).equals(inEnglish.html),
      'switched to English: the explanations are lossless-explain --lang en\'s, byte for byte');
    const reportAfter = await download(hu, '#download-report', `${stem}-report.txt`);
    check(reportBefore.equals(inHungarian.report) && reportAfter.equals(reportBefore), 'switching language: the report\'s bytes stay the same');

    // The choice outlasts the page; from the keyboard, back to Hungarian.
    const again = await open(single, 1280, hungarian);
    check((await again.evaluate(() => document.documentElement.lang)) === 'en', 'the language chosen is kept over the browser\'s');
    await again.focus('#language');
    await again.keyboard.press('ArrowDown');
    check((await again.evaluate(() => [document.documentElement.lang, document.querySelector('h1').textContent].join(' '))) ===
      'hu Veszteségmentes-e ez a felbontás?', 'the language switch works from the keyboard');
    await again.evaluate(() => localStorage.removeItem('lossless-language'));
    await again.close();
    await hu.close();
  }

  // Files as editors save them: with a UTF-8 byte-order mark and CR LF, the
  // verdict and report are the tool's; as UTF-16, the page gives the
  // tool's reason for refusing it.
  for (const [name, bytes] of [
    ['bom-crlf.txt', Buffer.from('\ufeffA,B\r\nB,C\r\n\r\nB->C\r\n', 'utf8')],
    ['utf16.txt', Buffer.from('\ufeffA,B\nB,C\n\nB->C\n', 'utf16le')],
  ]) {
    const path = join(work, name);
    writeFileSync(path, bytes);
    await openFile(page, path);
    await settled(page);
    let refused = '';
    try {
      native(bytes, name);
    } catch (error) {
      refused = error.stderr.toString().trim().replace(/^lossless: [^:]*: /, '');
    }
    if (refused) {
      check((await verdictText(page)).includes(refused), `${name}: the page gives the tool's reason (${refused})`);
    } else {
      const expected = native(bytes, name);
      check((await pageSaysLossless(page)) === lossless(expected.report), `${name}: verdict`);
      await page.select('#line-ends', 'lf');
      check((await download(page, '#download-report', name.replace('.txt', '-report.txt'))).equals(expected.report), `${name}: report byte for byte`);
    }
  }

  // The examples menu holds every example, and choosing one decides it.
  {
    const options = await page.$$eval('#examples option', (o) => o.map((e) => e.textContent).slice(1));
    check(JSON.stringify(options) === JSON.stringify(readdirSync(join(root, 'examples')).sort()), 'examples menu: every shipped example');
    await page.select('#examples', String(options.indexOf('lossy-nothing-determines-e.txt')));
    await settled(page);
    check(!(await pageSaysLossless(page)), 'examples menu: lossy-nothing-determines-e.txt is lossy');
  }

  // Markup, quotes, NUL and bytes that are not UTF-8, in a file: shown as
  // text, nothing runs, and the verdict and report are the tool's.
  const hostile = Buffer.concat([
    Buffer.from('<script>window.ran=1</script>,<img src=x onerror="window.ran=2">\n&,"\',', 'latin1'),
    Buffer.from([0, 0x2c, 0xe9, 0x2c, 0xff]),
    Buffer.from('\n\n&->"\n<->&amp;\n', 'latin1'),
  ]);
  {
    const path = join(work, 'hostile.txt');
    writeFileSync(path, hostile);
    const expected = native(hostile, 'hostile.txt');
    await openFile(page, path);
    await settled(page);
    await new Promise((r) => setTimeout(r, 300)); // the frame's load
    check((await pageSaysLossless(page)) === lossless(expected.report), 'hostile bytes: verdict');
    await page.select('#line-ends', 'crlf');
    check((await download(page, '#download-report', 'hostile-report.txt')).equals(crlf(expected.report)), 'hostile bytes: report byte for byte');
    const seen = await page.evaluate(() => {
      const frame = document.getElementById('explanation').contentDocument;
      return {
        ran: window.ran,
        scripts: document.scripts.length,
        images: document.images.length,
        frameScripts: frame.querySelectorAll('script').length,
        frameImages: frame.querySelectorAll('img').length,
        frameText: frame.body.textContent,
        input: document.getElementById('problem').value,
      };
    });
    check(seen.ran === undefined, 'hostile bytes: no script ran');
    check(seen.scripts === 2 && seen.images === 0, 'hostile bytes: the page gained no element');
    check(seen.frameScripts === 0 && seen.frameImages === 0, 'hostile bytes: the explanation holds no script or image');
    check(seen.frameText.includes('<script>window.ran=1</script>'), 'hostile bytes: the explanation shows the markup as text');
    check(seen.input.includes('<script>') && seen.input.includes('\0') && seen.input.includes('é') && seen.input.includes('˙'),
      'hostile bytes: the input shows them as text (0xE9 and 0xFF as Windows-1250)');
  }

  // A shared address opens on the same bytes, verdict and report.
  {
    await page.click('#share');
    const address = await page.$eval('#share-link', (e) => e.value);
    check(address.startsWith(`${single}#problem=`), 'share: the problem goes in the fragment');
    const other = await open(address);
    await settled(other);
    const expected = native(hostile);
    check((await pageSaysLossless(other)) === lossless(expected.report), 'share: same verdict');
    check((await other.$eval('#problem', (e) => e.value)) === (await page.$eval('#problem', (e) => e.value)), 'share: same problem');
    await other.select('#line-ends', 'lf');
    check((await download(other, '#download-report', 'problem-report.txt')).equals(expected.report), 'share: same bytes, report byte for byte');
    await other.close();
  }

  // A large problem: the page answers while the worker works, a newer edit
  // replaces the run, the verdict is the tool's, and cancelling stops it.
  {
    const path = join(work, 'chain.txt');
    const chain = execFileSync(join(binDir, 'benchmarks', 'generate_problem'), ['chain', '100000', '100000', '250'], { maxBuffer: 1 << 28 });
    writeFileSync(path, chain);
    await openFile(page, path);
    await page.waitForFunction(() => !document.getElementById('progress').hidden, { timeout: 10000 });
    const during = await runState(page);
    // The text area holds the start of a problem this large; what is typed
    // there goes before the rest of the file.
    const before = await page.$eval('#problem', (e) => e.value);
    await page.focus('#problem');
    await page.keyboard.down('Control');
    await page.keyboard.press('End');
    await page.keyboard.up('Control');
    await page.keyboard.type(',');
    const after = await page.$eval('#problem', (e) => e.value);
    check(during === 'working' && after === `${before},`, 'large problem: the input takes typing while the worker works');
    // The generator's attributes are bytes beyond ASCII too: not UTF-8, so
    // shown one character per byte as Windows-1250.
    check(before.split('\n').length < 100000 && new TextDecoder('windows-1250').decode(chain.subarray(0, before.length)) === before,
      'large problem: the text area holds the start of the file');
    await settled(page, 300000);
    const edited = Buffer.concat([chain.subarray(0, before.length), Buffer.from(','), chain.subarray(before.length)]);
    check((await pageSaysLossless(page)) === lossless(native(edited, 'chain.txt').report), 'large problem: the verdict of the edited problem is the tool\'s');
    await page.select('#line-ends', 'lf');
    check((await download(page, '#download-report', 'chain-report.txt')).equals(native(edited, 'chain.txt').report),
      'large problem: the report of the edited problem, byte for byte');

    const again = join(work, 'chain-again.txt');
    writeFileSync(again, chain);
    await openFile(page, again);
    await page.waitForFunction(() => !document.getElementById('progress').hidden, { timeout: 10000 });
    await page.click('#cancel');
    check((await runState(page)) === 'cancelled' && (await verdictText(page)).startsWith('Cancelled'), 'large problem: cancelled');
    await page.select('#examples', '0');
    await settled(page);
    check((await verdictText(page)).startsWith('✓'), 'after cancelling, the next problem is decided');
  }

  // The keyboard reaches every control, in order.
  {
    // Tabbing starts from where the pointer last clicked.
    await page.click('h1');
    const reached = [];
    for (let i = 0; i < 14; ++i) {
      await page.keyboard.press('Tab');
      reached.push(await page.evaluate(() => document.activeElement.id));
    }
    const wanted = ['language', 'open', 'examples', 'problem', 'download-report', 'line-ends', 'download-json', 'download-html', 'share'];
    check(wanted.every((id) => reached.includes(id)), `keyboard: Tab reaches ${wanted.join(', ')} (${reached.join(' ')})`);
  }

  // The report's line ends are chosen in advance as the system writes text
  // files: CR LF on Windows, LF elsewhere.
  for (const [platform, wanted] of [['Linux', 'lf'], ['Windows', 'crlf']]) {
    const other = await browser.newPage();
    const agent = platform === 'Windows'
      ? 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36'
      : 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36';
    await other.setUserAgent(agent, {
      brands: [{ brand: 'Chromium', version: '120' }], fullVersion: '120.0', platform,
      platformVersion: '10.0', architecture: 'x86', model: '', mobile: false,
    });
    await other.goto(single);
    const chosen = await other.$eval('#line-ends', (e) => e.value);
    check(chosen === wanted, `line ends chosen in advance on ${platform}: ${chosen}`);
    await other.close();
  }

  // The page's Content-Security-Policy refuses a connection anywhere, its
  // own folder included.
  {
    const probe = await browser.newPage();
    await probe.goto(single);
    const outcome = await probe.evaluate(async () => {
      const violated = new Promise((resolve) => document.addEventListener('securitypolicyviolation', (e) => resolve(e.effectiveDirective)));
      const fetched = await fetch('https://example.com/').then(() => 'fetched', () => 'refused');
      return [fetched, await Promise.race([violated, new Promise((resolve) => setTimeout(() => resolve('no violation'), 2000))])];
    });
    check(outcome[0] === 'refused' && outcome[1] === 'connect-src', `Content-Security-Policy refuses a connection (${outcome.join(', ')})`);
    await probe.close();
  }

  // Narrow and wide windows, light and dark.
  await page.select('#examples', String(
    (await page.$$eval('#examples option', (o) => o.map((e) => e.textContent))).indexOf('lossy-nothing-determines-e.txt') - 1));
  await settled(page);
  for (const width of [390, 1280]) {
    await page.setViewport({ width, height: 900 });
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
    check(overflow <= 0, `${width} px wide: nothing sticks out sideways`);
    if (screenshotDir) await page.screenshot({ path: join(screenshotDir, `web-${width}.png`) });
  }
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  const background = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  check(background === 'rgb(22, 24, 27)', `dark scheme followed (${background})`);
  if (screenshotDir) await page.screenshot({ path: join(screenshotDir, 'web-1280-dark.png') });
  await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);

  // Served from a folder, over HTTP: the page loads its files and decides.
  {
    const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
    const server = createServer((request, response) => {
      const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/$/, '/index.html');
      const path = join(webDir, basename(name));
      if (!existsSync(path)) { response.writeHead(404).end(); return; }
      response.writeHead(200, { 'content-type': types[extname(path)] || 'application/octet-stream' }).end(readFileSync(path));
    });
    await new Promise((r) => server.listen(0, '127.0.0.1', r));
    const origin = `http://127.0.0.1:${server.address().port}`;
    const served = await open(`${origin}/`);
    await served.select('#examples', '0');
    await settled(served);
    check((await verdictText(served)).startsWith('✓'), 'served folder: an example decided');
    await served.close();
    server.close();
    // Opened from disk, the served page cannot start its worker, and says
    // to open the single file.
    const fromDisk = await open(pathToFileURL(join(webDir, 'index.html')).href);
    check((await verdictText(fromDisk)).includes('open lossless.html instead'), 'served folder opened from disk: points to the single file');
    await fromDisk.close();
    const own = [`${origin}/`, `${pathToFileURL(webDir).href}/`, 'blob:', 'data:'];
    const foreign = requests.filter((url) => !own.some((prefix) => url.startsWith(prefix)));
    check(foreign.length === 0, `no request leaves the page (${requests.length} requests, all its own files${foreign.length ? `; not: ${foreign.join(' ')}` : ''})`);
  }
  check(pageErrors.length === 0, `no error in the pages${pageErrors.length ? `: ${pageErrors.join('; ')}` : ''}`);
} finally {
  await browser.close();
  rmSync(work, { recursive: true, force: true });
}

if (failures.length) {
  console.error(`${failures.length} check(s) failed`);
  process.exit(1);
}
console.log('All checks passed');
