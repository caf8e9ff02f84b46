/*
 * Supplies screen readers with interfaces for two window classes and for TKlickLabel, through a
 * factory that chooses by class name. RichteZugangEin stores the two window class names before
 * installing the factory, which compares against them on each call. The window interface filters
 * the widget's children through IstSchmuck anew at each request, so its count and indices agree
 * only while the children stay unchanged. The label interface keeps no copy of the label's data
 * either and reads it when asked.
 */
#include "qt/zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>

#include "qt/band.h"
#include "qt/klicklabel.h"
#include "ui/zugangsbaum.h"

namespace ww {

namespace {

// A window whose decorations screen readers do not meet.
class TFensterZugang : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(Kinder().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> kinder = Kinder();
        if (index < 0 || index >= kinder.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(kinder.at(index));
    }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (kind == nullptr) return -1;
        // An object that is no widget casts to null, which Kinder() never holds, so it gets -1
        // just as a decoration does.
        return static_cast<int>(Kinder().indexOf(qobject_cast<QWidget*>(kind->object())));
    }

private:
    // Keeps the order of children(), so positions here are the indices: of a TShape, a shown
    // button, a menu and another shown button, the buttons get 0 and 1.
    QList<QWidget*> Kinder() const {
        QList<QWidget*> kinder;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w == nullptr || w->isWindow() || qobject_cast<QMenu*>(w) != nullptr) continue;
            if (!IstSchmuck(*w)) kinder << w;
        }
        return kinder;
    }
};

// A label: a link when it is clicked and reached by Tab, a picture when it
// only has a name, otherwise text. A label outside its window's client area,
// as the rows of the compact main window, is not showing.
class TLabelZugang : public QAccessibleWidget {
public:
    explicit TLabelZugang(TKlickLabel* label) : QAccessibleWidget(label) {}

    // Asked each time: the interface can be made before the label is complete.
    QAccessible::Role role() const override {
        const TKlickLabel& label = Label();
        // Qt::StrongFocus contains the Tab bit and passes, Qt::ClickFocus does not: such a label
        // stays text or picture but still offers the press action.
        if (label.beiKlick && (label.focusPolicy() & Qt::TabFocus) != 0) return QAccessible::Link;
        if (label.text().isEmpty() && !label.accessibleName().isEmpty()) {
            return QAccessible::Graphic;
        }
        return QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && Label().accessibleName().isEmpty()) return Label().text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QWidget* eltern = Label().parentWidget();
        const QRect g = Label().geometry();
        // geometry() counts from the parent's top left corner, hence the comparison with the
        // parent's size.
        if (eltern != nullptr && AusserhalbDesFensters({g.x(), g.y(), g.width(), g.height()},
                                                       eltern->width(), eltern->height())) {
            s.invisible = true;
            s.offscreen = true;
        }
        return s;
    }

    QStringList actionNames() const override {
        QStringList namen = QAccessibleWidget::actionNames();
        if (Label().beiKlick) namen.prepend(pressAction());
        return namen;
    }

    void doAction(const QString& name) override {
        // Tests beiKlick as actionNames() does, so an unset one is never called and the press goes
        // to the base class.
        if (name == pressAction() && Label().beiKlick) {
            Label().beiKlick();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    TKlickLabel& Label() const { return *static_cast<TKlickLabel*>(widget()); }
};

// The class names of the main window and the dialog, as RichteZugangEin got them.
const char* gFensterklasse = nullptr;
const char* gDialogklasse = nullptr;

// Qt asks for the object's own class first, then for its base classes, so nullptr lets the search
// go on. Qt owns the interface returned.
QAccessibleInterface* Zugang(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String(gFensterklasse)) {
        return new TFensterZugang(static_cast<QWidget*>(objekt), QAccessible::Window);
    }
    if (klasse == QLatin1String(gDialogklasse)) {
        return new TFensterZugang(static_cast<QWidget*>(objekt), QAccessible::Dialog);
    }
    if (klasse == QLatin1String(TKlickLabel::staticMetaObject.className())) {
        return new TLabelZugang(static_cast<TKlickLabel*>(objekt));
    }
    return nullptr;
}

}  // namespace

void RichteZugangEin(const QMetaObject& fenster, const QMetaObject& dialog) {
    // The static makes later calls skip the body. The names come first, as the factory needs them
    // from its first call.
    static const bool eingerichtet = [&] {
        gFensterklasse = fenster.className();
        gDialogklasse = dialog.className();
        QAccessible::installFactory(Zugang);
        return true;
    }();
    (void)eingerichtet;
}

bool IstSchmuck(const QWidget& w) {
    // isHidden() is also false for a child that merely waits for its window to be shown, so such a
    // child still counts.
    if (w.isHidden() || dynamic_cast<const TShape*>(&w) != nullptr) return true;
    // Must come before the QFrame test, since a QLabel is a QFrame too.
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        return label->pixmap().isNull() &&
               !ImZugangsbaum(Elementart::Label, true, label->text().toStdString(),
                              label->accessibleName().toStdString());
    }
    if (const auto* rahmen = qobject_cast<const QFrame*>(&w)) {
        return rahmen->frameShape() == QFrame::HLine || rahmen->frameShape() == QFrame::VLine;
    }
    return false;
}

}  // namespace ww
