// An issue file (.qvz, a zip) chosen with "Open an issue file" or dropped on the page: unpacked
// first (issue_unpack.js with fflate, fetched only now, so the first visit stays small), so that
// a file that is no issue leaves the reader as it is; then kept in the browser's store under
// opened/<name> and opened by that address on a fresh page (page_issue_address.js), so each
// issue gets a reader of its own and opens again without a network.
(function () {
  'use strict';

  const ISSUE_STORE = 'quorvane-issues';  // the service worker keeps it across editions
  const picker = document.getElementById('open-issue');
  const notice = document.getElementById('issue-notice');

  class IssueRefused extends Error {}
  Module.qvIssueRefused = IssueRefused;

  // The unpacker and its bounds (issue_unpack.js, with fflate), fetched when first needed.
  function loadScript(name) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = name;
      script.onload = resolve;
      script.onerror = () => reject(new IssueRefused(`The page\u2019s unpacker (${name}) could not be downloaded.`));
      document.head.append(script);
    });
  }
  let unpacker = null;
  function unpack(bytes, label) {
    unpacker = unpacker || loadScript('fflate.js').then(() => loadScript('issue_unpack.js'));
    unpacker.catch(() => { unpacker = null; });
    return unpacker.then(() => window.qvUnpackIssue(bytes, label)).catch((error) => {
      throw error instanceof IssueRefused ? error : new IssueRefused(error.message);
    });
  }
  Module.qvUnpackIssue = unpack;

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
