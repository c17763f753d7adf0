// Which issue the reader in the page shows. The page starts the program with no argument for the
// issue it was built with, or with the folder it unpacked an issue file into ("/issue").
#pragma once

namespace qv::web {

// Makes the issue asked for the one shown; false, with the problem printed on stderr as
// "quorvane: <problem>" (the page shows that line), when it cannot be shown.
bool TakeIssueArgument(int argc, char** argv);

}  // namespace qv::web
