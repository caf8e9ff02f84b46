/*
 * Runs a program through CreateProcessW with inheritable file handles as its standard streams, and
 * waits for its end. Windows passes one command line instead of an argument list, so StarteKind
 * widens each argument from UTF-8, quotes it and joins them with spaces. The locale parameter
 * stays unused here.
 */
#include "kindprozess.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <random>

namespace fs = std::filesystem;

namespace ww::test {

namespace {

std::wstring Breit(const std::string& utf8) {
    // The first call only measures. With the size given, no terminating NUL is counted.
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
        // Before a quote the pending backslashes are doubled and one more escapes the quote: a\"b
        // has one pending, so three are written, giving a\\\"b.
        aus.append(c == L'"' ? 2 * striche + 1 : striche, L'\\');
        striche = 0;
        aus += c;
    }
    aus.append(2 * striche, L'\\');
    return aus + L'"';
}

HANDLE OeffneErblich(const fs::path& datei, bool schreiben) {
    // TRUE makes the handle inheritable; without it the child could not use it.
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return CreateFileW(datei.c_str(), schreiben ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ,
                       &sa, schreiben ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

}  // namespace

fs::path NeuesVerzeichnis(std::string_view praefix) {
    std::random_device zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
        const fs::path name =
            fs::temp_directory_path() / (std::string(praefix) + std::to_string(zufall()));
        std::error_code ec;
        // False also means that the name already exists, so another number is tried.
        if (fs::create_directory(name, ec)) return name;
    }
    return {};
}

std::optional<int> StarteKind(const fs::path& programm, const std::vector<std::string>& argumente,
                              const fs::path& ein, const fs::path& aus, const fs::path& fehler,
                              const std::string&, std::string& grund) {
    std::wstring befehl = Zitiert(programm.wstring());
    for (const std::string& a : argumente) befehl += L" " + Zitiert(Breit(a));
    HANDLE ein_ = OeffneErblich(ein, false), aus_ = OeffneErblich(aus, true),
           fehler_ = OeffneErblich(fehler, true);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = ein_;
    si.hStdOutput = aus_;
    si.hStdError = fehler_;
    PROCESS_INFORMATION pi{};
    // CreateProcessW may write into the command line, hence the mutable buffer.
    const bool gestartet = CreateProcessW(programm.c_str(), befehl.data(), nullptr, nullptr, TRUE,
                                          0, nullptr, nullptr, &si, &pi);
    // The child holds its own inherited copies, so these are closed whether or not it started.
    for (HANDLE h : {ein_, aus_, fehler_}) CloseHandle(h);
    if (!gestartet) {
        grund = "CreateProcessW: error " + std::to_string(GetLastError());
        return std::nullopt;
    }
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(pi.hProcess, &status);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    // Statuses from 0x80000000 up come out negative.
    return static_cast<int>(status);
}

bool TrennzeichenAusLcAll() {
    return false;
}

std::optional<fs::path> VollesGeraet() {
    return std::nullopt;
}

}  // namespace ww::test
