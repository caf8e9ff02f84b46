// One request through libcurl, loaded with dlopen on the first fetch: a
// program that never fetches never maps libcurl and its TLS libraries, which
// would cost every start of the tool several milliseconds. Only curl's header
// is used at build time; the functions are looked up by name.
#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <mutex>

#include "kurse/abruf_intern.h"

namespace ww::kurse {

namespace {

// Pointers with the signatures of curl's own functions, filled by LadeCurl. The rest of the file
// calls curl through them alone, so the program has no link-time dependency on the library.
struct Curl {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    curl_slist* (*slist_append)(curl_slist*, const char*);
    void (*slist_free_all)(curl_slist*);
};

// Loaded once and kept: unloading a TLS library is not safe while other
// threads may use it.
const Curl* LadeCurl() {
    // Returning early from the call_once body still counts as done, so a library that could not be
    // loaded stays absent for the rest of the process; each later call gets null again without
    // another dlopen.
    static Curl curl;
    static bool geladen = false;
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        void* bib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!bib) return;
        bool alle = true;
        // Looks up one function and casts it to the type of the member it fills. One missing name
        // leaves `alle` false for good, even if later lookups succeed.
        auto hole = [&](auto& ziel, const char* name) {
            void* f = dlsym(bib, name);
            alle = alle && f != nullptr;
            ziel = reinterpret_cast<std::remove_reference_t<decltype(ziel)>>(f);
        };
        hole(curl.global_init, "curl_global_init");
        hole(curl.easy_init, "curl_easy_init");
        hole(curl.easy_setopt, "curl_easy_setopt");
        hole(curl.easy_perform, "curl_easy_perform");
        hole(curl.easy_getinfo, "curl_easy_getinfo");
        hole(curl.easy_cleanup, "curl_easy_cleanup");
        hole(curl.slist_append, "curl_slist_append");
        hole(curl.slist_free_all, "curl_slist_free_all");
        // The order matters: with a name missing, global_init may itself be null, and && then
        // skips the call.
        geladen = alle && curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    });
    return geladen ? &curl : nullptr;
}

// What the two callbacks collect during one easy_perform. It lives on HoleEinmal's stack, which
// suffices because curl calls back only while that call runs.
struct Empfang {
    std::size_t maxBytes = 0;
    std::size_t maxKopf = 0;
    std::string inhalt;
    std::string ort;
    std::size_t kopfBytes = 0;
    bool zuGross = false;
};

// Stops at the first byte over the limit: curl hands over the body after
// decompression, so a small compressed answer cannot grow past it either.
std::size_t Schreibe(char* daten, std::size_t, std::size_t n, void* ziel) {
    auto& e = *static_cast<Empfang*>(ziel);
    // Compared by subtraction, which cannot wrap because inhalt never grows past maxBytes. With a
    // limit of 100 and 90 bytes held, a piece of 10 is kept and one of 11 is refused whole.
    if (n > e.maxBytes - e.inhalt.size()) {
        e.zuGross = true;
        // Any count other than n makes curl abort the transfer.
        return 0;
    }
    e.inhalt.append(daten, n);
    return n;
}

// Ignores the case of `zeile` only; `kopf` has to be given in lower case or its capitals never
// match.
bool BeginntMit(std::string_view zeile, std::string_view kopf) {
    if (zeile.size() < kopf.size()) return false;
    for (std::size_t i = 0; i < kopf.size(); ++i) {
        const char c = zeile[i];
        const char k = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        if (k != kopf[i]) return false;
    }
    return true;
}

// curl calls this once for each complete header line, status lines included. The data is not
// null-terminated, hence the view with an explicit length.
std::size_t Kopfzeile(char* daten, std::size_t, std::size_t n, void* ziel) {
    auto& e = *static_cast<Empfang*>(ziel);
    // Never reset at a new status line, so interim answers count towards the same limit.
    e.kopfBytes += n;
    if (e.kopfBytes > e.maxKopf) {
        e.zuGross = true;
        return 0;
    }
    std::string_view zeile(daten, n);
    if (BeginntMit(zeile, "http/")) {
        e.ort.clear();  // an interim answer (100, 103) came first
    } else if (BeginntMit(zeile, "location:")) {
        // 9 is the length of "location:". What remains is trimmed at both ends, so "Location:
        // /a\r\n" leaves "/a".
        zeile.remove_prefix(9);
        while (!zeile.empty() && (zeile.front() == ' ' || zeile.front() == '\t')) {
            zeile.remove_prefix(1);
        }
        while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == '\n' ||
                                  zeile.back() == ' ' || zeile.back() == '\t')) {
            zeile.remove_suffix(1);
        }
        e.ort = zeile;
    }
    return n;
}

// Sorts curl's codes into the shared messages. A CA file that cannot be read counts as a
// certificate problem too, while a failed TLS handshake has a message of its own. Codes without a
// case appear by number, so they can still be looked up.
std::string Meldung(CURLcode code, const Adresse& a) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SEND_ERROR:
            return meldung::KeineVerbindung(a);
        case CURLE_OPERATION_TIMEDOUT:
            return meldung::AntwortetNicht(a);
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return meldung::Zertifikat(a);
        case CURLE_SSL_CONNECT_ERROR:
            return meldung::NichtSicher(a);
        case CURLE_FILESIZE_EXCEEDED:
            return meldung::ZuGross(a);
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
            return meldung::Abgebrochen(a);
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
            return meldung::Unlesbar(a);
        default:
            return meldung::Sonstiges(a, "libcurl " + std::to_string(int(code)));
    }
}

}  // namespace

