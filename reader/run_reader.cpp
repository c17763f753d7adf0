// The program from start to end: title, help, index, reading loop, closing screen.
#include "art/title.h"
#include "machine/colours.h"
#include "machine/screen_geometry.h"
#include "reader/reader.h"
#include "reader/reader_routines.h"
#include "reader/reader_state.h"

namespace qv {

int RunReader() {
  // The tables that live for the whole run start empty.
  ResetReaderModules();

  ClearScreen();
  DrawTitleSequence();
  ReadKey();  // any key leaves the title; a two-character key leaves its second for the help

  SetScreenMode(Screen::kEga350);
  SetPaletteEntry(kBlack, kEgaPureBlue);  // attribute 0: the background of every reading screen
  DrawPageFrame();
  ReaderState& state = State();
  ThePage().currentPage = 0;
  ThePage().currentSection = 0;  // the status labels stand without numbers during the help
  ShowHelpScreen();
  ReadKey();

  // From here every failing step is skipped and the routine goes on: the services report
  // failures as outcomes and no routine of the reader stops on one.
  SetViewport(0, 40, 639, 306);
  state.indexSeen = 0;
  ShowIndexPage();  // on this first visit the index itself shows the chosen page
  if (state.quitRequested == 0) RunReadingLoop();
  return ShowClosingScreen();
}

}  // namespace qv
