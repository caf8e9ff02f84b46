#pragma once
// SIGTERM (a logout, a service manager), SIGINT (Ctrl+C in a terminal) and
// SIGHUP (the terminal closed) close the windows as the close button would,
// so the view is saved; without this they would end the process at once.

namespace ww {

// Call once, after the QApplication exists. Does nothing on Windows.
void SchliesseBeiSignal();

}  // namespace ww
