// The program's entry on Windows: splash, settings, main window, loop.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/ablage.h"
#include "win32/fehleranzeige.h"
#include "win32/hauptfenster.h"
#include "win32/splash.h"
#include "win32/text.h"
#include "win32/zugang.h"

namespace {

// The window's own command line: --einstellungen DATEI, as on Linux.
std::optional<std::filesystem::path> Einstellungen() {
    int anzahl = 0;
    LPWSTR* argumente = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    if (argumente == nullptr) return std::nullopt;
    std::optional<std::filesystem::path> datei;
    for (int i = 1; i < anzahl; ++i) {
        const std::wstring a = argumente[i];
        if (a == L"--einstellungen" && i + 1 < anzahl) {
            datei = std::filesystem::path(argumente[++i]);
        } else if (a.rfind(L"--einstellungen=", 0) == 0) {
            datei = std::filesystem::path(a.substr(16));
        }
    }
    LocalFree(argumente);
    return datei;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int wie) {
    INITCOMMONCONTROLSEX cc{sizeof cc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&cc);
    // The accessible objects and the shell's address opener want COM.
    ww::win32::SichereCom();

    const ww::Ablage ablage = ww::FindeAblage(Einstellungen());
    try {
        ww::RichteAblageEin(ablage);
    } catch (const std::exception& fehler) {
        ww::win32::ZeigeFehlerBox(nullptr, fehler.what());
        return 1;
    }

    {
        // The splash stays on screen for three seconds and reacts to nothing
        // meanwhile, as on Linux.
        ww::win32::Splash splash(instanz);
        Sleep(3000);
    }

    std::unique_ptr<ww::win32::Hauptfenster> haupt;
    try {
        haupt = std::make_unique<ww::win32::Hauptfenster>(instanz, ablage.datei);
    } catch (const std::exception& fehler) {
        ww::win32::ZeigeFehlerBox(nullptr, fehler.what());
        return 1;
    }
    haupt->Zeige(wie);

    MSG nachricht;
    while (GetMessageW(&nachricht, nullptr, 0, 0) > 0) {
        if (haupt->Vorab(nachricht)) continue;
        TranslateMessage(&nachricht);
        DispatchMessageW(&nachricht);
    }
    return static_cast<int>(nachricht.wParam);
}
