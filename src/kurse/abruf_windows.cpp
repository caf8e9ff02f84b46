// One request through WinHTTP in its asynchronous mode: every step (sending,
// the answer's header, each piece of the body) is waited for with a limit, so
// a server that sends one byte a second cannot hold the fetch past it. A
// synchronous read would wait as long as the server keeps the line open.
//
// The state a step's completion writes to lives on the heap and is freed by
// WinHTTP's last notification for the request (HANDLE_CLOSING): after a
// timeout this function returns at once, while WinHTTP may still complete the
// abandoned step later.
#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <memory>

#include "kurse/abruf_intern.h"

#define WW_BREIT_(text) L##text
#define WW_BREIT(text) WW_BREIT_(text)

namespace ww::kurse {

namespace {

const wchar_t* const kAgent = L"Wechselwerk/" WW_BREIT(WW_VERSION);

struct Zustand {
    HANDLE ereignis = nullptr;
    DWORD fehler = 0;      // from REQUEST_ERROR
    DWORD sicherheit = 0;  // the SECURE_FAILURE flags
    DWORD verfuegbar = 0;  // from DATA_AVAILABLE
    DWORD gelesen = 0;     // from READ_COMPLETE
    char puffer[16 * 1024];
};

void CALLBACK Rueckruf(HINTERNET, DWORD_PTR kontext, DWORD status, LPVOID info, DWORD laenge) {
    auto* z = reinterpret_cast<Zustand*>(kontext);
    if (!z) return;  // the session's and the connection's own handles
    switch (status) {
        case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
        case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
            SetEvent(z->ereignis);
            break;
        case WINHTTP_CALLBACK_STATUS_DATA_AVAILABLE:
            z->verfuegbar = *static_cast<DWORD*>(info);
            SetEvent(z->ereignis);
            break;
        case WINHTTP_CALLBACK_STATUS_READ_COMPLETE:
            z->gelesen = laenge;
            SetEvent(z->ereignis);
            break;
        case WINHTTP_CALLBACK_STATUS_SECURE_FAILURE:
            z->sicherheit = *static_cast<DWORD*>(info);
            break;
        case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
            z->fehler = static_cast<WINHTTP_ASYNC_RESULT*>(info)->dwError;
            if (z->fehler == 0) z->fehler = ERROR_WINHTTP_INTERNAL_ERROR;
            SetEvent(z->ereignis);
            break;
        case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING:
            CloseHandle(z->ereignis);
            delete z;
            break;
        default:
            break;
    }
}

std::wstring Breit(const std::string& s) {
    // The address is printable ASCII (LiesAdresse), so each byte is one character.
    return std::wstring(s.begin(), s.end());
}

std::string Schmal(const std::wstring& s) {
    std::string ergebnis;
    for (const wchar_t c : s) ergebnis += (c > 0x20 && c < 0x7f) ? char(c) : '\x01';
    return ergebnis;
}

std::string Meldung(DWORD fehler, DWORD sicherheit, const Adresse& a) {
    switch (fehler) {
        case ERROR_WINHTTP_CANNOT_CONNECT:
        case ERROR_WINHTTP_NAME_NOT_RESOLVED:
        case ERROR_WINHTTP_CONNECTION_ERROR:
            return meldung::KeineVerbindung(a);
        case ERROR_WINHTTP_TIMEOUT:
            return meldung::AntwortetNicht(a);
        case ERROR_WINHTTP_SECURE_INVALID_CA:
        case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
        case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
        case ERROR_WINHTTP_SECURE_INVALID_CERT:
        case ERROR_WINHTTP_SECURE_CERT_REVOKED:
        case ERROR_WINHTTP_SECURE_CERT_REV_FAILED:
        case ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE:
            return meldung::Zertifikat(a);
        case ERROR_WINHTTP_SECURE_FAILURE:
        case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
            return (sicherheit != 0 ? meldung::Zertifikat(a) : meldung::NichtSicher(a));
        case ERROR_WINHTTP_INVALID_SERVER_RESPONSE:
        case ERROR_WINHTTP_HEADER_SIZE_OVERFLOW:
            return meldung::Unlesbar(a);
        case ERROR_WINHTTP_RESPONSE_DRAIN_OVERFLOW:
            return meldung::ZuGross(a);
        default:
            return meldung::Sonstiges(a, "WinHTTP " + std::to_string(fehler));
    }
}

struct Griff {
    HINTERNET h = nullptr;
    ~Griff() {
        if (h) WinHttpCloseHandle(h);
    }
};

// The system's proxy for `url`: the user's settings (a named proxy, or a proxy
// script or automatic detection), else the machine's (netsh winhttp), which
// the session uses by default.
void SetzeProxy(HINTERNET anfrage, const std::wstring& url, DWORD restMs) {
    WINHTTP_CURRENT_USER_IE_PROXY_CONFIG ie{};
    if (!WinHttpGetIEProxyConfigForCurrentUser(&ie)) return;
    if (ie.fAutoDetect || ie.lpszAutoConfigUrl) {
        Griff sitzung{WinHttpOpen(kAgent, WINHTTP_ACCESS_TYPE_NO_PROXY, WINHTTP_NO_PROXY_NAME,
                                  WINHTTP_NO_PROXY_BYPASS, 0)};
        if (sitzung.h) {
            const int ms = int(restMs);
            WinHttpSetTimeouts(sitzung.h, ms, ms, ms, ms);
            WINHTTP_AUTOPROXY_OPTIONS optionen{};
            if (ie.lpszAutoConfigUrl) {
                optionen.dwFlags = WINHTTP_AUTOPROXY_CONFIG_URL;
                optionen.lpszAutoConfigUrl = ie.lpszAutoConfigUrl;
            } else {
                optionen.dwFlags = WINHTTP_AUTOPROXY_AUTO_DETECT;
                optionen.dwAutoDetectFlags =
                    WINHTTP_AUTO_DETECT_TYPE_DHCP | WINHTTP_AUTO_DETECT_TYPE_DNS_A;
            }
            optionen.fAutoLogonIfChallenged = TRUE;
            WINHTTP_PROXY_INFO info{};
            if (WinHttpGetProxyForUrl(sitzung.h, url.c_str(), &optionen, &info)) {
                WinHttpSetOption(anfrage, WINHTTP_OPTION_PROXY, &info, sizeof info);
                if (info.lpszProxy) GlobalFree(info.lpszProxy);
                if (info.lpszProxyBypass) GlobalFree(info.lpszProxyBypass);
            }
        }
    } else if (ie.lpszProxy) {
        WINHTTP_PROXY_INFO info{};
        info.dwAccessType = WINHTTP_ACCESS_TYPE_NAMED_PROXY;
        info.lpszProxy = ie.lpszProxy;
        info.lpszProxyBypass = ie.lpszProxyBypass;
        WinHttpSetOption(anfrage, WINHTTP_OPTION_PROXY, &info, sizeof info);
    }
    if (ie.lpszAutoConfigUrl) GlobalFree(ie.lpszAutoConfigUrl);
    if (ie.lpszProxy) GlobalFree(ie.lpszProxy);
    if (ie.lpszProxyBypass) GlobalFree(ie.lpszProxyBypass);
}

bool SetzeZahl(HINTERNET h, DWORD option, DWORD wert) {
    return WinHttpSetOption(h, option, &wert, sizeof wert) != FALSE;
}

}  // namespace

Einzelantwort HoleEinmal(const Adresse& a, const std::string& caDatei, const Grenzen& g,
                         Uhr::time_point bis) {
    ZaehleAnfrage();
    Einzelantwort ergebnis;
    if (!caDatei.empty()) {
        // WinHTTP verifies against the system's store only.
        ergebnis.fehler = "Eine eigene Zertifizierungsstelle wird unter Windows nicht unterstützt";
        return ergebnis;
    }
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    auto restMs = [&] {
        return DWORD(std::max<long long>(0, duration_cast<milliseconds>(bis - Uhr::now()).count()));
    };

    // Loopback hosts never through a proxy.
    Griff sitzung{WinHttpOpen(
        kAgent, a.Loopback() ? WINHTTP_ACCESS_TYPE_NO_PROXY : WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
        WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, WINHTTP_FLAG_ASYNC)};
    if (!sitzung.h) {
        ergebnis.fehler = Meldung(GetLastError(), 0, a);
        return ergebnis;
    }
    const int verbinden = int(std::min<long long>(restMs(), g.verbinden.count()));
    const int rest = int(restMs());
    WinHttpSetTimeouts(sitzung.h, verbinden, verbinden, rest, rest);
    if (WinHttpSetStatusCallback(sitzung.h, &Rueckruf, WINHTTP_CALLBACK_FLAG_ALL_NOTIFICATIONS,
                                 0) == WINHTTP_INVALID_STATUS_CALLBACK) {
        ergebnis.fehler = Meldung(GetLastError(), 0, a);
        return ergebnis;
    }
    // Plain http to localhost goes to 127.0.0.1 without a lookup; https keeps
    // the name, which its certificate has to match.
    const bool sicher = a.schema == "https";
    const std::wstring host =
        Breit(!sicher && a.host == "localhost" ? std::string("127.0.0.1") : a.host);
    Griff verbindung{WinHttpConnect(sitzung.h, host.c_str(), INTERNET_PORT(a.port), 0)};
    if (!verbindung.h) {
        ergebnis.fehler = Meldung(GetLastError(), 0, a);
        return ergebnis;
    }
    HINTERNET anfrage =
        WinHttpOpenRequest(verbindung.h, L"GET", Breit(a.pfad).c_str(), nullptr, WINHTTP_NO_REFERER,
                           WINHTTP_DEFAULT_ACCEPT_TYPES,
                           WINHTTP_FLAG_ESCAPE_DISABLE | (sicher ? WINHTTP_FLAG_SECURE : 0));
    if (!anfrage) {
        ergebnis.fehler = Meldung(GetLastError(), 0, a);
        return ergebnis;
    }
    auto* z = new Zustand;
    z->ereignis = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    DWORD_PTR kontext = reinterpret_cast<DWORD_PTR>(z);
    if (!z->ereignis ||
        !WinHttpSetOption(anfrage, WINHTTP_OPTION_CONTEXT_VALUE, &kontext, sizeof kontext)) {
        if (z->ereignis) CloseHandle(z->ereignis);
        delete z;
        WinHttpCloseHandle(anfrage);
        ergebnis.fehler = meldung::Sonstiges(a, "WinHTTP");
        return ergebnis;
    }
    // From here on z belongs to the request handle: freed when it closes.
    struct Schliessen {
        HINTERNET h;
        ~Schliessen() { WinHttpCloseHandle(h); }
    } schliessen{anfrage};

    // Redirects are followed (and checked) by the caller; no cookies, no
    // logon with the user's credentials.
    const bool ohneUmleitung =
        SetzeZahl(anfrage, WINHTTP_OPTION_DISABLE_FEATURE, WINHTTP_DISABLE_REDIRECTS) ||
        SetzeZahl(anfrage, WINHTTP_OPTION_REDIRECT_POLICY, WINHTTP_OPTION_REDIRECT_POLICY_NEVER);
    if (!ohneUmleitung) {
        ergebnis.fehler = meldung::Sonstiges(a, "WinHTTP folgt Umleitungen selbst");
        return ergebnis;
    }
    SetzeZahl(anfrage, WINHTTP_OPTION_DISABLE_FEATURE, WINHTTP_DISABLE_COOKIES);
    SetzeZahl(anfrage, WINHTTP_OPTION_AUTOLOGON_POLICY, WINHTTP_AUTOLOGON_SECURITY_LEVEL_HIGH);
    SetzeZahl(anfrage, WINHTTP_OPTION_MAX_RESPONSE_HEADER_SIZE, DWORD(g.maxKopf));
    if (sicher &&
        !SetzeZahl(anfrage, WINHTTP_OPTION_SECURE_PROTOCOLS,
                   WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3)) {
        SetzeZahl(anfrage, WINHTTP_OPTION_SECURE_PROTOCOLS, WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2);
    }
    if (!a.Loopback()) SetzeProxy(anfrage, Breit(a.Text()), restMs());

    // Waits for the step begun by `aufruf`; false with the message set.
    auto schritt = [&](auto aufruf) {
        if (!aufruf()) {
            ergebnis.fehler = Meldung(GetLastError(), 0, a);
            return false;
        }
        const DWORD warten =
            std::min<DWORD>(restMs(), DWORD(duration_cast<milliseconds>(g.stille).count()));
        if (WaitForSingleObject(z->ereignis, warten) != WAIT_OBJECT_0) {
            ergebnis.fehler = meldung::AntwortetNicht(a);
            return false;
        }
        if (z->fehler != 0) {
            ergebnis.fehler = Meldung(z->fehler, z->sicherheit, a);
            return false;
        }
        return true;
    };

    if (!schritt([&] {
            return WinHttpSendRequest(anfrage, WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                                      WINHTTP_NO_REQUEST_DATA, 0, 0, kontext);
        }) ||
        !schritt([&] { return WinHttpReceiveResponse(anfrage, nullptr); })) {
        return ergebnis;
    }

    DWORD status = 0;
    DWORD groesse = sizeof status;
    if (!WinHttpQueryHeaders(anfrage, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &groesse,
                             WINHTTP_NO_HEADER_INDEX)) {
        ergebnis.fehler = meldung::Unlesbar(a);
        return ergebnis;
    }
    auto kopf = [&](DWORD welcher) {
        wchar_t text[2048];
        DWORD bytes = sizeof text;
        if (!WinHttpQueryHeaders(anfrage, welcher, WINHTTP_HEADER_NAME_BY_INDEX, text, &bytes,
                                 WINHTTP_NO_HEADER_INDEX)) {
            return std::wstring();
        }
        return std::wstring(text, bytes / sizeof(wchar_t));
    };
    // Nothing asked for a compressed answer; one that comes anyway is not read.
    const std::wstring kodierung = kopf(WINHTTP_QUERY_CONTENT_ENCODING);
    if (!kodierung.empty() && _wcsicmp(kodierung.c_str(), L"identity") != 0) {
        ergebnis.fehler = meldung::Unlesbar(a);
        return ergebnis;
    }
    const std::wstring laenge = kopf(WINHTTP_QUERY_CONTENT_LENGTH);
    if (!laenge.empty() && (laenge.size() > 18 || _wtoi64(laenge.c_str()) < 0 ||
                            std::size_t(_wtoi64(laenge.c_str())) > g.maxBytes)) {
        ergebnis.fehler = meldung::ZuGross(a);
        return ergebnis;
    }
    ergebnis.ort = Schmal(kopf(WINHTTP_QUERY_LOCATION));

    std::string inhalt;
    for (;;) {
        if (!schritt([&] { return WinHttpQueryDataAvailable(anfrage, nullptr); })) return ergebnis;
        if (z->verfuegbar == 0) break;
        // One byte more than allowed is enough to know it is too much.
        const DWORD menge = DWORD(std::min<std::size_t>(
            {z->verfuegbar, sizeof z->puffer, g.maxBytes - inhalt.size() + 1}));
        if (!schritt([&] { return WinHttpReadData(anfrage, z->puffer, menge, nullptr); })) {
            return ergebnis;
        }
        if (z->gelesen == 0) break;
        inhalt.append(z->puffer, z->gelesen);
        if (inhalt.size() > g.maxBytes) {
            ergebnis.fehler = meldung::ZuGross(a);
            return ergebnis;
        }
    }
    ergebnis.status = long(status);
    ergebnis.inhalt = std::move(inhalt);
    return ergebnis;
}

}  // namespace ww::kurse
