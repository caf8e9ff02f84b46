// wechselwerk-umrechnen: converts lists of amounts with the same arithmetic and
// the same result texts as the window, for bookkeeping and old price lists.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/auftrag.h"
#include "cli/optionen.h"
#include "cli/plattform.h"

namespace {

using namespace ww::cli;

constexpr const char* kAufruf =
    "Aufruf: wechselwerk-umrechnen --von WÄHRUNG --nach ZIEL [--kurse K14:K15:K16]\n"
    "          [--einstellungen DATEI] [--dezimal D] [--tausender T] [BETRAG ...]\n";

constexpr const char* kHilfe =
    "Rechnet Beträge über den Euro in eine andere Währung um, mit denselben Kursen\n"
    "und Ergebnistexten wie das Fenster. Ohne BETRAG wird jede Zeile der\n"
    "Standardeingabe umgerechnet; jede Eingabe ergibt eine Ausgabezeile (bei\n"
    "\"alle\" eine Zeile je Währung) oder \"Fehler: \" mit der Meldung.\n"
    "\n"
    "  --von WÄHRUNG          Währung der Beträge: Platz 1 bis 16 oder Code\n"
    "                         (EUR, BEF, DEM, ESP, FRF, IEP, ITL, LUF, NLG, ATS,\n"
    "                         PTE, FIM, GRD oder eine der drei Fremdwährungen)\n"
    "  --nach ZIEL            Zielwährung wie bei --von, oder \"alle\"\n"
    "  --kurse K14:K15:K16    Kurse der drei Fremdwährungen (Einheiten je Euro)\n"
    "  --einstellungen DATEI  Fremdwährungen aus dieser Einstellungsdatei\n"
    "                         (sonst aus Talvo.ini neben dem Programm)\n"
    "  --dezimal D            Dezimaltrennzeichen (sonst aus der Ländereinstellung)\n"
    "  --tausender T          Tausendertrennzeichen (sonst aus der Ländereinstellung)\n"
    "  -h, --hilfe            diese Hilfe\n"
    "\n"
    "Rückgabewert: 0 alles umgerechnet, 1 mindestens ein Betrag fehlerhaft,\n"
    "2 unbrauchbare Optionen.\n";

// Collects the output and writes it in large blocks; remembers a failed write so
// that a full disk does not end with status 0.
class Ausgabe {
public:
    static constexpr std::size_t kBlock = 1 << 20;

    Ausgabe() { text_.reserve(2 * kBlock); }
    std::string& text() { return text_; }
    bool fehlerhaft() const { return fehlerhaft_; }

    void SchreibeWennVoll() {
        if (text_.size() >= kBlock) Schreibe();
    }
    void Schreibe() {
        if (!fehlerhaft_ && !text_.empty()) {
            fehlerhaft_ = std::fwrite(text_.data(), 1, text_.size(), stdout) != text_.size() ||
                          std::fflush(stdout) != 0;
        }
        text_.clear();
    }

private:
    std::string text_;
    bool fehlerhaft_ = false;
};

// Each line exactly as it stands, without "\n" or "\r\n". Lines are cut straight
// out of the read buffer; only one that spans two reads is copied.
bool RechneEingabe(const Auftrag& auftrag, Ausgabe& ausgabe, bool& lesefehler) {
    std::vector<char> puffer(Ausgabe::kBlock);
    std::string angefangen;  // a line whose end has not been read yet
    bool allesGut = true;
    auto zeile = [&](std::string_view z) {
        if (!z.empty() && z.back() == '\r') z.remove_suffix(1);
        allesGut &= RechneBetrag(auftrag, z, ausgabe.text());
        ausgabe.SchreibeWennVoll();
    };
    for (;;) {
        const long gelesen = LiesEingabe(puffer.data(), puffer.size());
        if (gelesen <= 0) {
            lesefehler = gelesen < 0;
            break;
        }
        const char* p = puffer.data();
        const char* const ende = p + gelesen;
        while (const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(ende - p))) {
            const char* zeilenende = static_cast<const char*>(nl);
            if (angefangen.empty()) {
                zeile(std::string_view(p, static_cast<std::size_t>(zeilenende - p)));
            } else {
                angefangen.append(p, zeilenende);
                zeile(angefangen);
                angefangen.clear();
            }
            p = zeilenende + 1;
            if (ausgabe.fehlerhaft()) return allesGut;
        }
        angefangen.append(p, ende);
        // Whatever is ready goes out now, so the tool also works in a pipeline.
        ausgabe.Schreibe();
        if (ausgabe.fehlerhaft()) return allesGut;
    }
    if (!angefangen.empty()) zeile(angefangen);
    return allesGut;
}

int Fehlerende(const std::string& meldung) {
    std::fprintf(stderr, "wechselwerk-umrechnen: %s\n%sMehr mit --hilfe.\n", meldung.c_str(),
                 kAufruf);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    BereiteEinAusgabeVor();
    const ww::Trennzeichen regional = RegionaleTrennzeichen();

    Auftrag auftrag;
    std::vector<std::string> betraege;
    try {
        Optionen optionen = LiesOptionen(Argumente(argc, argv));
        if (optionen.hilfe) {
            std::fputs(kAufruf, stdout);
            std::fputs(kHilfe, stdout);
            return 0;
        }
        auftrag = BereiteVor(optionen, regional);
        betraege = std::move(optionen.betraege);
    } catch (const OptionsFehler& f) {
        return Fehlerende(f.what());
    }

    Ausgabe ausgabe;
    bool allesGut = true;
    bool lesefehler = false;
    if (betraege.empty()) {
        allesGut = RechneEingabe(auftrag, ausgabe, lesefehler);
    } else {
        for (const std::string& betrag : betraege) {
            allesGut &= RechneBetrag(auftrag, betrag, ausgabe.text());
            ausgabe.SchreibeWennVoll();
        }
    }
    ausgabe.Schreibe();

    if (lesefehler) {
        std::fputs("wechselwerk-umrechnen: Fehler beim Lesen der Standardeingabe\n", stderr);
        return 1;
    }
    if (ausgabe.fehlerhaft()) {
        std::fputs("wechselwerk-umrechnen: Fehler beim Schreiben der Ausgabe\n", stderr);
        return 1;
    }
    return allesGut ? 0 : 1;
}
