// The strict reader of the rate list against expat, a conforming XML parser
// with namespaces: the reader accepts a document exactly when expat finds it
// well-formed and it is a rate list by the rules below, applied to what expat
// reports, and both then give the same date, codes, texts and rates.
//
// The rules, as the reader's header states them: at most 64 KiB, no "&" at
// all, no DOCTYPE, CDATA section or processing instruction, a declaration
// only with version 1.0 and encoding UTF-8, ASCII names, no attribute with a
// prefix; root Envelope in the gesmes namespace; a Cube (reference rates'
// namespace) directly below it, holding one Cube with only "time", holding
// Cubes with only "currency" and "rate"; nothing else in a Cube.
#include <expat.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "core/kurs.h"
#include "core/zahlen.h"
#include "hilfen.h"
#include "kurse/kursliste.h"

namespace {

using namespace std::chrono;

constexpr char kTrenner = '\x01';  // no XML document holds it
const std::string kGesmes = "http://www.gesmes.org/xml/2002-08-01";
const std::string kEzb = "http://www.ecb.int/vocabulary/2002-08-01/eurofxref";

struct Modell {
    XML_Parser parser = nullptr;
    sys_days heute{};
    bool abgelehnt = false;
    std::vector<int> cube;  // per open element: its Cube level, 0 for none
    int listen = 0, tage = 0;
    ww::kurse::Kursliste liste;

