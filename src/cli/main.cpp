// wechselwerk-umrechnen: converts lists of amounts with the same arithmetic and
// the same result texts as the window, for bookkeeping and old price lists.
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/auftrag.h"
#include "cli/betrag.h"
#include "cli/holen.h"
#include "cli/konsole.h"
#include "cli/optionen.h"
#include "cli/plattform.h"
#include "cli/strom.h"

namespace {

using namespace ww::cli;

// Shown before the help and after each option error; Fehlerende relies on the line feed at its
// end.
constexpr const char* kAufruf =
    "Aufruf: wechselwerk-umrechnen --von WÄHRUNG --nach ZIEL[,ZIEL...] [OPTIONEN] [BETRAG...]\n"
    "       wechselwerk-umrechnen --von WÄHRUNG --nach ZIEL[,ZIEL...] [OPTIONEN] --datei PFAD...\n"
    "       wechselwerk-umrechnen --kurse-holen [--quelle ADRESSE|DATEI] [OPTIONEN]\n";

// Has to be changed together with LiesOptionen, which knows the option names. The columns are
// aligned by characters, not bytes, as an umlaut takes two bytes in UTF-8.
constexpr const char* kHilfe =
    "Rechnet Beträge über den Euro in andere Währungen um, mit denselben Kursen und\n"
    "Ergebnistexten wie das Fenster. Ohne BETRAG und ohne --datei wird jede Zeile\n"
    "der Standardeingabe umgerechnet; jede Eingabe ergibt eine Ausgabezeile (bei\n"
    "\"alle\" eine Zeile je Währung) oder \"Fehler: \" mit der Meldung. Beträge dürfen\n"
    "Tausendertrennzeichen in Dreiergruppen haben (1.955,83), so lässt sich die\n"
    "eigene Ausgabe wieder einlesen.\n"
    "\n"
    "Währungen:\n"
    "  --von WÄHRUNG          Währung der Beträge: Platz 1 bis 25 oder Code\n"
    "                         (EUR, BEF, DEM, ESP, FRF, IEP, ITL, LUF, NLG, ATS,\n"
    "                         PTE, FIM, GRD oder eine der drei Fremdwährungen;\n"
    "                         weitere Euro-Währungen: SIT, CYP, MTL, SKK, EEK,\n"
    "                         LVL, LTL, HRK, BGN, Platz 17 bis 25)\n"
    "  --nach ZIEL[,ZIEL...]  Zielwährungen wie bei --von, in dieser Reihenfolge je\n"
    "                         ein Ergebnis; oder \"alle\" für die sechzehn\n"
    "                         Währungen der Tabelle im Fenster\n"
    "  --kurse K14:K15:K16    Kurse der drei Fremdwährungen (Einheiten je Euro,\n"
    "                         jeder größer als 0)\n"
    "  --einstellungen DATEI  Fremdwährungen aus dieser Einstellungsdatei\n"
    "                         (sonst aus der, die das Fenster liest)\n"
    "  Nach den Codes der zuletzt geholten Kursliste geht es auch (--nach CHF).\n"
    "\n"
    "Kurse holen:\n"
    "  --kurse-holen          die Referenzkurse der EZB holen und in die\n"
    "                         Einstellungsdatei schreiben (rechnet nichts um);\n"
    "                         nennt jeden geänderten Kurs und das Datum der Liste\n"
    "  --quelle ADRESSE|DATEI statt der Quelle der Einstellungen diese Adresse\n"
    "                         oder eine gespeicherte Liste (eurofxref-daily.xml)\n"
    "  Geholte Kurse, die älter als sieben Tage sind, meldet jede Umrechnung.\n"
    "\n"
    "Zahlenformat:\n"
    "  --dezimal D            Dezimaltrennzeichen (sonst aus der Ländereinstellung)\n"
    "  --tausender T          Tausendertrennzeichen (sonst aus der Ländereinstellung);\n"
    "                         leer (--tausender=) schreibt Beträge ohne Gruppen.\n"
    "                         Beide je ein Zeichen, verschieden, keine Ziffer, kein\n"
    "                         Vorzeichen, kein E, kein Leer- oder Steuerzeichen;\n"
    "                         für Windows-1252-Ausgabe eines, das es dort gibt.\n"
    "\n"
    "Tabellen (CSV):\n"
    "  --feld N               nur das N-te Feld jeder Zeile umrechnen (ab 1), alles\n"
    "                         andere bleibt Byte für Byte, wie es war\n"
    "  --trenner Z            Feldtrenner, ein Zeichen (Vorgabe: Tabulator, auch \\t);\n"
    "                         Felder in \"...\" wie in RFC 4180\n"
    "  --anhaengen            Ergebnisse als neue letzte Felder anhängen, statt das\n"
    "                         Feld zu ersetzen\n"
    "  --kopfzeile            die erste Zeile nicht umrechnen; sie bleibt, wie sie\n"
    "                         ist, außer wo die Zeilen neue Felder bekommen: mit\n"
    "                         --anhaengen bekommt sie die Codes der Ziele als neue\n"
    "                         Überschriften, und ersetzen mehrere Ziele das Feld,\n"
    "                         ersetzen ihre Codes dessen Überschrift\n"
    "  Zeilen mit zu wenigen Feldern oder ohne Betrag im Feld bleiben unverändert;\n"
    "  die Meldung mit der Zeilennummer steht in der Standardfehlerausgabe. Ein\n"
    "  leeres Feld bleibt leer. Ein Betrag in Anführungszeichen (\"1.955,83\") wird\n"
    "  umgerechnet, das Ergebnis wieder in Anführungszeichen geschrieben; Trenner\n"
    "  und Zeilenumbrüche darin trennen nichts. Eine erste Zeile wie sep=; (aus\n"
    "  Tabellenkalkulationen) bleibt, wie sie ist, und ist keine Kopfzeile.\n"
    "\n"
    "Eingabe:\n"
    "  --datei PFAD...        diese Dateien nacheinander lesen (- ist die\n"
    "                         Standardeingabe); alle weiteren Argumente sind Dateien\n"
    "  Eingaben in UTF-8, Windows-1252 oder UTF-16: was kein gültiges UTF-8 ist,\n"
    "  wird als Windows-1252 gelesen, UTF-16 (mit oder ohne Byte-Reihenfolge-Marke)\n"
    "  wird erkannt, und die Ausgabe hat die Kodierung der Eingabe. Zeilen enden\n"
    "  mit LF, CR LF oder nur CR; das erste Zeilenende gilt für alle, und fehlt es\n"
    "  der letzten Zeile, bekommt sie eines. Eine Zeile über 1 MiB wird nicht\n"
    "  umgerechnet. Meldungen zeigen Steuerzeichen der Eingabe als \\xHH.\n"
    "\n"
    "  -h, --hilfe, --help    diese Hilfe\n"
    "  -V, --version          Version und Lizenz\n"
    "  --                     alles Weitere sind Beträge (oder Dateien)\n"
    "\n"
    "Beispiel: Preisliste mit DM-Beträgen im dritten Feld, Euro angehängt:\n"
    "  wechselwerk-umrechnen --von DEM --nach EUR --feld 3 --trenner ';' \\\n"
    "      --kopfzeile --anhaengen --datei preise.csv > preise-euro.csv\n"
    "\n"
    "Rückgabewert: 0 alles umgerechnet, 1 mindestens ein Betrag oder eine Zeile\n"
    "fehlerhaft (oder ein Lese- oder Schreibfehler), 2 unbrauchbare Optionen.\n"
    "Mit --kurse-holen: 0 gespeichert, 1 nichts oder nur ein Teil gespeichert\n"
    "(mit dem Grund), 2 unbrauchbare Optionen.\n";

// WW_VERSION has to be a string literal, because it is joined with its neighbours at compile time.
constexpr const char* kVersion =
    "wechselwerk-umrechnen " WW_VERSION
    "\n"
    "Freie Software unter der MIT-Lizenz: Nutzung, Änderung und Weitergabe sind\n"
    "erlaubt; ohne jede Gewährleistung.\n";

constexpr const char* kName = "wechselwerk-umrechnen: ";

// Collects the output and writes it in large blocks; remembers a failed write so
// that a full disk does not end with status 0.
class Ausgabe {
public:
    // Also the size of the read buffer in RechneDatei, and so the limit up to which a file can
    // stay in memory after VorabKodierung.
    static constexpr std::size_t kBlock = 1 << 20;

