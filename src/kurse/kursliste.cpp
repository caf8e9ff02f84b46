// A small XML reader of our own, only as much XML as the rate list uses, but
// that part by the letter: what it takes, a conforming parser takes as the
// same document (tests/fuzz/kursliste_expat.cpp holds it to that).
#include "kurse/kursliste.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/kurs.h"
#include "core/utf8.h"
#include "kurse/datum.h"

namespace ww::kurse {

namespace {

// Compared character by character with the names the document binds; nothing is fetched from them.
constexpr std::string_view kGesmes = "http://www.gesmes.org/xml/2002-08-01";
constexpr std::string_view kEzb = "http://www.ecb.int/vocabulary/2002-08-01/eurofxref";
// The two names XML reserves for its own prefixes; Binde keeps a document from giving them to
// others.
constexpr std::string_view kXml = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlns = "http://www.w3.org/2000/xmlns/";

// Ends the reading; the message says why.
[[noreturn]] void Abweisen(const std::string& grund) {
    throw std::runtime_error(grund);
}

// Names are ASCII only: beyond it, parsers differ in which letters they take.
constexpr auto Leerraum = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
// Setting the bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 'a' (0x61). Bytes
// beyond ASCII fall outside the range whether char is signed or not.
constexpr auto Buchstabe = [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; };
constexpr auto Namenszeichen = [](char c) {
    return Buchstabe(c) || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
};

// Runs over the whole document before the reader starts. In valid UTF-8 a byte such as '<' or a
// quote is never part of a longer character, which is why Leser may search and cut byte by byte.
bool NurXmlZeichen(std::string_view d) {
    for (std::size_t i = 0; i < d.size();) {
        const Utf8Zeichen z = LiesUtf8Zeichen(d, i);
        if (z.art != Utf8Zeichen::Art::Gueltig) return false;
        if (z.z < 0x20 && z.z != '\t' && z.z != '\n' && z.z != '\r') return false;
        if (z.z == 0xFFFE || z.z == 0xFFFF) return false;
        i += z.laenge;
    }
    return true;
}

struct Attribut {
    std::string_view name, wert;
};

struct Element {
    std::string_view name;      // as written, for the end tag
    std::size_t bindungen = 0;  // namespace bindings before it
    int cube = 0;               // 1 to 3: the Cube of that level; 0: none
};

// Reads the document in one forward pass. Each step starts at p_ and leaves it behind what it
// took, or throws through Abweisen. Names, values and bindings are views into the document, which
// must outlive the reader. Open elements lie in a vector instead of on the call stack, so deep
// nesting needs no recursion. One object reads one document, since Lies moves the list out.
class Leser {
public:
    Leser(std::string_view d, std::chrono::sys_days heute) : d_(d), heute_(heute) {}

    Kursliste Lies() {
        if (d_.substr(0, 3) == "\xEF\xBB\xBF") p_ = 3;
        // The space after the mark matters: "<?xml-stylesheet" is no declaration, and left alone
        // here it is refused in Markup as a processing instruction.
        if (d_.substr(p_, 5) == "<?xml" && p_ + 5 < d_.size() && Leerraum(d_[p_ + 5])) {
            p_ += 5;
            Deklaration();
        }
        Sonstiges();
        if (!Ist("<") || Ist("</")) Abweisen("kein Wurzelelement");
        // A root written as an empty tag is closed again at once; the loop then does not run and
        // the missing date refuses the document.
        Starttag();
        while (!offen_.empty()) Ist("</") ? Endtag() : Ist("<") ? Starttag() : Text();
        Sonstiges();
        if (p_ != d_.size()) Abweisen("Inhalt nach dem Wurzelelement");
        // Cube refuses a second date as it comes, so this catches a document with none.
        if (tage_ != 1) Abweisen("kein Datum");
        if (liste_.kurse.empty()) Abweisen("keine Währung");
        return std::move(liste_);
    }

private:
    // At the end of the document the rest is empty and no mark matches. Past the end substr would
    // throw, so p_ may only be advanced over characters already seen.
    bool Ist(std::string_view s) const { return d_.substr(p_, s.size()) == s; }
    void Erwarte(std::string_view s) {
        if (!Ist(s)) Abweisen("kein wohlgeformtes XML");
        p_ += s.size();
    }
    // Tells whether there was any space, which Starttag needs because XML demands some before each
    // attribute.
    bool Leer() {
        const std::size_t anfang = p_;
        while (p_ < d_.size() && Leerraum(d_[p_])) ++p_;
        return p_ > anfang;
    }
    // Returns what stands before `ende` and moves behind it; an end mark that never comes refuses
    // the document.
    std::string_view Bis(std::string_view ende) {
        const std::size_t e = d_.find(ende, p_);
        if (e == std::string_view::npos) Abweisen("kein wohlgeformtes XML");
        const std::string_view inhalt = d_.substr(p_, e - p_);
        p_ = e + ende.size();
        return inhalt;
    }
    // The value ends at the same kind of quote that opened it, so the other kind may stand inside.
    std::string_view Zitat() {
        if (p_ >= d_.size() || (d_[p_] != '"' && d_[p_] != '\''))
            Abweisen("kein wohlgeformtes XML");
        const char q[] = {d_[p_++], 0};
        return Bis(q);
    }
    void Gleich() {
        Leer();
        Erwarte("=");
        Leer();
    }