    void Ablehnen() {
        if (!abgelehnt) XML_StopParser(parser, XML_FALSE);
        abgelehnt = true;
    }
};

Modell& M(void* daten) {
    return *static_cast<Modell*>(daten);
}

bool Ascii(const std::string& s) {
    for (const char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// "uri\1local\1prefix", "uri\1local" or "local".
std::vector<std::string> Teile(const char* name) {
    std::vector<std::string> teile(1);
    for (const char* c = name; *c; ++c) {
        if (*c == kTrenner) {
            teile.emplace_back();
        } else {
            teile.back() += *c;
        }
    }
    if (teile.size() == 1) teile.insert(teile.begin(), "");
    return teile;
}

bool Datum(const std::string& t, sys_days& tag) {
    if (t.size() != 10) return false;
    for (std::size_t i = 0; i < 10; ++i) {
        if ((i == 4 || i == 7) ? t[i] != '-' : (t[i] < '0' || t[i] > '9')) return false;
    }
    const year_month_day ymd{year{std::atoi(t.substr(0, 4).c_str())},
                             month{static_cast<unsigned>(std::atoi(t.substr(5, 2).c_str()))},
                             day{static_cast<unsigned>(std::atoi(t.substr(8, 2).c_str()))}};
    if (!ymd.ok()) return false;
    tag = sys_days{ymd};
    return true;
}

// Digits, perhaps one "." between digits; 1 to 10 digits from the first that
// is not zero; then the number parser and the rate check.
bool Rate(const std::string& t, double& wert) {
    const std::size_t punkt = t.find('.');
    const std::string ganz = t.substr(0, punkt);
    const std::string bruch = punkt == std::string::npos ? "" : t.substr(punkt + 1);
    if (ganz.empty() || (punkt != std::string::npos && bruch.empty())) return false;
    if ((ganz + bruch).find_first_not_of("0123456789") != std::string::npos) return false;
    const std::string ziffern = ganz + bruch;
    const std::size_t erste = ziffern.find_first_not_of('0');
    if (erste == std::string::npos || ziffern.size() - erste > 10) return false;
    long double w = 0;
    if (!ww::TryParseZahl(t, ww::Trennzeichen{".", ""}, w)) return false;
    if (ww::PruefeKurs(w) != ww::Kursmangel::Keiner) return false;
    wert = static_cast<double>(w);
    return true;
}

void XMLCALL Deklaration(void* d, const XML_Char* version, const XML_Char* kodierung, int allein) {
    const bool utf8 = !kodierung || strcasecmp(kodierung, "UTF-8") == 0;
    if (!version || std::strcmp(version, "1.0") != 0 || !utf8 || allein != -1) M(d).Ablehnen();
}

void XMLCALL Doctype(void* d, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    M(d).Ablehnen();
}
void XMLCALL Cdata(void* d) {
    M(d).Ablehnen();
}
void XMLCALL Anweisung(void* d, const XML_Char*, const XML_Char*) {
    M(d).Ablehnen();
}

void XMLCALL Anfang(void* d, const XML_Char* name, const XML_Char** attribute) {
    Modell& m = M(d);
    // Expat may still report the end of an element refused at its start.
    const int oben = m.cube.empty() ? -1 : m.cube.back();
    m.cube.push_back(0);
    const std::vector<std::string> n = Teile(name);
    if (!Ascii(n[1]) || (n.size() > 2 && !Ascii(n[2]))) return m.Ablehnen();
    std::vector<std::pair<std::string, std::string>> a;
    for (const XML_Char** p = attribute; *p; p += 2) {
        if (std::strchr(p[0], kTrenner) || !Ascii(p[0])) return m.Ablehnen();
        a.emplace_back(p[0], p[1]);
    }
    const auto wert = [&](const char* schluessel, std::string& aus) {
        for (const auto& [s, w] : a) {
            if (s == schluessel) return aus = w, true;
        }
        return false;
    };
    if (oben == -1 && (n[0] != kGesmes || n[1] != "Envelope")) return m.Ablehnen();
    int ebene = 0;
    if (n[0] == kEzb && n[1] == "Cube") {
        if (oben == 0 && m.cube.size() != 2) return m.Ablehnen();
        ebene = oben + 1;
    } else if (oben > 0) {
        return m.Ablehnen();
    }
    m.cube.back() = ebene;
    if (ebene == 1 && (!a.empty() || ++m.listen > 1)) return m.Ablehnen();
    std::string text, code;
    if (ebene == 2) {
        sys_days tag;
        if (a.size() != 1 || !wert("time", text) || !Datum(text, tag)) return m.Ablehnen();
        if (++m.tage > 1 || tag > m.heute + days{1}) return m.Ablehnen();
        m.liste.stand = tag;
    }
    if (ebene == 3) {
        double kurs = 0;
        if (a.size() != 2 || !wert("currency", code) || !wert("rate", text)) return m.Ablehnen();
        if (code.size() != 3 || code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != code.npos)
            return m.Ablehnen();
        if (!Rate(text, kurs)) return m.Ablehnen();
        for (const auto& k : m.liste.kurse) {
            if (k.code == code) return m.Ablehnen();
        }
        m.liste.kurse.push_back({code, text, kurs});
    }
    if (ebene > 3) m.Ablehnen();
}

void XMLCALL Ende(void* d, const XML_Char*) {
    if (!M(d).cube.empty()) M(d).cube.pop_back();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const sys_days heute = sys_days{year{2026} / 12 / 31};
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const ww::kurse::Gelesen g = ww::kurse::LiesKursliste(text, heute);

    Modell m;
    m.parser = XML_ParserCreateNS("UTF-8", kTrenner);
    m.heute = heute;
    XML_SetReturnNSTriplet(m.parser, XML_TRUE);
    XML_SetUserData(m.parser, &m);
    XML_SetXmlDeclHandler(m.parser, Deklaration);
    XML_SetStartDoctypeDeclHandler(m.parser, Doctype);
    XML_SetStartCdataSectionHandler(m.parser, Cdata);
    XML_SetProcessingInstructionHandler(m.parser, Anweisung);
    XML_SetElementHandler(m.parser, Anfang, Ende);
    if (groesse > ww::kurse::kMaxKursliste || text.find('&') != text.npos) m.abgelehnt = true;
    if (!m.abgelehnt &&
        XML_Parse(m.parser, text.data(), static_cast<int>(groesse), XML_TRUE) != XML_STATUS_OK) {
        m.abgelehnt = true;
    }
    XML_ParserFree(m.parser);
    if (!m.abgelehnt && (m.tage != 1 || m.liste.kurse.empty())) m.abgelehnt = true;

    if (g.ok == m.abgelehnt) {
        std::fprintf(stderr, "reader %s (%s), expat model %s\n", g.ok ? "accepts" : "refuses",
                     g.fehler.c_str(), m.abgelehnt ? "refuses" : "accepts");
    }
    WW_PRUEFE(g.ok != m.abgelehnt);
    if (!g.ok) return 0;
    WW_PRUEFE(g.liste.stand == m.liste.stand);
    WW_PRUEFE(g.liste.kurse.size() == m.liste.kurse.size());
    for (std::size_t i = 0; i < g.liste.kurse.size(); ++i) {
        const auto& a = g.liste.kurse[i];
        const auto& b = m.liste.kurse[i];
        WW_PRUEFE(a.code == b.code && a.text == b.text);
        WW_PRUEFE(std::memcmp(&a.wert, &b.wert, sizeof a.wert) == 0);
    }
    return 0;
}
