#pragma once
// The two encodings the tool reads and writes: UTF-8 and Windows-1252, the code
// page of old German price lists and of spreadsheet exports on Windows.
#include <cstddef>
#include <string>
#include <string_view>

namespace ww::cli {

enum class Kodierung {
    Offen,  // not known yet: decided by the first line that is not plain ASCII
    Utf8,
    Cp1252,
};

bool IstAscii(std::string_view text);

// Checks UTF-8 piece by piece, so a file of any size can be checked in blocks
// (no overlong forms, no surrogates, nothing above U+10FFFF).
class Utf8Pruefer {
public:
    void Weiter(std::string_view stueck);
    // False once anything was invalid; a piece may still end inside a character.
    bool BisherGueltig() const { return gueltig_; }
    // False once anything was invalid, or when the text ends inside a character.
    bool Gueltig() const { return gueltig_ && fehlend_ == 0; }

private:
    bool gueltig_ = true;
    int fehlend_ = 0;       // continuation bytes still expected
    char32_t zeichen_ = 0;  // the character so far
    char32_t kleinster_ = 0;
};

bool IstUtf8(std::string_view text);

// Characters Windows-1252 does not have: the narrow no-break space becomes the
// no-break space, everything else "?". Invalid UTF-8 bytes are kept as they are.
void HaengeUtf8AlsCp1252An(std::string& aus, std::string_view utf8);

// `text` in the given encoding converted to UTF-8 and back; ASCII and
// Kodierung::Utf8/Offen are passed on unchanged. In Windows-1252 every byte is
// a character; the five bytes it leaves undefined become the C1 control
// characters of the same number, as on Windows.
std::string AlsUtf8(std::string_view text, Kodierung k);
void HaengeKodiertAn(std::string& aus, std::string_view utf8, Kodierung k);

// UTF-16, as a spreadsheet's "Unicode" export writes it. The tool reads it as
// UTF-8 and writes its output back in the same form.
enum class Utf16 { Nein, Le, Be };

// Recognised at the start of an input: by its byte order mark, or without one
// by the zero bytes that its ASCII characters have in every other place (text
// in UTF-8 or Windows-1252 has none).
Utf16 ErkenneUtf16(std::string_view anfang);

// UTF-16 to UTF-8 in pieces of any size. A lone surrogate becomes its own
// three-byte form, so that it writes back as it was; an odd last byte becomes
// U+FFFD.
class Utf16Leser {
public:
    explicit Utf16Leser(Utf16 art) : le_(art == Utf16::Le) {}
    void Weiter(std::string_view stueck, std::string& utf8);
    void Ende(std::string& utf8);

private:
    void Einheit(char16_t e, std::string& utf8);
    bool le_;
    bool halb_ = false;  // one byte of a unit waits in byte_
    char byte_ = 0;
    char16_t hoch_ = 0;  // a high surrogate waiting for its low half
};

// UTF-8 (lone surrogates in their three-byte form included) as UTF-16.
void HaengeAlsUtf16An(std::string& aus, std::string_view utf8, Utf16 art);

}  // namespace ww::cli
