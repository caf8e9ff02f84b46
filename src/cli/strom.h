#pragma once
// The tool's work on one input (a file or standard input), fed in pieces of
// any size: lines cut out, records of a CSV file put together, amounts
// converted, output and messages appended to strings. It reads and writes
// nothing itself, so that main does the input and output and a fuzz target
// can run the very same code.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/auftrag.h"
#include "cli/kodierung.h"

namespace ww::cli {

class Strom {
public:
    // A line (a record in field mode) longer than this is not kept in memory:
    // it is passed through unchanged in field mode, to the end of its quoted
    // field if one goes on, and is an error line when whole lines are converted.
    static constexpr std::size_t kMaxZeile = 1 << 20;

    // `name` starts every message, e.g. "preise.csv". `kodierung` is the
    // input's, when it is known beforehand.
    Strom(const Auftrag& auftrag, std::string name, Kodierung kodierung);

    // Output lines go to `aus`, messages (one line each) to `meldungen`.
    void Weiter(std::string_view stueck, std::string& aus, std::string& meldungen);
    // The end of the input: a last line without a line end gets one. In field
    // mode a quoted field that never closed leaves its record as it was.
    void Ende(std::string& aus, std::string& meldungen);

    bool Fehlerfrei() const { return fehlerfrei_; }
    Kodierung kodierung() const { return kodierung_; }
    // '\r' when the input's lines end in CR alone, else '\n' (also for CR LF).
    char zeilenende() const { return zeilenende_ == '\r' ? '\r' : '\n'; }

private:
    // Where a record stands after its last line: does a quoted field go on?
    enum class Zustand : std::uint8_t { Feldanfang, Unzitiert, Zitiert, ZitatZu };

    bool Vorlauf(std::string_view& stueck, std::string& aus, std::string& meldungen);
    void Entscheide(char zeilenende, std::string& aus, std::string& meldungen);
    void Verarbeite(std::string_view stueck, std::string& aus, std::string& meldungen);
    void Zeile(std::string_view zeile, std::string& aus, std::string& meldungen);
    void Satz(std::string_view satz, std::string_view ende, std::string& aus,
              std::string& meldungen);
    bool TrennzeichenInCp1252(std::string& meldungen);
    void GanzeZeile(std::string_view satz, std::string& aus);
    void Feldsatz(std::string_view satz, std::string_view ende, bool kopf, std::string& aus,
                  std::string& meldungen);
    void BeginneUeberlang(std::string_view stueck, std::string& aus);
    void EndeUeberlang(std::string& aus, std::string& meldungen);
    void MeldeOffenesZitat(std::string& meldungen);
    void Melde(std::string& meldungen, std::string_view text);
    Zustand Schritt(Zustand z, char c) const;
    Zustand Weiterlesen(Zustand z, std::string_view text);

    const Auftrag& auftrag_;
    std::string name_;
    Kodierung kodierung_;
    // The input's line end, decided by its first one outside quotes: '\r' for
    // CR alone, '\n' for LF and CR LF, '\0' while none was seen.
    char zeilenende_ = '\0';
    std::string vorlauf_;                           // the input up to then, at most kMaxZeile bytes
    Zustand vorlaufZustand_ = Zustand::Feldanfang;  // after vorlauf_
    bool crWartet_ = false;                         // vorlauf_ ends in that CR: does LF follow?
    std::string angefangen_;                 // the record so far, when it is not all in one piece
    bool fortgesetzt_ = false;               // angefangen_ starts with whole lines of the record
    std::size_t zeilenAnfang_ = 0;           // where the line being read starts in angefangen_
    Zustand zustand_ = Zustand::Feldanfang;  // after the whole lines in angefangen_
    bool ueberlang_ = false;                 // in a record longer than kMaxZeile
    Zustand ueberlangZustand_ = Zustand::Feldanfang;  // after what of it went out
    bool ueberlangZeilenanfang_ = false;  // and that ended with a line end inside quotes
    std::uint64_t zeilen_ = 0;            // lines read to their end
    std::uint64_t satzZeile_ = 1;         // the line the current record starts on
    std::uint64_t zitatZeile_ = 0;        // the line the last quoted field opened on
    std::uint64_t saetze_ = 0;
    std::string_view letztesEnde_ = "\n";
    bool fehlerfrei_ = true;
    bool cp1252Geprueft_ = false;
    std::string cp1252Fehler_;  // why the separators cannot go into Windows-1252 output
    std::string puffer_;        // a field's text in UTF-8
    std::string felder_;        // the new fields of one record
};

}  // namespace ww::cli