    // <?xml version="1.0" encoding="UTF-8"?>, the "<?xml " read.
    void Deklaration() {
        Leer();
        Erwarte("version");
        Gleich();
        if (Zitat() != "1.0") Abweisen("XML-Version nicht 1.0");
        // Without a space no encoding may follow; whatever else stands here, a standalone
        // declaration included, fails at the closing mark.
        if (Leer() && Ist("encoding")) {
            p_ += 8;
            Gleich();
            std::string name(Zitat());
            // Encoding names ignore case, so "utf-8" passes too; folding by hand keeps the locale
            // out of it.
            for (char& c : name) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
            if (name != "UTF-8") Abweisen("nicht in UTF-8");
            Leer();
        }
        Erwarte("?>");
    }

    void Kommentar() {
        // XML forbids "--" within a comment, so the first one found must belong to the closing
        // mark: "<!-- a -- b -->" stops before " b" and is refused.
        if (Bis("--").size(), !Ist(">")) Abweisen("kein wohlgeformtes XML");
        ++p_;
    }
    // Space and comments beside the root element.
    void Sonstiges() {
        for (Leer(); Ist("<!--"); Leer()) p_ += 4, Kommentar();
        // Names a refused construct here, where the caller could only report a missing root or
        // trailing content.
        Markup();
    }
    // What this reader never takes, wherever it stands.
    void Markup() {
        if (Ist("<!DOCTYPE")) Abweisen("eine DOCTYPE-Deklaration");
        if (Ist("<!") && !Ist("<!--")) Abweisen("ein CDATA-Abschnitt oder eine Deklaration");
        if (Ist("<?")) Abweisen("eine Verarbeitungsanweisung");
    }

    std::string_view Name() {
        const std::size_t anfang = p_;
        // At most two parts with one colon between: "gesmes:Envelope" takes both rounds, and
        // `teil` doubles as the width of the colon to skip. "a:b:c" ends before its second colon,
        // which no caller accepts.
        for (int teil = 0; teil < 2; ++teil) {
            if (teil == 1 && !Ist(":")) break;
            p_ += teil;
            if (p_ >= d_.size() || !(Buchstabe(d_[p_]) || d_[p_] == '_')) {
                Abweisen("kein wohlgeformtes XML");
            }
            while (p_ < d_.size() && Namenszeichen(d_[p_])) ++p_;
        }
        return d_.substr(anfang, p_ - anfang);
    }

    std::string_view Namensraum(std::string_view praefix) const {
        // Searched from the newest binding back, so an inner declaration hides an outer one of the
        // same prefix. Without a default declaration an unprefixed name is in no namespace.
        for (std::size_t i = bindungen_.size(); i-- > 0;) {
            if (bindungen_[i].first == praefix) return bindungen_[i].second;
        }
        if (praefix == "xml") return kXml;
        if (!praefix.empty()) Abweisen("ein Präfix ohne Namensraum");
        return {};
    }

