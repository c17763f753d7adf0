// The reader's own routines, called from RunReader and from one another.
#pragma once

namespace qv {

// The help screen on the reading screen: globe, advertisers' notice, white bar, key help.
// Leaves the graphics viewport on the whole screen; does not wait for a key.
void ShowHelpScreen();
// The only main loop: runs until quitRequested is 1; every page change goes to DispatchPage.
void RunReadingLoop();
// The text-mode closing screen; hands it to the backend to keep on show. Returns exit code 0.
int ShowClosingScreen();

// The page frame, drawn once at start-up: header and status bands, emblem, title line, labels
// and key hints; leaves the page body as the viewport, cleared.
void DrawPageFrame();

// Calls the routine of ThePage().currentPage, wrapping it into 1..19 first.
void DispatchPage();
// The index: draws it, waits for A to D or Esc, and on the first visit shows the chosen page.
void ShowIndexPage();

}  // namespace qv
