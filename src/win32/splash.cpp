#include "win32/splash.h"

namespace ww::win32 {

Splash::Splash(HINSTANCE) {}
Splash::~Splash() {
    if (fenster_ != nullptr) DestroyWindow(fenster_);
}

}  // namespace ww::win32
