#pragma once
// SIGTERM (a logout, a service manager), SIGINT (Ctrl+C in a terminal) and
// SIGHUP (the terminal closed) close the windows as the close button would,
// so the view is saved; without this they would end the process at once.
// The program then ends in any case: an error while saving is written to
// standard error, not shown in a message box, and the exit status is 1.

namespace ww {

// Call once, after the main window is shown. Does nothing on Windows.
void SchliesseBeiSignal();

}  // namespace ww
