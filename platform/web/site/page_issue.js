// Opening an issue other than the one the reader was built with: an issue file (.qvz, a zip)
// named by the address (?issue=URL, from this site only), chosen with "Open an issue file" or
// dropped on the page. The page unpacks it with fflate (fetched only when an issue is opened, so
// the first visit stays small), bounded as the desktop reader bounds it, into the program's
// folder /issue, and starts the reader on it; the program checks the issue whole before its
// title. An issue opened here is kept in the browser's store under its address, so it opens
// again without a network; a local file is kept under opened/<name> and opened by that address,
// on a fresh page, so each issue gets a reader of its own.
(function () {
  'use strict';

  const ISSUE_STORE = 'quorvane-issues';  // the service worker keeps it across editions
  const ISSUE_FOLDER = '/issue';
  // The desktop reader's bounds.
  const MAX_MEMBERS = 256;
  const MAX_MEMBER_BYTES = 1 << 20;
  const MAX_TOTAL_BYTES = 8 << 20;

  const page = Module.qvPage;
  const picker = document.getElementById('open-issue');
  const notice = document.getElementById('issue-notice');

  class IssueRefused extends Error {}

  // Why a member's name is refused; empty for a fair one (the desktop reader's words).
  function nameProblem(name) {
    if (name === '') return 'a member has no name';
    const quoted = `"${name}"`;
    if (name.startsWith('/')) return `${quoted} is an absolute path`;
    if (name.includes('\\')) return `${quoted} holds a backslash`;
    if (name.includes('\0')) return 'a member\u2019s name holds a NUL byte';
    const steps = name.split('/');
    if (steps.includes('..')) return `${quoted} steps out of the issue with ".."`;
    if (steps.some((step, index) => step === '.' || (step === '' && index !== steps.length - 1))) {
      return `${quoted} is not a plain path`;
    }
    return '';
  }

  let fflateLoaded = null;
  function loadFflate() {
    fflateLoaded = fflateLoaded || new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'fflate.js';
      script.onload = () => resolve(window.fflate);
      script.onerror = () => {
        fflateLoaded = null;
        reject(new IssueRefused('The page\u2019s unpacker (fflate.js) could not be downloaded.'));
      };
      document.head.append(script);
    });
    return fflateLoaded;
  }

  // The issue file's members (name -> bytes; folders left out), or IssueRefused naming the problem.
  async function unpack(bytes, label) {
    const fflate = await loadFflate();
    const refuse = (what) => new IssueRefused(`${label}: ${what}`);
    const names = new Set();
    let total = 0;
    let members;
    try {
      members = fflate.unzipSync(bytes, {
        filter(member) {
          const problem = nameProblem(member.name);
          if (problem) throw refuse(`the issue file is refused: ${problem}`);
          if (names.has(member.name)) throw refuse(`the issue file is refused: "${member.name}" is in it twice`);
          names.add(member.name);
          if (names.size > MAX_MEMBERS) throw refuse(`the issue file has more than ${MAX_MEMBERS} members; an issue has at most ${MAX_MEMBERS}`);
          if (member.originalSize > MAX_MEMBER_BYTES) {
            throw refuse(`the issue file is refused: "${member.name}" is larger than ${MAX_MEMBER_BYTES} bytes`);
          }
          total += member.originalSize;
          if (total > MAX_TOTAL_BYTES) throw refuse(`the issue file is refused: its members hold more than ${MAX_TOTAL_BYTES} bytes`);
          return true;
        },
      });
    } catch (error) {
      if (error instanceof IssueRefused) throw error;
      throw refuse(/invalid zip/i.test(error.message) ? 'this is not an issue file (not a zip archive)'
                                                      : `the issue file is damaged: ${error.message}`);
    }
    // The sizes a member's header gives are its own word: what unpacked is held to the bounds too.
    let unpacked = 0;
    for (const name of Object.keys(members)) {
      const data = members[name];
      unpacked += data.length;
      if (data.length > MAX_MEMBER_BYTES) throw refuse(`the issue file is refused: "${name}" is larger than ${MAX_MEMBER_BYTES} bytes`);
      if (unpacked > MAX_TOTAL_BYTES) throw refuse(`the issue file is refused: its members hold more than ${MAX_TOTAL_BYTES} bytes`);
      if (name.endsWith('/')) delete members[name];
    }
    if (!members['issue.txt']) throw refuse('issue.txt: the manifest is missing \u2014 quorvane-issue pack makes issue files');
    return members;
  }

  // The issue's facts ("name = value" lines).
  function facts(members) {
    const found = new Map();
    const text = new TextDecoder().decode(members['facts.txt'] || new Uint8Array());
    for (const line of text.split(/\r?\n/)) {
      const match = /^\s*(\w+)\s*=\s*(.*?)\s*$/.exec(line);
      if (match) found.set(match[1], match[2]);
    }
    return found;
  }

  // The page's title, description and screen-reader text name the issue shown.
  function nameTheIssue(members) {
    const issueFacts = facts(members);
    const title = issueFacts.get('title');
    const date = issueFacts.get('date');
    if (!title || !date) return;
    document.title = `${title} - ${date}`;
    document.dispatchEvent(new CustomEvent('quorvane-issue', { detail: { title: document.title, heading: title } }));
    document.querySelector('meta[name="description"]')
      .setAttribute('content', `${title}, your weekly e-zine: the issue of ${date}.`);
    page.stage.setAttribute('aria-label',
      `${title}. Keys typed on this page go to the reader; its screen text follows as a live region.`);
    document.getElementById('screen-heading').textContent = title;
  }

  function writeIssueFolder(members) {
    const fs = Module.FS;
    fs.mkdir(ISSUE_FOLDER);
    for (const name of Object.keys(members).sort()) {
      const data = members[name];
      const steps = name.split('/');
      for (let depth = 1; depth < steps.length; ++depth) {
        const folder = `${ISSUE_FOLDER}/${steps.slice(0, depth).join('/')}`;
        if (!fs.analyzePath(folder).exists) fs.mkdir(folder);
      }
      fs.writeFile(`${ISSUE_FOLDER}/${name}`, data);
    }
  }

  // The issue file at `address`: from the network, kept in the store; from the store when the
  // network cannot give it (offline, or a local file kept under opened/).
  async function fetchIssue(address) {
    const store = window.caches ? await caches.open(ISSUE_STORE) : null;
    try {
      const response = await fetch(address, { cache: 'no-cache' });
      if (response.ok) {
        if (store) await store.put(address, response.clone());
        return new Uint8Array(await response.arrayBuffer());
      }
    } catch (error) {
      // no network: the stored copy, if any
    }
    const stored = store && await store.match(address);
    if (!stored) throw new IssueRefused(`The issue ${address.pathname} could not be downloaded.`);
    return new Uint8Array(await stored.arrayBuffer());
  }

  // --- The issue the address names -----------------------------------------------------------
  const asked = new URLSearchParams(location.search).get('issue');
  if (asked !== null) {
    let address;
    try {
      address = new URL(asked, location.href);
    } catch (error) {
      address = null;
    }
    const refusal = address && address.origin === location.origin ? null
      : new IssueRefused(`The issue ${asked} is refused: this page opens issues from its own site only.`);
    // Fetched and unpacked while the program loads; written into its files once it has.
    const unpacked = refusal ? Promise.reject(refusal)
      : fetchIssue(address).then((bytes) => unpack(bytes, decodeURIComponent(address.pathname.split('/').pop())));
    unpacked.catch(() => {});  // said when the program has loaded
    Module.qvBeforeStart.push(() => unpacked.then((members) => {
      writeIssueFolder(members);
      nameTheIssue(members);
      page.startWith([ISSUE_FOLDER]);
    }));
  }

  // --- An issue file from this computer ------------------------------------------------------
  function tell(text) {
    notice.textContent = text;
    notice.hidden = !text;
  }

  // Checked first, so that a file that is no issue leaves the reader as it is; then kept, and
  // opened by its address on a fresh page.
  async function openLocalFile(file) {
    if (!file) return;
    tell('');
    try {
      const bytes = new Uint8Array(await file.arrayBuffer());
      await unpack(bytes, file.name);
      const address = new URL(`opened/${encodeURIComponent(file.name)}`, location.href);
      if (window.caches) {
        const store = await caches.open(ISSUE_STORE);
        await store.put(address, new Response(bytes, { headers: { 'Content-Type': 'application/octet-stream' } }));
      }
      const next = new URL(location.href);
      next.search = `?issue=${encodeURIComponent(`opened/${encodeURIComponent(file.name)}`)}`;
      next.hash = '';
      location.assign(next);
    } catch (error) {
      tell(error instanceof IssueRefused ? error.message : `${file.name}: the file cannot be read.`);
    }
  }

  picker.addEventListener('change', () => {
    openLocalFile(picker.files[0]);
    picker.value = '';
  });
  const carriesFiles = (event) => event.dataTransfer && [...event.dataTransfer.types].includes('Files');
  document.addEventListener('dragover', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    openLocalFile(event.dataTransfer.files[0]);
  });
})();