    void Text() {
        // Called only while an element is open, so a document that ends without another '<' has
        // lost an end tag. XML also forbids "]]>" in plain text.
        const std::size_t e = std::min(d_.find('<', p_), d_.size());
        if (e == d_.size() || d_.substr(p_, e - p_).find("]]>") != d_.npos) {
            Abweisen("kein wohlgeformtes XML");
        }
        p_ = e;
    }

    void Endtag() {
        p_ += 2;
        // The names must agree as written, prefix included, even where two prefixes stand for the
        // same namespace.
        if (Name() != offen_.back().name) Abweisen("kein wohlgeformtes XML");
        Leer();
        Erwarte(">");
        Schliesse();
    }
    // Takes back the bindings the element itself declared, so that they hold for it and its
    // content only. Serves end tags and empty tags alike.
    void Schliesse() {
        bindungen_.resize(offen_.back().bindungen);
        offen_.pop_back();
    }

    // Reads all attributes before resolving the element's own prefix, because a namespace declared
    // on a tag already applies to that tag.
    void Starttag() {
        if (Ist("<!--")) return p_ += 4, Kommentar();
        Markup();
        ++p_;
        // The number of bindings is noted before the attributes add theirs; Schliesse shrinks the
        // stack back to it.
        Element e{Name(), bindungen_.size(), 0};
        std::vector<Attribut> attribute;  // with the namespace declarations
        std::size_t eigene = 0;           // without
        for (;;) {
            const bool leer = Leer();
            if (Ist("/>") || Ist(">")) break;
            if (!leer) Abweisen("kein wohlgeformtes XML");
            const std::string_view name = Name();
            Gleich();
            const std::string_view wert = Zitat();
            if (wert.find('<') != std::string_view::npos) Abweisen("kein wohlgeformtes XML");
            const bool xmlns = name == "xmlns" || name.starts_with("xmlns:");
            // Comparing names as written is enough, since prefixed attributes are refused and so
            // no two spellings can mean the same one.
            for (const Attribut& a : attribute) {
                if (a.name == name) Abweisen("ein Attribut doppelt");
            }
            attribute.push_back({name, wert});
            if (xmlns) Binde(name, wert);
            if (!xmlns && name.find(':') != name.npos) Abweisen("ein Attribut mit Präfix");
            eigene += !xmlns;
        }
        const bool leer = Ist("/>");
        p_ += leer ? 2 : 1;
        const std::size_t dp = e.name.find(':');
        const std::string_view praefix = dp == e.name.npos ? "" : e.name.substr(0, dp);
        const std::string_view lokal = e.name.substr(dp == e.name.npos ? 0 : dp + 1);
        const std::string_view raum = Namensraum(praefix);
        if (offen_.empty() && (raum != kGesmes || lokal != "Envelope")) {
            Abweisen("die Wurzel ist nicht gesmes:Envelope");
        }
        // The parent's Cube level: -1 for the root, which has no parent, 0 below an element that
        // is no Cube, 1 to 3 inside the list. A Cube gets one more, so one inside a rate's Cube
        // would be 4, which Cube refuses.
        const int oben = offen_.empty() ? -1 : offen_.back().cube;
        if (raum == kEzb && lokal == "Cube") {
            // The outermost Cube must be a direct child of the root, when exactly one element is
            // open.
            if (oben == 0 && offen_.size() != 1) Abweisen("ein Cube außerhalb der Liste");
            e.cube = oben + 1;
            Cube(e.cube, attribute, eigene);
        } else if (oben > 0) {
            Abweisen("ein fremdes Element in einem Cube");
        }
        // Empty tags are pushed as well, so that Schliesse drops their bindings in the same way.
        offen_.push_back(e);
        if (leer) Schliesse();
    }

