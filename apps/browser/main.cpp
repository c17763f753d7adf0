// The reader in a web page, started by the page once it has loaded, and again on "Read again".
// The reader itself shows its last screen (the closing screen, or "*Break*") through the
// backend; the page keeps it. The argument, when given, is an issue's folder (issue_argument.h).
#include "issue_argument.h"
#include "screen_description.h"
#include "frontends/web/web_backend.h"
#include "machine/backend.h"
#include "reader/reader.h"
#include "services/session.h"
#include "screen_description.h"

int main(int argc, char** argv) {
  if (!qv::web::TakeIssueArgument(argc, argv)) return 1;
  static qv::web::WebBackend backend;
  backend.DescribeScreensWith(&qv::web::ScreenDescriptionJson);
  const qv::Session session(backend);
  // The build lets main alone catch (a try block anywhere else catches nothing in the browser):
  // the session ends here, whatever the frames the stop passed left behind.
  try {
    return qv::RunReader();
  } catch (const qv::ReaderStop& stop) {
    return stop.exit_code;  // a user break
  }
}
