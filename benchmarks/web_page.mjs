// Times the web page in headless Chromium: the first verdict after the page
// opens, and the verdict on problem files opened in it (with the worker
// already started), each the median of RUNS fresh runs. Prints one JSON
// object; benchmarks/web puts it beside the native tool.
//
//   node web_page.mjs PAGE_HTML RUNS PROBLEM...
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

// puppeteer-core as the browser tests install it (npm ci in tests/web).
const tests = join(dirname(fileURLToPath(import.meta.url)), '..', 'tests', 'web', 'package.json');
const { default: puppeteer } = await import(pathToFileURL(createRequire(tests).resolve('puppeteer-core')).href);

const [pageFile, runsText, ...problems] = process.argv.slice(2);
const runs = Number(runsText);
const url = pathToFileURL(pageFile).href;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
const verdict = (page) => page.waitForFunction(
  () => document.getElementById('verdict').dataset.sinceLoad, { timeout: 600000 });
const timings = (page) => page.$eval('#verdict', (e) => ({
  tool: Number(e.dataset.tool), run: Number(e.dataset.run), sinceLoad: Number(e.dataset.sinceLoad),
}));

const result = { firstVerdict: [], problems: {} };
try {
  // The first verdict: a fresh page given a small problem in its address,
  // from the start of loading it to the verdict on screen.
  const example = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '..', 'examples', 'lossy-nothing-determines-e.txt'));
  const fragment = example.toString('base64').replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  for (let i = 0; i < runs; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${url}#problem=${fragment}`);
    await verdict(page);
    result.firstVerdict.push((await timings(page)).sinceLoad);
    await context.close();
  }
  // Each problem opened as a file in a page whose worker has started: from
  // the bytes handed over to the verdict shown, and the tool's own part.
  const page = await browser.newPage();
  await page.goto(url);
  for (const problem of problems) {
    const runTimes = [];
    const toolTimes = [];
    for (let i = 0; i < runs; ++i) {
      await page.evaluate(() => { delete document.getElementById('verdict').dataset.sinceLoad; });
      const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open')]);
      await chooser.accept([problem]);
      await verdict(page);
      const t = await timings(page);
      runTimes.push(t.run);
      toolTimes.push(t.tool);
      await page.waitForFunction(() => document.documentElement.dataset.run === 'done', { timeout: 600000 });
    }
    result.problems[basename(problem)] = { run: median(runTimes), tool: median(toolTimes) };
  }
  result.firstVerdict = median(result.firstVerdict);
} finally {
  await browser.close();
}
console.log(JSON.stringify(result));
