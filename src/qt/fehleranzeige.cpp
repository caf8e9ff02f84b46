#include "qt/fehleranzeige.h"

#include <QDesktopServices>
#include <QMessageBox>

#include "qt/farben.h"
#include "ui/fehlertext.h"

namespace ww {

namespace {

void StandardAnzeige(const QString& text) {
    // No parent: the box belongs to the application, and while it is open no
    // other window of the program takes input.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Wechselwerk"), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Above the info dialog, which stays on top: beneath it the box would
    // block the program unseen.
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    Einkleiden(&box);
    box.exec();
}

Fehleranzeige& Anzeige() {
    static Fehleranzeige anzeige = StandardAnzeige;
    return anzeige;
}

void StandardTon() {
    QApplication::beep();
}

void StandardOeffner(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

Signalton& Ton() {
    static Signalton ton = StandardTon;
    return ton;
}

UrlOeffner& Oeffner() {
    static UrlOeffner oeffner = StandardOeffner;
    return oeffner;
}

}  // namespace

QString FehlerText(const QString& meldung) {
    if (!meldung.isEmpty() && BrauchtSchlusspunkt(meldung.back().unicode())) return meldung + u'.';
    return meldung;
}

void SetzeFehleranzeige(Fehleranzeige anzeige) {
    Anzeige() = anzeige ? std::move(anzeige) : Fehleranzeige(StandardAnzeige);
}

void ZeigeFehler(const std::exception& fehler) {
    Anzeige()(FehlerText(QString::fromUtf8(fehler.what())));
}

void SetzeSignalton(Signalton ton) {
    Ton() = ton ? std::move(ton) : Signalton(StandardTon);
}

void Piepe() {
    Ton()();
}

void SetzeUrlOeffner(UrlOeffner oeffner) {
    Oeffner() = oeffner ? std::move(oeffner) : UrlOeffner(StandardOeffner);
}

void OeffneUrl(const QUrl& url) {
    Oeffner()(url);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* empfaenger, QEvent* ereignis) {
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& fehler) {
        ZeigeFehler(fehler);
        return false;
    }
}

}  // namespace ww
