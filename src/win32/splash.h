#pragma once
// The start picture: the banner in a raised frame in the middle of the
// screen, painted at once, for as long as the object lives.
#include <windows.h>

namespace ww::win32 {

class Splash {
public:
    explicit Splash(HINSTANCE instanz);
    ~Splash();
    Splash(const Splash&) = delete;
    Splash& operator=(const Splash&) = delete;
    HWND Fenster() const { return fenster_; }

private:
    HWND fenster_ = nullptr;
};

}  // namespace ww::win32
