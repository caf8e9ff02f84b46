/*
 * Runs a program through CreateProcessW with inheritable handles as its standard streams, either
 * files or console screen buffers. Both public ways of starting a child open their handles, pass
 * them to Starte, which quotes the command line and waits, and close them afterwards. For a
 * console run, Bildschirm reads the text back from the buffers between the child's end and that
 * closing. The process's console is replaced once, at the first console run, and kept for later
 * ones.
 */
#include "kindprozess.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <random>

namespace fs = std::filesystem;

namespace ww::test {

namespace {

// The first call only measures, the second fills. The length is passed explicitly, so no
// terminating null is counted; for an empty string both calls return 0 and the result is empty.
std::wstring Breit(const std::string& utf8) {
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring aus(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), aus.data(), n);
    return aus;
}

// One argument of a command line as the C runtime's parser splits it again:
// in quotes, with backslashes doubled only where a quote follows them.
std::wstring Zitiert(const std::wstring& argument) {
    std::wstring aus = L"\"";
    std::size_t striche = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++striche;
            continue;
        }
        // Before a quote, n backslashes become 2n + 1: the parser halves the pairs and the odd one
        // makes the quote literal, so a\"b is written as a\\\"b. Before any other character they
        // stay as they are, as in C:\x.
        aus.append(c == L'"' ? 2 * striche + 1 : striche, L'\\');
        striche = 0;
        aus += c;
    }
    aus.append(2 * striche, L'\\');
    return aus + L'"';
}

HANDLE OeffneErblich(const fs::path& datei, bool schreiben) {
    // TRUE makes the handle inheritable; without it the child could not use the handle named in
    // its startup information.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return CreateFileW(datei.c_str(), schreiben ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ,
                       &sa, schreiben ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

std::string Utf8(const wchar_t* text, int laenge) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, laenge, nullptr, 0, nullptr, nullptr);
    std::string aus(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text, laenge, aus.data(), n, nullptr, nullptr);
    return aus;
}

// Starts the program with these three handles and waits for it.
std::optional<int> Starte(const fs::path& programm, const std::vector<std::string>& argumente,
                          HANDLE ein, HANDLE aus, HANDLE fehler, std::string& grund) {
    std::wstring befehl = Zitiert(programm.wstring());
    // Quoting each argument, even one without spaces, lets an empty one arrive as "" instead of
    // vanishing.
    for (const std::string& a : argumente) befehl += L" " + Zitiert(Breit(a));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = ein;
    si.hStdOutput = aus;
    si.hStdError = fehler;
    PROCESS_INFORMATION pi{};
    // The command line is passed through data() because CreateProcessW may write into that buffer.
    // The TRUE lets the child inherit the handles.
    if (!CreateProcessW(programm.c_str(), befehl.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &si, &pi)) {
        grund = "CreateProcessW: error " + std::to_string(GetLastError());
        return std::nullopt;
    }
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(pi.hProcess, &status);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // Exit codes above the int range turn negative: 0xC0000005, an access violation, becomes
    // -1073741819.
    return static_cast<int>(status);
}

// The lines a screen buffer shows, up to its cursor's line.
std::string Bildschirm(HANDLE puffer) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(puffer, &info)) return "(no screen buffer)";
    std::string aus;
    std::wstring zeile(static_cast<std::size_t>(info.dwSize.X), L' ');
    const SHORT letzte =
        info.dwCursorPosition.X == 0 ? info.dwCursorPosition.Y - 1 : info.dwCursorPosition.Y;
    for (SHORT y = 0; y <= letzte; ++y) {
        DWORD gelesen = 0;
        ReadConsoleOutputCharacterW(puffer, zeile.data(), static_cast<DWORD>(zeile.size()),
                                    COORD{0, y}, &gelesen);
        // Unwritten cells read as spaces, so they are cut from the end; an empty line between
        // others still gives its "\n".
        std::size_t ende = gelesen;
        while (ende > 0 && zeile[ende - 1] == L' ') --ende;
        aus += Utf8(zeile.data(), static_cast<int>(ende)) + "\n";
    }
    return aus;
}

}  // namespace

fs::path NeuesVerzeichnis(std::string_view praefix) {
    std::random_device zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
        const fs::path name =
            fs::temp_directory_path() / (std::string(praefix) + std::to_string(zufall()));
        std::error_code ec;
        // create_directory returns false for a directory that already exists, so a name in use
        // leads to another try and never to a shared directory.
        if (fs::create_directory(name, ec)) return name;
    }
    return {};
}

std::optional<int> StarteKind(const fs::path& programm, const std::vector<std::string>& argumente,
                              const fs::path& ein, const fs::path& aus, const fs::path& fehler,
                              const std::string&, std::string& grund) {
    HANDLE ein_ = OeffneErblich(ein, false), aus_ = OeffneErblich(aus, true),
           fehler_ = OeffneErblich(fehler, true);
    const std::optional<int> status = Starte(programm, argumente, ein_, aus_, fehler_, grund);
    for (HANDLE h : {ein_, aus_, fehler_}) CloseHandle(h);
    return status;
}

std::optional<KonsolenLauf> StarteKindAnKonsole(const fs::path& programm,
                                                const std::vector<std::string>& argumente,
                                                const fs::path& ein, std::string& grund) {
    // A console of this process's own; its standard handles stay where they
    // were, so the test's output still goes there.
    static const bool konsole = [] {
        // This block runs once per process. The handles are saved before the console changes,
        // because FreeConsole and AllocConsole may replace them.
        const HANDLE handles[] = {GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE),
                                  GetStdHandle(STD_ERROR_HANDLE)};
        // A process can have only one console, so AllocConsole would fail while the old one is
        // attached.
        FreeConsole();
        const bool neu = AllocConsole() != 0;
        SetStdHandle(STD_INPUT_HANDLE, handles[0]);
        SetStdHandle(STD_OUTPUT_HANDLE, handles[1]);
        SetStdHandle(STD_ERROR_HANDLE, handles[2]);
        return neu;
    }();
    if (!konsole) {
        grund = "AllocConsole: error " + std::to_string(GetLastError());
        return std::nullopt;
    }
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    const auto puffer = [&] {
        return CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, &sa,
                                         CONSOLE_TEXTMODE_BUFFER, nullptr);
    };
    // Separate buffers keep output and errors apart, which a single console screen would mix.
    HANDLE aus = puffer(), fehler = puffer(), ein_ = OeffneErblich(ein, false);
    // Wide enough that no message wraps.
    for (HANDLE h : {aus, fehler}) SetConsoleScreenBufferSize(h, COORD{300, 100});
    std::optional<KonsolenLauf> lauf;
    if (aus == INVALID_HANDLE_VALUE || fehler == INVALID_HANDLE_VALUE) {
        grund = "CreateConsoleScreenBuffer: error " + std::to_string(GetLastError());
    } else if (const std::optional<int> status =
                   Starte(programm, argumente, ein_, aus, fehler, grund)) {
        // The buffers are read only after Starte has waited for the child, so the text is
        // complete, and before the handles are closed below.
        lauf = KonsolenLauf{*status, Bildschirm(aus), Bildschirm(fehler)};
    }
    for (HANDLE h : {aus, fehler, ein_}) {
        // Each handle is tested by itself, since one may have failed to open while the others need
        // closing.
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
    return lauf;
}

bool KonsoleNimmtZeichen() {
    return true;
}

bool TrennzeichenAusLcAll() {
    return false;
}

std::optional<fs::path> VollesGeraet() {
    return std::nullopt;
}

}  // namespace ww::test
