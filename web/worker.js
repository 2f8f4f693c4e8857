// Runs the tool on one problem at a time, away from the page, so that a
// large problem never freezes it. The page replaces the whole worker to
// cancel a run.
'use strict';

// In the single file the tool's script comes before this one in the same
// source; served, it is a file beside this one.
if (typeof createLossless === 'undefined') importScripts('lossless_web.js');

const tool = createLossless();
const utf8 = new TextDecoder('utf-8');

// The result of the last call, copied out of the module's memory.
function takeResult(m) {
  const at = m._losslessResult();
  const copy = m.HEAPU8.slice(at, at + m._losslessResultSize());
  m._losslessReleaseResult();
  return copy;
}

function inModule(m, bytes) {
  const at = m._malloc(bytes.length + 1);
  m.HEAPU8.set(bytes, at);
  m.HEAPU8[at + bytes.length] = 0;
  return at;
}

// A message asks for the verdict and the explanation of bytes, in language
// (0 English, 1 Hungarian); with explainOnly, for the explanation alone, as
// when only the language changed.
onmessage = async (event) => {
  const { id, bytes, name, language, explainOnly } = event.data;
  try {
    const m = await tool;
    const problem = inModule(m, bytes);
    if (!explainOnly) {
      const started = performance.now();
      const code = m._losslessDecide(problem, bytes.length, language);
      const report = takeResult(m);
      const milliseconds = performance.now() - started;
      let words = '';
      if (code !== 2) {
        m._losslessVerdictWords(code, language);
        words = utf8.decode(takeResult(m));
      }
      postMessage({ id, kind: 'verdict', code, report, words, milliseconds }, [report.buffer]);
      if (code === 2) {
        m._free(problem);
        return;
      }
    }
    const nameBytes = new TextEncoder().encode(name);
    const namePointer = inModule(m, nameBytes);
    const code = m._losslessExplain(problem, bytes.length, namePointer, language);
    m._free(namePointer);
    m._free(problem);
    m._losslessVerdictWords(code, language);
    const words = utf8.decode(takeResult(m));
    m._losslessRender(0, language);
    const html = utf8.decode(takeResult(m));
    m._losslessRender(1, language);
    const json = utf8.decode(takeResult(m));
    m._losslessReleaseExplanation();
    postMessage({ id, kind: 'explanation', code, words, html, json, language });
  } catch (error) {
    // An abort (memory exhausted, say) leaves the module unusable: the page
    // starts a new worker.
    postMessage({ id, kind: 'failed', message: String(error && error.message || error) });
    close();
  }
};
