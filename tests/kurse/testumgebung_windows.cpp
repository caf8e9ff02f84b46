/*
 * Gives the transport tests the Windows side of their platform questions and manages trust in the
 * test authority. VertraueTestCa reads the certificate into a buffer and enters it in the user's
 * Root store; MisstraueTestCa needs the same bytes to find and remove it, so it comes second.
 */
#include <windows.h>
// After windows.h, which they need.
#include <psapi.h>
#include <wincrypt.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "testumgebung.h"

namespace ww::kurse::test {

const bool kNimmtKomprimiert = false;

namespace {

// The certificate as read by VertraueTestCa. While it is empty, MisstraueTestCa returns without
// touching registry or store.
std::vector<unsigned char> der;

// The caller closes the handle; null means the store could not be opened.
HCERTSTORE Wurzeln() {
    return CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_CURRENT_USER, L"Root");
}

}  // namespace

std::string TestCa() {
    return {};
}

// The user's Root store of the test's own Wine prefix (Windows would ask the
// user first; Wine does not).
void VertraueTestCa() {
    const char* pfad = std::getenv("WW_TEST_CA_DER");
    if (!pfad) throw std::runtime_error("WW_TEST_CA_DER fehlt");
    std::FILE* f = std::fopen(pfad, "rb");
    if (!f) throw std::runtime_error(std::string("nicht lesbar: ") + pfad);
    der.resize(16384);
    // Shrinks the buffer to the bytes actually read: a file of 900 bytes leaves a size of 900,
    // which is the length handed to the store.
    der.resize(std::fread(der.data(), 1, der.size(), f));
    std::fclose(f);
    HCERTSTORE wurzeln = Wurzeln();
    if (!wurzeln) throw std::runtime_error("Root-Speicher nicht offen");
    // Replacing lets the call succeed even when an earlier run left the certificate behind.
    const BOOL gut =
        CertAddEncodedCertificateToStore(wurzeln, X509_ASN_ENCODING, der.data(), DWORD(der.size()),
                                         CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    // Closed before the result is checked, so that the throw leaks no handle.
    CertCloseStore(wurzeln, 0);
    if (!gut) throw std::runtime_error("Test-CA nicht eingetragen");
}

// Wine keeps the deleted certificate in the registry while a chain engine
// holds the store, so its key goes too.
void MisstraueTestCa() {
    if (der.empty()) return;
    // Serves twice: as the source of the hash and as the pattern for the search in the store.
    PCCERT_CONTEXT gesucht =
        CertCreateCertificateContext(X509_ASN_ENCODING, der.data(), DWORD(der.size()));
    if (!gesucht) return;
    BYTE hash[20];
    DWORD laenge = sizeof hash;
    if (CertGetCertificateContextProperty(gesucht, CERT_SHA1_HASH_PROP_ID, hash, &laenge)) {
        std::wstring schluessel = L"Software\\Microsoft\\SystemCertificates\\Root\\Certificates\\";
        const wchar_t* hex = L"0123456789ABCDEF";
        // The key is named after the SHA-1 hash in upper-case hex, high half first: the byte 0x3A
        // adds "3A".
        for (DWORD i = 0; i < laenge; ++i) {
            schluessel += hex[hash[i] >> 4];
            schluessel += hex[hash[i] & 15];
        }
        RegDeleteKeyW(HKEY_CURRENT_USER, schluessel.c_str());
    }
    HCERTSTORE wurzeln = Wurzeln();
    if (wurzeln) {
        PCCERT_CONTEXT gefunden = CertFindCertificateInStore(wurzeln, X509_ASN_ENCODING, 0,
                                                             CERT_FIND_EXISTING, gesucht, nullptr);
        if (gefunden) CertDeleteCertificateFromStore(gefunden);  // also frees it
        CertCloseStore(wurzeln, 0);
    }
    CertFreeCertificateContext(gesucht);
}

std::size_t Spitzenspeicher() {
    // These counters are in bytes already, so nothing is scaled.
    PROCESS_MEMORY_COUNTERS z{};
    GetProcessMemoryInfo(GetCurrentProcess(), &z, sizeof z);
    return z.PeakWorkingSetSize;
}

bool SetzeUmgebungsproxy(const std::string&) {
    return false;
}

bool UnterWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports this function, that of Windows does not.
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool CurlGeladen() {
    return false;
}

}  // namespace ww::kurse::test
