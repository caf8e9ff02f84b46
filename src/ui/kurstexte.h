#pragma once
// What the windows say about the rates in use: their date and source, their
// age, which were typed by hand, and the outcome of a fetch.
#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "core/zahlen.h"

namespace ww {

// Rates dated `stand` (JJJJ-MM-TT) are more than seven days old on `heute`.
bool IstVeraltet(const std::string& stand, std::chrono::sys_days heute);

// "EZB-Referenzkurse vom 30.12.2026"; empty without a date.
std::string Kursherkunft(const std::string& stand);

// The info dialog's line about the rates in its fields: where they come from,
// whether they are old, which were typed by hand (`vonHand`: their codes).
std::string Kursstandzeile(const std::string& stand, const std::vector<std::string>& vonHand,
                           bool listeInGebrauch, std::chrono::sys_days heute);

// One currency's rate in an announcement: "US Dollar 1,0412".
struct Angesagt {
    std::string name;
    std::string kurs;
};
// "Kurse vom 30.12.2026 geholt: US Dollar 1,0412, …", then the codes the list
// lacks and a word on the list's age.
std::string Abrufansage(const std::string& stand, const std::vector<Angesagt>& kurse,
                        const std::vector<std::string>& fehlend, std::chrono::sys_days heute);

// A foreign result's tool tip: the result's own hint, then its rate and
// where it comes from. `listenText` empty: typed by hand.
std::string Kurshinweis(const std::string& code, double kurs, const std::string& listenText,
                        const std::string& stand, const Trennzeichen& t);

}  // namespace ww
