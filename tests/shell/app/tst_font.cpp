// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "kit/widgets.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

// The faces the program ships hold every character its sources show or write: the Song face
// the Chinese and all of ASCII, the sheet's serif face its Latin and Greek letters, digits and
// signs. A text added with a character they lack fails here until tools/make_font_subset.py runs
// again.
class TestFont : public QObject
{
    Q_OBJECT

private slots:
    void everyCharacterOfTheProgram();
    void theScreensUseTheFace();
};

void TestFont::everyCharacterOfTheProgram()
{
#ifdef Q_OS_WIN
    const QString fonts = QCoreApplication::applicationDirPath() + "/fonts/";
#else
    const QString fonts = QCoreApplication::applicationDirPath() + "/../share/boltdesign/fonts/";
#endif
    const QRawFont face(fonts + "boltdesign-song.ttf", 14);
    const QRawFont serif(fonts + "boltdesign-serif.ttf", 14);
    QVERIFY(face.isValid() && serif.isValid());
    QString missing;
    QDirIterator sources(BOLTDESIGN_SOURCE_DIR "/src", {"*.cpp", "*.h"}, QDir::Files,
                         QDirIterator::Subdirectories);
    int characters = 0;
    while (sources.hasNext()) {
        QFile source(sources.next());
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(source.readAll());
        for (const uint c : text.toUcs4()) {
            if (c < 0x20 || (c >= 0x7f && c < 0xa0))
                continue;
            ++characters;
            const char32_t character = c;
            if (!face.supportsCharacter(c) && !serif.supportsCharacter(c)
                && !missing.contains(QString::fromUcs4(&character, 1)))
                missing += QString::fromUcs4(&character, 1);
        }
    }
    QVERIFY(characters > 1000);
    QVERIFY2(missing.isEmpty(), qPrintable("the face lacks: " + missing));
    // And all of printable ASCII, for what the user types; the signs of the sheet's formulas.
    for (uint c = 0x20; c < 0x7f; ++c)
        QVERIFY(face.supportsCharacter(c) && serif.supportsCharacter(c));
    for (const QChar c : QStringLiteral("σμαελΔΣπ√≤≥−′″×·²³°"))
        QVERIFY2(serif.supportsCharacter(c), qPrintable(QString(c)));
}

void TestFont::theScreensUseTheFace()
{
    QCOMPARE(kit::songFamily(), "AR PL UMing Boltdesign");
    QCOMPARE(kit::serifFamily(), "DejaVu Serif Boltdesign");
    QCOMPARE(QFontInfo(kit::windowFont()).family(), "AR PL UMing Boltdesign");
    QCOMPARE(QFontInfo(kit::captionFont(kit::Caption::Bold)).family(), "AR PL UMing Boltdesign");
}

QTEST_MAIN(TestFont)
#include "tst_font.moc"
