/*
 * Reads a file whole through the Windows API, judging kind and size on the open handle before the
 * first byte is read. Once the file is open, success and failure share one way out, which closes
 * the handle and drops partial content.
 */
#include <windows.h>

#include <filesystem>

#include "kurse/quelle.h"

namespace ww::kurse {

Antwort LiesQuelldatei(const std::string& pfad) {
    Antwort a;
    const std::string name = "Die Datei '" + pfad + "'";
    // The char8_t string tells filesystem::path that the bytes are UTF-8; from a plain std::string
    // it would convert by the system's code page and garble umlauts.
    const std::filesystem::path p(std::u8string(pfad.begin(), pfad.end()));
    // A directory cannot be opened this way; a pipe or a device is refused below.
    const HANDLE h = ::CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        a.fehler = name + " kann nicht gelesen werden";
        return a;
    }
    LARGE_INTEGER groesse{};
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileSizeEx(h, &groesse)) {
        a.fehler = name + " ist keine gewöhnliche Datei";
    } else if (static_cast<unsigned long long>(groesse.QuadPart) > kMaxKursliste) {
        a.fehler = name + " ist größer als 64 KiB";
    } else {
        // One byte more than allowed tells a file that grew meanwhile.
        a.inhalt.resize(kMaxKursliste + 1);
        std::size_t gelesen = 0;
        // Starts at 1 only to enter the loop; a successful ReadFile with 0 bytes marks the end of
        // the file.
        DWORD n = 1;
        while (gelesen < a.inhalt.size() && n > 0) {
            if (!::ReadFile(h, a.inhalt.data() + gelesen,
                            static_cast<DWORD>(a.inhalt.size() - gelesen), &n, nullptr)) {
                a.fehler = name + " kann nicht gelesen werden";
                break;
            }
            gelesen += n;
        }
        a.inhalt.resize(gelesen);
        if (a.fehler.empty() && gelesen > kMaxKursliste) a.fehler = name + " ist größer als 64 KiB";
        a.ok = a.fehler.empty();
    }
    ::CloseHandle(h);
    if (!a.ok) a.inhalt.clear();
    return a;
}

}  // namespace ww::kurse
