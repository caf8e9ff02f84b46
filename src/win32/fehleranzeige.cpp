#include "win32/fehleranzeige.h"

#include "win32/text.h"

namespace ww::win32 {

void ZeigeFehlerBox(HWND eigner, const std::string& meldung) {
    MessageBoxW(eigner, Breit(meldung).c_str(), L"Wechselwerk", MB_OK | MB_ICONSTOP);
}

}  // namespace ww::win32
