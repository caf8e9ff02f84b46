#pragma once
// An error message as the user sees it, the same in every front end.
#include <string>
#include <string_view>

namespace ww {

// Whether a message ending in this character gets a "." appended: a letter,
// a digit or anything else with a code above that of ".".
constexpr bool BrauchtSchlusspunkt(char32_t letztes) {
    return letztes > U'.';
}

// The message with the "." appended where its last character asks for one.
// In UTF-8 the last byte of any character beyond ASCII lies above ".", as
// the character does.
std::string MitSchlusspunkt(std::string_view meldung);

}  // namespace ww