    void Binde(std::string_view name, std::string_view wert) {
        // "xmlns:gesmes" cut after six characters leaves "gesmes"; a bare "xmlns" gives the empty
        // prefix, the default namespace. Name has already made sure that something follows the
        // colon.
        const std::string_view praefix = name.size() > 5 ? name.substr(6) : "";
        // Declaring xml with its own name is allowed and needs no entry, as Namensraum knows that
        // prefix.
        if (praefix == "xml" && wert == kXml) return;
        if (praefix == "xml" || praefix == "xmlns" || wert == kXml || wert == kXmlns) {
            Abweisen("ein reservierter Namensraum");
        }
        // Only the default may be bound to nothing, which cancels an outer default.
        if (!praefix.empty() && wert.empty()) Abweisen("ein Präfix ohne Namensraum");
        bindungen_.emplace_back(praefix, wert);
    }

    // Cube, Cube time, Cube currency rate: nothing else, and the first two once.
    void Cube(int ebene, const std::vector<Attribut>& attribute, std::size_t eigene) {
        const auto wert = [&](std::string_view name) -> std::string_view {
            for (const Attribut& a : attribute) {
                if (a.name == name) return a.wert;
            }
            Abweisen(std::string("ein Cube ohne ") + std::string(name));
        };
        // Attributes by level, declarations not counted; index 0 is unused. As `wert` refuses a
        // missing name, the right number with each name found leaves no room for a further
        // attribute.
        const std::size_t anzahl[] = {0, 0, 1, 2};
        // The level is tested first because 4 would index past the array.
        if (ebene > 3 || eigene != anzahl[ebene]) Abweisen("ein Cube mit anderen Angaben");
        if (ebene == 1 && ++listen_ > 1) Abweisen("mehr als eine Liste");
        if (ebene == 2) {
            if (++tage_ > 1) Abweisen("mehr als ein Datum");
            const std::string_view text = wert("time");
            const std::optional<std::chrono::sys_days> tag = LiesDatum(text);
            if (!tag) Abweisen("das Datum '" + std::string(text) + "' ist unlesbar");
            // With `heute` at 2024-05-10 a list of 2024-05-11 passes and one of 2024-05-12 is
            // refused.
            if (*tag > heute_ + std::chrono::days{1}) {
                Abweisen("das Datum " + DeutschesDatum(*tag) + " liegt in der Zukunft");
            }
            liste_.stand = *tag;
        }
        if (ebene != 3) return;
        Kurs k{std::string(wert("currency")), std::string(wert("rate")), 0};
        if (k.code.size() != 3 ||
            k.code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
            Abweisen("'" + k.code.substr(0, 16) + "' ist kein Währungscode");
        }
        if (!LiesDezimalkurs(k.text, k.wert)) {
            Abweisen("der Kurs von " + k.code + " ist kein Kurs ('" + k.text.substr(0, 24) + "')");
        }
        for (const Kurs& anderer : liste_.kurse) {
            if (anderer.code == k.code) Abweisen(k.code + " steht zweimal in der Liste");
        }
        liste_.kurse.push_back(std::move(k));
    }

    std::string_view d_;
    std::size_t p_ = 0;
    std::chrono::sys_days heute_;
    std::vector<Element> offen_;
    // A stack of prefix and namespace name across all open elements, innermost last.
    std::vector<std::pair<std::string_view, std::string_view>> bindungen_;
    int listen_ = 0, tage_ = 0;
    Kursliste liste_;
};

}  // namespace

Gelesen LiesKursliste(std::string_view dokument, std::chrono::sys_days heute) {
    Gelesen g;
    try {
        // The size comes first, so that it bounds the work of everything after it.
        if (dokument.size() > kMaxKursliste) Abweisen("größer als 64 KiB");
        if (!NurXmlZeichen(dokument)) Abweisen("kein gültiges UTF-8 oder Steuerzeichen");
        // Without '&' anywhere, comments included, values and text mean exactly what is written
        // and the reader needs no expansion.
        if (dokument.find('&') != std::string_view::npos)
            Abweisen("ein Entitäts- oder Zeichenverweis");
        // Assigned only once Lies has returned, so a refusal midway leaves the list empty and `ok`
        // false.
        g.liste = Leser(dokument, heute).Lies();
        g.ok = true;
    } catch (const std::runtime_error& a) {
        g.fehler = a.what();
    }
    return g;
}

}  // namespace ww::kurse
