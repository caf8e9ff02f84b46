// A program that links the transport: it starts and ends at once, or fetches
// the address it is given (`ww-abruf-probe ADRESSE [CA-DATEI]`, for tries by
// hand against a server of one's own). Built twice, for the start benchmark:
// as it is, with libcurl loaded only at the first fetch, and with
// WW_CURL_GELINKT linked against libcurl as an ordinary dependency.
#include <cstdio>

#include "kurse/abruf.h"

#ifdef WW_CURL_GELINKT
#include <curl/curl.h>
#endif

int main(int argc, char** argv) {
#ifdef WW_CURL_GELINKT
    // One use, so the linker keeps libcurl among the program's dependencies.
    if (argc > 3) std::puts(curl_version());
#endif
    if (argc < 2) return 0;
    const ww::kurse::Antwort a = ww::kurse::Hole(argv[1], argc > 2 ? argv[2] : "");
    std::fputs(a.ok ? a.inhalt.c_str() : (a.fehler + "\n").c_str(), a.ok ? stdout : stderr);
    return a.ok ? 0 : 1;
}