    // The size is checked only after text was added, so the text regularly grows past one block
    // before it is written.
    Ausgabe() { text_.reserve(2 * kBlock); }
    // Callers append here directly; nothing goes out until SchreibeWennVoll or Schreibe is called,
    // and there is no destructor that would do it for them.
    std::string& text() { return text_; }
    bool fehlerhaft() const { return fehlerhaft_; }
    // The encoding of what is collected, for a console, which is given characters.
    void SetzeKodierung(Kodierung k) { kodierung_ = k; }
    // Collected as UTF-8, written as UTF-16 (but to a console as characters).
    void SetzeUtf16(Utf16 art) { utf16_ = art; }

    void SchreibeWennVoll() {
        if (text_.size() >= kBlock) Schreibe();
    }
    void Schreibe() {
        // After the first failure nothing more is written and the flag stays set, so the output
        // never continues behind a gap.
        if (!fehlerhaft_ && !text_.empty()) fehlerhaft_ = !SchreibeText();
        // Cleared after a failure too, so that text which can no longer be written does not pile
        // up.
        text_.clear();
    }

private:
    bool SchreibeText() {
        // The console branch takes the collected text before its conversion to UTF-16, since a
        // console is given characters anyway.
        if (utf16_ == Utf16::Nein || IstKonsole(Kanal::Ausgabe)) {
            return ww::cli::Schreibe(Kanal::Ausgabe, text_, kodierung_);
        }
        kodiert_.clear();
        HaengeAlsUtf16An(kodiert_, text_, utf16_);
        // The default encoding changes nothing here: this is not a console, so the bytes go out as
        // they are.
        return ww::cli::Schreibe(Kanal::Ausgabe, kodiert_);
    }

