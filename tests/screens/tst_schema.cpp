// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "design/schema.h"
#include "group/formjin1.h"
#include "kit/widgets.h"
#include "loose/formsong.h"
#include "shear/formjian.h"
#include "tight/formjin2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

using design::schema::Kind;

namespace {

// The kind of control a widget is, as the schema names it.
Kind kindOf(QWidget *w)
{
    if (auto *list = qobject_cast<QComboBox *>(w))
        return list->isEditable() ? Kind::EditableList : Kind::List;
    if (qobject_cast<QLineEdit *>(w))
        return Kind::Field;
    if (auto *label = qobject_cast<QLabel *>(w))
        return kit::showsPicture(label) ? Kind::Picture : Kind::Label;
    if (qobject_cast<QCheckBox *>(w))
        return Kind::Check;
    if (qobject_cast<QRadioButton *>(w))
        return Kind::Option;
    if (qobject_cast<QPushButton *>(w))
        return Kind::Button;
    if (qobject_cast<QScrollBar *>(w))
        return Kind::ScrollBar;
    if (qobject_cast<QTabWidget *>(w))
        return Kind::Tabs;
    return Kind::Frame;
}

int itemsOf(QWidget *w)
{
    if (auto *list = qobject_cast<QComboBox *>(w))
        return list->count();
    if (auto *strip = qobject_cast<QTabWidget *>(w))
        return strip->count();
    return 0;
}

} // namespace

// Every screen is what the design file's schema says of it: the same controls by name, each of
// the same kind with as many items. A control renamed on a screen, or one added without its
// entry, fails here; the record and the solver read the screens only through the schema.
class TestSchema : public QObject
{
    Q_OBJECT

private slots:
    void screensAreTheSchema();
};

void TestSchema::screensAreTheSchema()
{
    Formjin1 jin1;
    const std::unique_ptr<QWidget> screens[]
            = {nullptr, std::make_unique<Formjin2>(jin1), std::make_unique<Formjian>(),
               std::make_unique<Formsong>()};
    for (const std::unique_ptr<QWidget> &owned : screens) {
        QWidget *screen = owned ? owned.get() : &jin1;
        const QString name = screen->objectName();
        const std::vector<design::schema::Control> &schema = design::schema::controls(name);
        QVERIFY2(!schema.empty(), qPrintable(name));
        QStringList onScreen;
        for (QWidget *w : kit::namedControls(screen)) {
            onScreen << w->objectName();
            const design::schema::Control *c = design::schema::find(name, w->objectName());
            QVERIFY2(c, qPrintable(name + ": " + w->objectName() + " is not in the schema"));
            QVERIFY2(c->kind == kindOf(w), qPrintable(name + ": " + w->objectName()));
            QCOMPARE(c->items, itemsOf(w));
        }
        for (const design::schema::Control &c : schema)
            QVERIFY2(onScreen.contains(QString::fromLatin1(c.name)),
                     qPrintable(name + ": no control " + c.name));
        QCOMPARE(onScreen.size(), qsizetype(schema.size()));
    }
}

QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
