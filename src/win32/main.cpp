// The program's entry on Windows: splash, settings, main window, loop.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ablage.h"
#include "ui/aufruf.h"
#include "win32/fehleranzeige.h"
#include "win32/hauptfenster.h"
#include "win32/splash.h"
#include "win32/text.h"
#include "win32/zugang.h"

namespace {

constexpr std::string_view kEigenes =
    "Ohne --einstellungen gilt Talvo.ini neben dem Programm, solange dort\n"
    "geschrieben werden darf und das Programm nicht installiert ist; sonst\n"
    "%APPDATA%\\Wechselwerk\\Talvo.ini.\n";

// The command line's words after the program's name, as UTF-8.
std::vector<std::string> Argumente() {
    int anzahl = 0;
    LPWSTR* argumente = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    std::vector<std::string> aus;
    for (int i = 1; argumente != nullptr && i < anzahl; ++i) {
        aus.push_back(ww::win32::Schmal(argumente[i]));
    }
    if (argumente != nullptr) LocalFree(argumente);
    return aus;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instanz, HINSTANCE, PWSTR, int wie) {
    INITCOMMONCONTROLSEX cc{sizeof cc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&cc);
    // The accessible objects and the shell's address opener want COM.
    ww::win32::SichereCom();

    // A window program has no console: help, version and a wrong option
    // are answered in a box.
    const ww::Aufruf aufruf = ww::LiesAufruf(Argumente(), true, ww::Hilfetext(kEigenes));
    if (aufruf.ende) {
        std::string text = aufruf.ausgabe;
        while (!text.empty() && text.back() == '\n') text.pop_back();
        if (*aufruf.ende == 0) {
            MessageBoxW(nullptr, ww::win32::Breit(text).c_str(), L"Wechselwerk",
                        MB_OK | MB_ICONINFORMATION);
        } else {
            ww::win32::ZeigeFehlerBox(nullptr, text);
        }
        return *aufruf.ende;
    }
    std::optional<std::filesystem::path> einstellungen;
    if (aufruf.einstellungen)
        einstellungen = std::filesystem::path(ww::win32::Breit(*aufruf.einstellungen));
    const ww::Ablage ablage = ww::FindeAblage(einstellungen);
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
    haupt->Logik().SetzeVerwalterdatei(ablage.verwalter);
    haupt->Zeige(wie);

    MSG nachricht;
    while (GetMessageW(&nachricht, nullptr, 0, 0) > 0) {
        if (haupt->Vorab(nachricht)) continue;
        TranslateMessage(&nachricht);
        DispatchMessageW(&nachricht);
    }
    return static_cast<int>(nachricht.wParam);
}