// Fills either `fehler` or the answer: on failure status stays 0 and ort and inhalt stay empty. An
// HTTP error such as 404 is no failure here, since curl is not told to treat it as one; the caller
// sees it in status.
Einzelantwort HoleEinmal(const Adresse& a, const std::string& caDatei, const Grenzen& g,
                         Uhr::time_point bis) {
    ZaehleAnfrage();
    Einzelantwort ergebnis;
    const Curl* curl = LadeCurl();
    if (!curl) {
        ergebnis.fehler = "Zum Abruf fehlt die Bibliothek libcurl (Paket libcurl4)";
        return ergebnis;
    }
    CURL* h = curl->easy_init();
    if (!h) {
        ergebnis.fehler = meldung::Sonstiges(a, "libcurl");
        return ergebnis;
    }
    Empfang empfang;
    empfang.maxBytes = g.maxBytes;
    empfang.maxKopf = g.maxKopf;
    curl_slist* aufloesung = nullptr;

    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    // At least 1 ms, because curl takes a timeout of 0 as no limit at all; a deadline already
    // passed would otherwise let the request run on.
    const long rest = std::max<long>(1, duration_cast<milliseconds>(bis - Uhr::now()).count());
    // Connecting may not outlast the whole fetch: with the default 10000 ms and 4000 ms left, the
    // limit is 4000.
    const long verbinden = std::min<long>(rest, g.verbinden.count());
    const std::string url = a.Text();
    const std::string agent = "Wechselwerk/" WW_VERSION;

    // Every option is checked: a libcurl that does not know one of them (older
    // than 7.85) must not fetch with the rest.
    bool gut = true;
    // easy_setopt is variadic and converts nothing, so `wert` must already have the type curl
    // reads: long for numbers, curl_off_t for the _LARGE options. That is why the calls below
    // write 0L or cast. After the first failure the remaining options are skipped.
    auto setze = [&](CURLoption o, auto wert) {
        gut = gut && curl->easy_setopt(h, o, wert) == CURLE_OK;
    };
    setze(CURLOPT_URL, url.c_str());
    // Only the scheme of the checked address is allowed.
    setze(CURLOPT_PROTOCOLS_STR, a.schema.c_str());
    setze(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    setze(CURLOPT_FOLLOWLOCATION, 0L);  // followed one by one in abruf.cpp
    // Keeps curl from using signals for its timeouts, which would affect the whole process when
    // several threads run.
    setze(CURLOPT_NOSIGNAL, 1L);
    setze(CURLOPT_SSL_VERIFYPEER, 1L);
    setze(CURLOPT_SSL_VERIFYHOST, 2L);
    setze(CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!caDatei.empty()) {
        // The given file replaces the default CA bundle, and clearing CAPATH drops the default
        // directory as well, so only the given authorities count.
        setze(CURLOPT_CAINFO, caDatei.c_str());
        setze(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    setze(CURLOPT_CONNECTTIMEOUT_MS, verbinden);
    setze(CURLOPT_TIMEOUT_MS, rest);
    setze(CURLOPT_LOW_SPEED_LIMIT, g.mindestrate);
    setze(CURLOPT_LOW_SPEED_TIME, long(g.stille.count()));
    // Lets curl refuse early when the server announces too large a body. Schreibe still has to
    // count, since the length may be absent or refer to the compressed data.
    setze(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(g.maxBytes));
    setze(CURLOPT_ACCEPT_ENCODING, "gzip");
    setze(CURLOPT_USERAGENT, agent.c_str());
    setze(CURLOPT_WRITEFUNCTION, &Schreibe);
    setze(CURLOPT_WRITEDATA, static_cast<void*>(&empfang));
    setze(CURLOPT_HEADERFUNCTION, &Kopfzeile);
    setze(CURLOPT_HEADERDATA, static_cast<void*>(&empfang));
    if (a.Loopback()) {
        // Never through a proxy, and localhost is never looked up.
        setze(CURLOPT_PROXY, "");
        if (a.host == "localhost") {
            const std::string eintrag = "localhost:" + std::to_string(a.port) + ":127.0.0.1";
            aufloesung = curl->slist_append(nullptr, eintrag.c_str());
            gut = gut && aufloesung;
            setze(CURLOPT_RESOLVE, aufloesung);
        }
    }

    if (!gut) {
        ergebnis.fehler = "Die installierte libcurl ist zu alt für den Abruf (nötig: 7.85)";
    } else {
        const CURLcode code = curl->easy_perform(h);
        // Asked before `code`: when a callback stops the transfer, curl reports only a write
        // error, which Meldung would show as an unspecific libcurl number.
        if (empfang.zuGross) {
            ergebnis.fehler = meldung::ZuGross(a);
        } else if (code != CURLE_OK) {
            ergebnis.fehler = Meldung(code, a);
        } else {
            curl->easy_getinfo(h, CURLINFO_RESPONSE_CODE, &ergebnis.status);
            ergebnis.ort = std::move(empfang.ort);
            ergebnis.inhalt = std::move(empfang.inhalt);
        }
    }
    curl->easy_cleanup(h);
    // curl does not copy the list, so it is freed only after the handle that refers to it.
    if (aufloesung) curl->slist_free_all(aufloesung);
    return ergebnis;
}

}  // namespace ww::kurse
