/*
 * Converts calendar days to and from their two text forms, all on std::chrono::sys_days, so that a
 * day is a plain count that can be compared and shifted. Reading takes one fixed shape and ends
 * with a calendar check; writing splits the count into year, month and day again.
 */
#include "kurse/datum.h"

#include <cstdio>

namespace ww::kurse {

std::optional<std::chrono::sys_days> LiesDatum(std::string_view t) {
    // With the length and both hyphens settled, each number has at most four digits, so no int
    // below can overflow.
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    int zahl[3] = {0, 0, 0};
    for (std::size_t i = 0, n = 0; i < t.size(); ++i) {
        if (i == 4 || i == 7) {
            ++n;
        } else if (t[i] < '0' || t[i] > '9') {
            return std::nullopt;
        } else {
            zahl[n] = zahl[n] * 10 + (t[i] - '0');
        }
    }
    const std::chrono::year_month_day tag{std::chrono::year{zahl[0]},
                                          std::chrono::month{static_cast<unsigned>(zahl[1])},
                                          std::chrono::day{static_cast<unsigned>(zahl[2])}};
    // Digits alone admit days that do not exist: "2023-02-29" arrives here as 2023, 2, 29 and is
    // refused, as is a month 00.
    if (!tag.ok()) return std::nullopt;
    return std::chrono::sys_days{tag};
}

std::string IsoDatum(std::chrono::sys_days tag) {
    const std::chrono::year_month_day t{tag};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(t.year()),
                  static_cast<unsigned>(t.month()), static_cast<unsigned>(t.day()));
    return text;
}

std::string DeutschesDatum(std::chrono::sys_days tag) {
    const std::chrono::year_month_day t{tag};
    char text[32];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(t.day()),
                  static_cast<unsigned>(t.month()), static_cast<int>(t.year()));
    return text;
}

std::chrono::sys_days Heute() {
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
}

}  // namespace ww::kurse
