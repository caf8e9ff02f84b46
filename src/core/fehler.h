#pragma once
// The program's errors. Every message is the German text the user sees (UTF-8).
#include <stdexcept>
#include <string>

namespace ww {

// Base of every error the program reports to the user.
class Fehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number: "'%s' ist kein gültiger Gleitkommawert".
class KonvertierungsFehler : public Fehler {
public:
    explicit KonvertierungsFehler(const std::string& text);
    const std::string& text() const noexcept { return text_; }

private:
    std::string text_;
};

// Division by zero, invalid operation or overflow: the arithmetic never lets an
// infinity or a NaN through to a text.
class GleitkommaFehler : public Fehler {
public:
    enum class Art { DivisionDurchNull, Ungueltig, Ueberlauf };
    explicit GleitkommaFehler(Art art);
    Art art() const noexcept { return art_; }

private:
    Art art_;
};

}  // namespace ww