    std::string text_;
    Kodierung kodierung_ = Kodierung::Utf8;
    // Applies to everything in text_ at the time of writing, so the text must be written before
    // this changes for the next input.
    Utf16 utf16_ = Utf16::Nein;
    // A member only so that its memory is used again for the next block.
    std::string kodiert_;
    bool fehlerhaft_ = false;
};

bool SchreibeAlles(const char* text) {
    return Schreibe(Kanal::Ausgabe, text);
}

// The tool's own messages, always UTF-8.
void Melde(const std::string& text) {
    // The result is dropped: a failed write to standard error changes neither the course of the
    // program nor its status.
    Schreibe(Kanal::Fehler, kName + text + "\n");
}

// Unlike Melde this adds neither the program's name nor a line feed; the text must bring both
// along. Empty text writes nothing.
void Meldungen(std::string& meldungen) {
    Schreibe(Kanal::Fehler, meldungen);
    meldungen.clear();
}

// A regular file is checked as a whole first, so that all of its lines are read
// and written in one encoding; for a pipe the first line that is not plain
// ASCII decides. A file that came in whole with the first read stays in
// `puffer`, its `vorrat` bytes not read again.
Kodierung VorabKodierung(int datei, std::vector<char>& puffer, std::size_t& vorrat) {
    vorrat = 0;
    const long long anfang = DateiPosition(datei);
    // Without a position there is no way back to the start, so nothing may be read here; Offen
    // leaves the decision to the lines themselves.
    if (anfang < 0) return Kodierung::Offen;
    Utf8Pruefer pruefer;
    long gelesen = 0;
    long erster = -1;  // the first read's bytes, while nothing came after them
    // Past an invalid byte only to see whether a short first read was all.
    const auto weiter = [&] {
        // erster is above 0 only while there was exactly one read. If that read did not fill the
        // buffer, one more is worth it: when it returns 0, the whole file is in the buffer and
        // need not be read again.
        return pruefer.BisherGueltig() ||
               (erster > 0 && static_cast<std::size_t>(erster) < puffer.size());
    };
    // weiter() is asked first, so when it stops the loop, gelesen still holds the last positive
    // count. The test for 0 below thus tells the end of the file from an early stop.
    while (weiter() && (gelesen = Lies(datei, puffer.data(), puffer.size())) > 0) {
        // A second read with data overwrites the buffer, so from then on the first bytes no longer
        // count as kept.
        erster = erster < 0 ? gelesen : 0;
        pruefer.Weiter(std::string_view(puffer.data(), static_cast<std::size_t>(gelesen)));
    }
    // Read only up to the first invalid byte: still Windows-1252.
    const bool utf8 = gelesen == 0 && pruefer.Gueltig();
    // A file of 300 bytes gives 300, then 0: vorrat becomes 300 and the position stays at the end.
    // A file of 3 MiB has set erster to 0 and an empty one has left it at -1, so both go back to
    // the start.
    if (gelesen == 0 && erster > 0) {
        vorrat = static_cast<std::size_t>(erster);
    } else if (!Springe(datei, anfang)) {
        return Kodierung::Offen;
    }
    // A file of plain ASCII counts as UTF-8. A UTF-16 file gets an answer here too, which
    // RechneDatei then does not use.
    return utf8 ? Kodierung::Utf8 : Kodierung::Cp1252;
}

// Gut: read to the end without an error in a line. Fehlerhaft: read, but with errors. Unlesbar:
// not opened, or reading broke off. Umrechnen ends with status 0 only if every input was Gut.
enum class Lesen { Gut, Fehlerhaft, Unlesbar };

// One input to its end, its output in pieces small enough that "alle" (sixteen
// lines per amount) keeps the memory small.
Lesen RechneDatei(const Auftrag& auftrag, const std::string& pfad, Ausgabe& ausgabe) {
    const bool standard = pfad == "-";
    // 0 is the descriptor of standard input; it was not opened here and is therefore not closed
    // below.
    const int datei = standard ? 0 : OeffneDatei(pfad);
    if (datei < 0) {
        Melde("Datei '" + Sichtbar(pfad) + "' kann nicht geöffnet werden");
        return Lesen::Unlesbar;
    }
    std::vector<char> puffer(Ausgabe::kBlock);
    std::size_t vorrat = 0;
    const Kodierung kodierung = VorabKodierung(datei, puffer, vorrat);
    const std::string name = standard ? "Standardeingabe" : Sichtbar(pfad);
    // The first call hands out what VorabKodierung left in the buffer and sets vorrat to 0, so
    // that each later call really reads.
    const auto lies = [&]() -> long {
        if (vorrat == 0) return Lies(datei, puffer.data(), puffer.size());
        return static_cast<long>(std::exchange(vorrat, 0));
    };
    long gelesen = lies();
    // The first read shows UTF-16; it is converted as UTF-8 and written back.
    const Utf16 utf16 =
        gelesen > 0
            ? ErkenneUtf16(std::string_view(puffer.data(), static_cast<std::size_t>(gelesen)))
            : Utf16::Nein;
    // Filled only for UTF-16; whether it has a value decides about the conversion in the rest of
    // the function.
    std::optional<Utf16Leser> leser;
    if (utf16 != Utf16::Nein) leser.emplace(utf16);
    // Nothing is collected at this point, as the input before has written its text, so the change
    // cannot affect foreign lines.
    ausgabe.SetzeUtf16(utf16);
    // After the conversion the text is UTF-8, whatever VorabKodierung made of the raw bytes.
    Strom strom(auftrag, kName + name, leser ? Kodierung::Utf8 : kodierung);
    std::string meldungen;
    std::string utf8;
    constexpr std::size_t kStueck = 1 << 14;
    for (; !ausgabe.fehlerhaft() && gelesen > 0; gelesen = lies()) {
        std::string_view block(puffer.data(), static_cast<std::size_t>(gelesen));
        // From here block points into utf8, which therefore must stay untouched until all pieces
        // of the block are through.
        if (leser) {
            utf8.clear();
            leser->Weiter(block, utf8);
            block = utf8;
        }
        // A full block of 1 MiB goes through in 64 pieces of 16 KiB, with a look at the output's
        // size after each. The cuts ignore lines and characters, so Strom has to carry an
        // unfinished line over to the next call.
        for (std::size_t i = 0; i < block.size() && !ausgabe.fehlerhaft(); i += kStueck) {
            strom.Weiter(block.substr(i, kStueck), ausgabe.text(), meldungen);
            // With Offen the encoding may be settled only by this piece, so it is passed on before
            // anything of it can be written.
            ausgabe.SetzeKodierung(strom.kodierung());
            ausgabe.SchreibeWennVoll();
            Meldungen(meldungen);
        }
        // Whatever is ready goes out now, so the tool also works in a pipeline.
        ausgabe.Schreibe();
    }
    if (!standard) Schliesse(datei);
    // The input broke off rather than ended, so strom.Ende is not called and no unfinished last
    // line is treated as complete.
    if (gelesen < 0) {
        ausgabe.Schreibe();
        Melde(standard ? std::string("Fehler beim Lesen der Standardeingabe")
                       : "Fehler beim Lesen von '" + name + "'");
        return Lesen::Unlesbar;
    }
    // Has to come before strom.Ende: a waiting surrogate or odd byte still belongs to the last
    // line.
    if (leser) {
        utf8.clear();
        leser->Ende(utf8);
        strom.Weiter(utf8, ausgabe.text(), meldungen);
    }
    strom.Ende(ausgabe.text(), meldungen);
    // The last line may have settled the encoding, so it is asked for once more before the final
    // write.
    ausgabe.SetzeKodierung(strom.kodierung());
    ausgabe.Schreibe();
    // Reset only after the write, since the collected text still had to go out in the form of this
    // input.
    ausgabe.SetzeKodierung(Kodierung::Utf8);
    ausgabe.SetzeUtf16(Utf16::Nein);
    Meldungen(meldungen);
    return strom.Fehlerfrei() ? Lesen::Gut : Lesen::Fehlerhaft;
}

// Returns the exit status for unusable options, so that a caller can pass it straight on. Only the
// message goes through Sichtbar; the line feeds added around it are meant to stay line feeds.
int Fehlerende(const std::string& meldung) {
    // Every message that quotes input, with its control characters visible.
    Melde(Sichtbar(meldung) + "\n" + kAufruf + "Mehr mit --hilfe.");
    return 2;
}

int Umrechnen(int argc, char** argv) {
    // Comes before the first input or output, the help text included.
    BereiteEinAusgabeVor();
    const ww::Trennzeichen regional = RegionaleTrennzeichen();

    Auftrag auftrag;
    Optionen optionen;
    try {
        // Every OptionsFehler in this block, from reading the options to preparing the job, ends
        // with status 2 before any amount is converted.
        optionen = LiesOptionen(Argumente(argc, argv));
        // Help and version are asked for first, because LiesOptionen returns early for them and
        // leaves the other fields unchecked.
        if (optionen.hilfe) return SchreibeAlles(kAufruf) && SchreibeAlles(kHilfe) ? 0 : 1;
        if (optionen.version) return SchreibeAlles(kVersion) ? 0 : 1;
        if (optionen.kurseHolen) return HoleKurse(optionen, regional);
        auftrag = BereiteVor(optionen, regional);
    } catch (const OptionsFehler& f) {
        return Fehlerende(f.what());
    }

    // Hints go to standard error ahead of the results and leave the exit status alone.
    for (const std::string& hinweis : auftrag.hinweise) Melde(hinweis);

    Ausgabe ausgabe;
    bool allesGut = true;
    if (!optionen.betraege.empty()) {
        for (const std::string& betrag : optionen.betraege) {
            // With &= the call is made for every amount, even after one has failed; && with
            // allesGut in front would skip the rest.
            allesGut &= RechneBetrag(auftrag, betrag, ausgabe.text());
            ausgabe.SchreibeWennVoll();
        }
        ausgabe.Schreibe();
    } else {
        // Neither amounts nor files: standard input is read, under the same name "-" that --datei
        // accepts for it.
        if (optionen.dateien.empty()) optionen.dateien.emplace_back("-");
        for (const std::string& pfad : optionen.dateien) {
            const Lesen lesen = RechneDatei(auftrag, pfad, ausgabe);
            allesGut &= lesen == Lesen::Gut;
            // An input with errors does not keep the next from being read; output that can no
            // longer be written does.
            if (ausgabe.fehlerhaft()) break;
        }
    }

    // Reported once here, however many blocks were dropped, and it gives status 1 even if every
    // amount was converted.
    if (ausgabe.fehlerhaft()) {
        Melde("Fehler beim Schreiben der Ausgabe");
        return 1;
    }
    return allesGut ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Only a line of up to 1 MiB is kept, but a machine may still run short.
    try {
        return Umrechnen(argc, argv);
    } catch (const std::bad_alloc&) {
        // Text still collected in Ausgabe is lost, as the object was destroyed on the way here;
        // only what stdio holds can still go out.
        std::fflush(stdout);
        // The message's few bytes may still not be there; the status says it anyway.
        try {
            // Melde joins strings and so needs memory itself, which is why it has a try of its
            // own.
            Melde("nicht genug Arbeitsspeicher");
        } catch (const std::bad_alloc&) {
        }
        return 1;
    }
}
