// The issue file the address names (?issue=URL, from this site only), or the site's own (a
// published site names it in the meta quorvane-issue), for the program that opens issue files: fetched (and kept in the browser's store under its address, so that it opens
// again without a network) and unpacked while the program loads, written into the program's
// folder /issue once it has, and the reader started on it; the program checks the issue whole
// before its title. The page's title, description and screen-reader text name the issue.
(function () {
  'use strict';

  const ISSUE_STORE = 'quorvane-issues';  // the service worker keeps it across editions
  const ISSUE_FOLDER = '/issue';
  const page = Module.qvPage;
  const unpack = Module.qvUnpackIssue;
  const IssueRefused = Module.qvIssueRefused;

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

  const siteIssue = document.querySelector('meta[name="quorvane-issue"]').content;
  const inAddress = new URLSearchParams(location.search).get('issue');
  const asked = inAddress !== null ? inAddress : siteIssue || null;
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
})();
