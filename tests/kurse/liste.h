#pragma once
// Rate lists for the tests, in the layout the central bank publishes.
#include <string>

namespace ww::test {

inline const std::string kKopf =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
    "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
    "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
    "\t<gesmes:Sender>\n\t\t<gesmes:name>European Central Bank</gesmes:name>\n"
    "\t</gesmes:Sender>\n";
inline const std::string kFuss = "</gesmes:Envelope>\n";

// The list of `datum` with these Cube lines ("<Cube currency='USD' rate='1.0412'/>...").
inline std::string Liste(const std::string& datum, const std::string& kurse) {
    return kKopf + "\t<Cube>\n\t\t<Cube time='" + datum + "'>\n" + kurse +
           "\t\t</Cube>\n\t</Cube>\n" + kFuss;
}

inline std::string Kurs(const std::string& code, const std::string& rate) {
    return "\t\t\t<Cube currency='" + code + "' rate='" + rate + "'/>\n";
}

// USD, JPY, GBP and CHF as in a real list.
inline std::string VierKurse() {
    return Kurs("USD", "1.0412") + Kurs("JPY", "163.79") + Kurs("GBP", "0.86135") +
           Kurs("CHF", "0.9324");
}

}  // namespace ww::test
