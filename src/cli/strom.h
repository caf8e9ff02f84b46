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
    // it is passed through unchanged in field mode, and is an error line when
    // whole lines are converted.
    static constexpr std::size_t kMaxZeile = 1 << 20;

    // `name` starts every message, e.g. "preise.csv". `kodierung` is the
    // input's, when it is known beforehand.
    Strom(const Auftrag& auftrag, std::string name, Kodierung kodierung);

    // Output lines go to `aus`, messages (one line each) to `meldungen`.
    void Weiter(std::string_view stueck, std::string& aus, std::string& meldungen);
    // The end of the input: a last line without a line end gets one.
    void Ende(std::string& aus, std::string& meldungen);

    bool Fehlerfrei() const { return fehlerfrei_; }
    Kodierung kodierung() const { return kodierung_; }

private:
    // Where a record stands after its last line: does a quoted field go on?
    enum class Zustand : std::uint8_t { Feldanfang, Unzitiert, Zitiert, ZitatZu };

    void Zeile(std::string_view zeile, std::string& aus, std::string& meldungen);
    void Satz(std::string_view satz, std::string_view ende, std::string& aus,
              std::string& meldungen);
    void GanzeZeile(std::string_view satz, std::string& aus);
    void Feldsatz(std::string_view satz, std::string_view ende, bool kopf, std::string& aus,
                  std::string& meldungen);
    void BeginneUeberlang(std::string_view stueck, std::string& aus);
    void EndeUeberlang(std::string& aus, std::string& meldungen);
    void Melde(std::string& meldungen, std::string_view text);
    Zustand Weiterlesen(Zustand z, std::string_view text) const;

    const Auftrag& auftrag_;
    std::string name_;
    Kodierung kodierung_;
    std::string angefangen_;                 // the record so far, when it is not all in one piece
    bool fortgesetzt_ = false;               // angefangen_ starts with whole lines of the record
    std::size_t zeilenAnfang_ = 0;           // where the line being read starts in angefangen_
    Zustand zustand_ = Zustand::Feldanfang;  // after the whole lines in angefangen_
    bool ueberlang_ = false;                 // in a record longer than kMaxZeile
    std::uint64_t zeilen_ = 0;               // lines read to their end
    std::uint64_t satzZeile_ = 1;            // the line the current record starts on
    std::uint64_t saetze_ = 0;
    std::string_view letztesEnde_ = "\n";
    bool fehlerfrei_ = true;
    std::string puffer_;  // a field's text in UTF-8
    std::string felder_;  // the new fields of one record
};

}  // namespace ww::cli
