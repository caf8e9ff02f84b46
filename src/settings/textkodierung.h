#pragma once
// The settings file's text encodings: which one a file is in, and the text
// turned into the form we work on and back, byte for byte where we did not
// change it. Private to the settings library.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww::textkodierung {

// The longest value the old program could read back.
inline constexpr std::size_t kMaxWert = 2047;

// Windows-1252 bytes as they are, or UTF-8 for the Unicode forms (UTF-16
// turned into UTF-8 and back without loss, an unpaired surrogate included).
// The line structure and all ASCII look the same in every form.
enum class Kodierung { Ansi, Utf8, Utf16 };

struct Text {
    Kodierung kodierung = Kodierung::Ansi;
    bool grossEndian = false;  // UTF-16 only
    bool mitBom = true;        // UTF-16 only; UTF-8 is known by its mark alone
    std::string inhalt;
};

// The file's bytes as text: after a byte order mark in its encoding; UTF-16
// without one told by its zero bytes, which every ASCII character has in that
// form; else Windows-1252. nullopt for what we could not write back as it was
// (UTF-32, zero bytes that fit no UTF-16, or UTF-16 that holds a NUL).
std::optional<Text> Dekodiere(std::string_view bytes);

// The bytes of `text`, in its encoding, with its mark.
std::string Kodiere(const Text& text);

// A name or value of ours (UTF-8) in the form the file holds. Every character
// the code page cannot hold, and every byte that is not valid UTF-8, becomes "?".
std::string Intern(Kodierung k, std::string_view utf8);

// Can the file hold `utf8` exactly?
bool Haltbar(Kodierung k, std::string_view utf8);

// Adds the characters of `utf8` that the file cannot hold to `zeichen`
// unless they are there already; a byte that is not valid UTF-8 counts as U+FFFD.
void Unhaltbares(Kodierung k, std::string_view utf8, std::vector<std::string>& zeichen);

// A value from the file as valid UTF-8, cut to its first kMaxWert characters.
std::string Extern(Kodierung k, std::string_view wert);

}  // namespace ww::textkodierung
