// The screen in words, for everyone who does not read the picture: a heading per screen ("Page 9
// of 19, section 3"), the screen's text region by region in reading order, and the document's
// title. They sit in a polite live region and only what changed is rewritten, so a screen
// reader announces a new page, or a crossword answer growing, without repeating the rest.
(function () {
  'use strict';

  const heading = document.getElementById('screen-heading');
  const regions = document.getElementById('screen-regions');
  let issueTitle = document.title;
  let issueHeading = heading.textContent;
  // Another issue opened (page_issue.js): its title and heading from then on.
  document.addEventListener('quorvane-issue', (event) => {
    issueTitle = event.detail.title;
    issueHeading = event.detail.heading;
  });

  function show(screen) {
    if (!screen || Module.qvPage.turning) return;  // the pages passed on the way are not read
    const words = screen.heading || issueHeading;
    if (heading.textContent !== words) heading.textContent = words;
    document.title = screen.heading ? `${screen.heading} - ${issueTitle}` : issueTitle;
    screen.regions.forEach((text, index) => {
      let paragraph = regions.children[index];
      if (!paragraph) {
        paragraph = document.createElement('p');
        regions.append(paragraph);
      }
      if (paragraph.textContent !== text) paragraph.textContent = text;
    });
    while (regions.children.length > screen.regions.length) regions.lastElementChild.remove();
  }

  document.addEventListener('quorvane-screen', (event) => show(event.detail));
  document.addEventListener('quorvane-turned', () => show(Module.qvPage.screen()));
})();
