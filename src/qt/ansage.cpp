/*
 * Passes short texts to screen readers through a zero-sized bar that a window gets with its first
 * announcement. Ansage finds or creates the bar, Sage stores the text and starts a timer, and
 * Zeige puts the waiting text on a child widget when the timer runs out. A factory registered with
 * QAccessible gives both widgets their roles.
 */
#include "qt/ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ww {

namespace {

QAccessibleInterface* AnsageZugang(const QString& klasse, QObject* objekt) {
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (widget == nullptr) return nullptr;
    if (klasse == QLatin1String(TAnsageLeiste::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    if (klasse == QLatin1String(TAnsageMeldung::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    // Null leaves the object to the other factories, so other widgets keep their usual interface.
    return nullptr;
}

}  // namespace

TAnsageLeiste::TAnsageLeiste(QWidget& fenster) : QWidget(&fenster), meldung_(nullptr) {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(AnsageZugang);
        return true;
    }();
    (void)eingerichtet;
    setObjectName(QStringLiteral("ansage"));
    setAccessibleName(QStringLiteral("Ansagen"));
    // Nothing to see and nothing to click: the bar exists for screen readers.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    meldung_ = new TAnsageMeldung(this);
    meldung_->setGeometry(0, 0, 0, 0);
    meldung_->hide();
    show();
    ruhe_.setSingleShot(true);
    ruhe_.setInterval(kAnsageRuhe);
    connect(&ruhe_, &QTimer::timeout, this, &TAnsageLeiste::Zeige);
}

void TAnsageLeiste::Sage(const QString& text) {
    wartend_ = text;
    // Starting a running timer begins the interval again: texts at 0 and 300 ms give one
    // announcement, the second text, at about 800 ms.
    ruhe_.start();
}

QString TAnsageLeiste::Gesagt() const {
    return meldung_->accessibleName();
}

void TAnsageLeiste::Zeige() {
    // Hidden and shown again, so that the same text twice is heard twice.
    meldung_->hide();
    // The name changes while the widget is hidden, so that its reappearance already carries the
    // new text.
    meldung_->setAccessibleName(wartend_);
    meldung_->show();
    ++anzahl_;
}

void Ansage(QWidget& fenster, const QString& text) {
    auto* leiste = fenster.findChild<TAnsageLeiste*>(QString(), Qt::FindDirectChildrenOnly);
    if (leiste == nullptr) leiste = new TAnsageLeiste(fenster);
    leiste->Sage(text);
}

}  // namespace ww
