/*
 * Closes a message with a full stop if its last byte calls for one.
 */
#include "ui/fehlertext.h"

namespace ww {

std::string MitSchlusspunkt(std::string_view meldung) {
    std::string text(meldung);
    if (!text.empty() && BrauchtSchlusspunkt(static_cast<unsigned char>(text.back()))) text += '.';
    return text;
}

}  // namespace ww
