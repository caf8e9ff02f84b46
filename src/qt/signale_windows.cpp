#include "qt/signale.h"

namespace ww {

// Windows sends no such signals to a window program; it ends the session
// with messages that Qt turns into a close.
void SchliesseBeiSignal() {}

}  // namespace ww
