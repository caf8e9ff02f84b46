#pragma once
// The days of the rate lists.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ww::kurse {

// "JJJJ-MM-TT" as a day, or nullopt.
std::optional<std::chrono::sys_days> LiesDatum(std::string_view text);
// The day as "JJJJ-MM-TT" and as "TT.MM.JJJJ".
std::string IsoDatum(std::chrono::sys_days tag);
std::string DeutschesDatum(std::chrono::sys_days tag);

// Today in UTC.
std::chrono::sys_days Heute();

}  // namespace ww::kurse
