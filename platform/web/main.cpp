// The reader in a web page: started by the page once the reader is clicked.
#include "platform/web/web_backend.h"
#include "shell/machine.h"
#include "shell/reader_state.h"

int main() {
  static qv::web::WebBackend backend;
  qv::StartSession(backend);
  int exit_code = 0;
  try {
    exit_code = qv::RunReader();
  } catch (const qv::ReaderStop& stop) {
    exit_code = stop.exit_code;  // a user break
  }
  backend.ShowFinalScreen(qv::TheDisplay());
  return exit_code;
}
