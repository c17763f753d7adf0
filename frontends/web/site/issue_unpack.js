// Unpacking an issue file in the page (page_issue.js fetches this with fflate.js when an issue is
// opened): the members of the zip, bounded as the desktop reader bounds them and refused with its
// words, as name -> bytes. window.qvUnpackIssue(bytes, label) throws an Error naming the problem.
(function () {
  'use strict';

  // The desktop reader's bounds.
  const MAX_MEMBERS = 256;
  const MAX_MEMBER_BYTES = 1 << 20;
  const MAX_TOTAL_BYTES = 8 << 20;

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

  // The issue file's members (name -> bytes; folders left out).
  window.qvUnpackIssue = (bytes, label) => {
    const fflate = window.fflate;
    const refuse = (what) => Object.assign(new Error(`${label}: ${what}`), { refusal: true });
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
      if (error.refusal) throw error;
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
  };
})();
