// Makes the built site ready to serve, after the program is linked: puts the page's own files
// beside it (with the issue's facts filled in where they write {{name}}, and {{program_files}}
// with each program file's size and SHA-256, which the page checks what arrived against), writes the service
// worker with the files it keeps and a version that changes whenever one of them does, and
// stores every file precompressed (NAME.br, NAME.gz) for tools/serve_site and any web server
// that serves precompressed files.
//
// Usage: node finish_site.mjs <page sources> <issue facts> <site>
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [sourceDir, factsFile, siteDir] = process.argv.slice(2);
const PAGE_FILES = ['index.html', 'manifest.webmanifest'];
const PROGRAM_FILES = ['quorvane.js', 'quorvane.wasm', 'quorvane.data'];
// The program that opens issue files, and the unpacker: fetched only when an issue is opened.
const ISSUE_PROGRAM_FILES = ['quorvane-issues.js', 'quorvane-issues.wasm'];
const LATER_FILES = [...ISSUE_PROGRAM_FILES, 'fflate.js', 'issue_unpack.js'];
const ICONS = fs.readdirSync(siteDir).filter((name) => /^icon-\d+\.png$/.test(name)).sort();

const facts = new Map();
for (const line of fs.readFileSync(factsFile, 'utf8').split('\n')) {
  const match = /^(\w+) = (.*)$/.exec(line);
  if (match) facts.set(match[1], match[2]);
}
function withFacts(text, name) {
  return text.replace(/\{\{(\w+)\}\}/g, (whole, fact) => {
    if (!facts.has(fact)) throw new Error(`${name}: no fact "${fact}"`);
    return facts.get(fact);
  });
}

// Written only when different, so an unchanged file keeps its date (and a browser's copy).
function write(name, bytes) {
  const file = path.join(siteDir, name);
  if (fs.existsSync(file) && fs.readFileSync(file).equals(bytes)) return;
  fs.writeFileSync(file, bytes);
}

// What the page must receive: a captive portal's page, a cut-off download or a damaged copy is
// told apart from the program before it runs.
const programFiles = {};
for (const name of [...PROGRAM_FILES, ...ISSUE_PROGRAM_FILES]) {
  const bytes = fs.readFileSync(path.join(siteDir, name));
  programFiles[name] = { size: bytes.length, sha256: crypto.createHash('sha256').update(bytes).digest('hex') };
}
facts.set('program_files', JSON.stringify(programFiles));

for (const name of PAGE_FILES) {
  write(name, Buffer.from(withFacts(fs.readFileSync(path.join(sourceDir, name), 'utf8'), name)));
}

const kept = ['index.html', ...PROGRAM_FILES, 'manifest.webmanifest', ...ICONS];
const version = crypto.createHash('sha256');
for (const name of kept) version.update(name).update(fs.readFileSync(path.join(siteDir, name)));
// What the page fetches only when an issue file is opened is stored on that first fetch, not at
// install, so that the first visit stays small.
for (const name of LATER_FILES) version.update(name).update(fs.readFileSync(path.join(siteDir, name)));
const worker = fs.readFileSync(path.join(sourceDir, 'service_worker.js.in'), 'utf8')
  .replace('@SITE_VERSION@', version.digest('hex').slice(0, 16))
  .replace('@SITE_FILES@', JSON.stringify(kept))
  .replace('@SITE_LATER_FILES@', JSON.stringify(LATER_FILES));
write('service_worker.js', Buffer.from(worker));

// PNG is compressed already.
for (const name of [...PAGE_FILES, ...PROGRAM_FILES, 'service_worker.js', ...LATER_FILES]) {
  const bytes = fs.readFileSync(path.join(siteDir, name));
  write(`${name}.gz`, zlib.gzipSync(bytes, { level: 9 }));
  write(`${name}.br`, zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }));
}
