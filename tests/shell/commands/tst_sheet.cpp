// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "app/screens.h"
#include "commands/design_commands.h"
#include "commands/snapshot.h"
#include "design/design_file.h"
#include "design/design_record.h"
#include "design/variants.h"
#include "group/formjin1.h"
#include "loose/formsong.h"
#include "output/sheet_output.h"
#include "output/variant_files.h"
#include "shear/formjian.h"
#include "sheet/joint_diagram.h"
#include "sheet/symbols.h"
#include "support/roads.h"
#include "support/screen_fixture.h"
#include "text/numeric_text.h"
#include "tight/formjin2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <functional>

// The calculation sheet of each road: in its HTML and in the text extracted from its PDF stand
// every input, every result as its field shows it, each formula line and each verdict.
class TestSheet : public ScreenTestCase
{
    Q_OBJECT

private slots:
    void tightBoltRoad();
    void reamedHoleRoad();
    void looseBoltRoad();
    void failedChecksShowAsFailed();
    void failedChecksStayOnTheSheet_data();
    void failedChecksStayOnTheSheet();
    void staleFieldsAreListed();
    void longSeriesQuickly();
    void sheetOpensAsItsDesign_data();
    void sheetOpensAsItsDesign();
    void diagramToScale();
    void pagesOfThePdf_data();
    void pagesOfThePdf();
    void subscripts_data();
    void subscripts();
    void classVariantsFromTheMenu();
    void gradingFromTheMenu();
    void exportWithCtrlP_data();
    void exportWithCtrlP();

private:
    // The sheet's text as a reader sees it, in HTML and in the PDF, without blanks.
    static QString htmlText(const sheet::Sheet &s);
    static QString pdfText(const sheet::Sheet &s);
    // The text of each page of the PDF, without blanks.
    static QStringList pdfPages(const sheet::Sheet &s);
    static void expectEverywhere(const sheet::Sheet &s, const QStringList &texts);
    static QString folded(QString text);
};

// A field's value as the sheet prints results.
static QString printed(const QString &field)
{
    return numeric::writeReadable(numeric::read(field));
}

// Without blanks and line breaks: a cell may break a long line anywhere.
QString TestSheet::folded(QString text)
{
    static const QRegularExpression blanks("\\s+", QRegularExpression::UseUnicodePropertiesOption);
    return text.remove(blanks);
}

QString TestSheet::htmlText(const sheet::Sheet &s)
{
    QTextDocument document;
    document.setHtml(QString::fromUtf8(sheet::render(s, sheet::Format::Html)));
    return folded(document.toPlainText());
}

QString TestSheet::pdfText(const sheet::Sheet &s)
{
    return pdfPages(s).join(QString());
}

QStringList TestSheet::pdfPages(const sheet::Sheet &s)
{
    QTemporaryDir dir;
    QFile pdf(dir.filePath("sheet.pdf"));
    if (!pdf.open(QIODevice::WriteOnly))
        return {};
    pdf.write(sheet::render(s, sheet::Format::Pdf));
    pdf.close();
    QProcess extract;
    // In the order the text was set, so that a formula wrapped in its cell reads whole.
    extract.start("pdftotext", {"-raw", "-enc", "UTF-8", pdf.fileName(), "-"});
    extract.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(extract.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString &page : pages)
        page = folded(page);
    return pages;
}

// Whether the PDF's text can be read back. Windows (under Wine) has no pdftotext: there the
// sheets' text is compared with the Linux build's by scripts/windows.sh.
static bool pdfReadable()
{
#ifdef Q_OS_WIN
    return !QStandardPaths::findExecutable("pdftotext").isEmpty();
#else
    return true;
#endif
}

void TestSheet::expectEverywhere(const sheet::Sheet &s, const QStringList &texts)
{
#ifndef Q_OS_WIN
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QFAIL("pdftotext (poppler-utils) is needed: scripts/test.sh installs it");
#endif
    const QString html = htmlText(s), pdf = pdfReadable() ? pdfText(s) : QString();
    for (const QString &text : texts) {
        QVERIFY2(html.contains(folded(text)), qPrintable("HTML lacks: " + text));
        QVERIFY2(!pdfReadable() || pdf.contains(folded(text)),
                 qPrintable("PDF lacks: " + text + "\n" + pdf.left(3000)));
    }
}

void TestSheet::tightBoltRoad()
{
    roads::tightBolt("400");
    Formjin1 &jin1 = screens::formjin1();
    Formjin2 &jin2 = screens::formjin2();
    ui::click(jin2.Command4);
    QCOMPARE(jin2.Label9->text(), "符合要求,底座受拉边不会开缝");
    const sheet::Sheet s = design::sheetOfScreens();
    QStringList expected
            = {"螺栓联接设计计算书",
               "r1 100 mm",
               "L4 50 mm",
               "Σri = r1 + r2 + … = 100 + 100 + 100 + 100",
               "T = Fv·Lt = 4000 × 200",
               "T = 800000 N·mm",
               "a = Fv/Z = 4000 / 4",
               "b = T/Σri = 800000 / 400",
               "R = √(b² + a² + 2·b·a·cos αmin) = √(2000² + 1000² + 2 × 2000 × 1000 × cos 30°)",
               "F″ = K·R/(m·μs)",
               "F″ = " + printed(jin1.Textfpp->text()) + " N",
               "F′ = " + printed(jin1.Textfp->text()) + " N",
               "F′取 = 25000 N",
               "M = Mv + Mh = 400000 + 400000",
               "Mv与Mh旋向相同",
               "F = " + printed(jin1.Textgzf->text()) + " N",
               "Fo = F′取 + Kc·F = 25000 + 0.25 × " + printed(jin1.Textgzf->text()),
               "Fo = " + printed(jin1.Textfo->text()) + " N",
               "[σ] = σs/S = 640 / 3",
               "[σ] = " + printed(jin2.Textxy->text()) + " MPa",
               "d1 = " + printed(jin2.textxj->text()) + " mm",
               "M27",
               "d1 = 23.752 mm",
               "d1(所选) ≥ d1(计算)",
               "23.752 ≥ " + printed(jin2.textxj->text()),
               "满足",
               "Tt = 0.2·F′取·d = 0.2 × 25000 × 27",
               "Tt = 135000 N·mm",
               "FΣ 8944 N",
               "0.2是钢制螺纹不加润滑时常用的拧紧力矩系数",
               "W = B·L²/6 = 500 × 400² / 6",
               "W = " + printed(jin2.Textmlw->text()) + " mm³",
               "A = " + printed(jin2.Textmianji->text()) + " mm²",
               "σp,max ≤ [σp]",
               "σp,min > 0",
               "σa ≤ [σa]",
               "εσ = 0.71",
               "Kσ = 4.8",
               "Sa = 2.5"};
    expectEverywhere(s, expected);
    // The diagram scales to the page's column: a browser prints it whole on A4.
    const QString page = QString::fromUtf8(sheet::render(s, sheet::Format::Html));
#ifdef BOLTDESIGN_SVG
    QVERIFY(page.contains(QRegularExpression("<svg[^>]* width=\"100%\"")));
    QVERIFY(page.contains("viewBox=\"0 0 640 288\""));
    QVERIFY(!page.contains(QRegularExpression("<svg[^>]*mm\"")));
    const QString title = "螺栓与被联接件的受力–变形线图";
#else
    // A picture, named by its title.
    QVERIFY(page.contains(
            QRegularExpression("<img src=\"data:image/png;base64,[^\"]+\" width=\"100%\" "
                               "alt=\"螺栓与被联接件的受力–变形线图\">")));
    const QString title = "F′取"; // the picture's own texts are not text in the page
#endif
    // The diagram and its legend, with the values as the steps print them.
    expectEverywhere(s,
                     {title, "F′取 = 25000 N（预紧力）",
                      "Fo = F′取 + Kc·F = " + printed(jin1.Textfo->text()) + " N"});
}

void TestSheet::reamedHoleRoad()
{
    roads::reamedHoleBolt();
    expectEverywhere(design::sheetOfScreens(),
                     {"F 10000 N",
                      "hmin 20 mm",
                      "r4 100 mm",
                      "Σri² = r1² + r2² + … = 100² + 100² + 100² + 100²",
                      "Fs1 = F/Z = 10000 / 4",
                      "Fs2 = L·F·rmax/Σri² = 200 × 10000 × 100 / 40000",
                      "Fs = 7500 N",
                      "[τ] = σs/2.5 = 640 / 2.5",
                      "[τ] = 256 MPa",
                      "[σp] = σs/1.25 = 640 / 1.25",
                      "[σp] = 512 MPa",
                      "d = √(4·Fs/(π·m·[τ])) = √(4 × 7500 / (3.1415926 × 1 × 256))",
                      "d = 6.1075 mm",
                      "M20",
                      "ds = 21 mm",
                      "ds ≥ d(计算)",
                      "21 ≥ 6.1075",
                      "σp = Fs/(ds·hmin) = 7500 / (21 × 20)",
                      "σp ≤ [σp]",
                      "17.8571 ≤ 512",
                      "τ ≤ [τ]",
                      "满足"});
}

void TestSheet::looseBoltRoad()
{
    roads::looseBolt();
    const sheet::Sheet s = design::sheetOfScreens();
    expectEverywhere(s,
                     {"F 10000 N", "Z 4", "4.6", "σs = 240 MPa", "S = 1.5",
                      "[σ] = σs/S = 240 / 1.5", "[σ] = 160 MPa",
                      "d1 = √(4·F/(Z·π·[σ])) = √(4 × 10000 / (4 × 3.1415926 × 160))",
                      "d1 = 4.4603 mm", "M6", "d1 = 4.917 mm", "4.917 ≥ 4.4603", "满足"});
    // Steps not reached are left out, not printed as zero: no group analysis, no diagram.
    const QString html = htmlText(s);
    QVERIFY(!html.contains("二、螺栓组受力分析"));
    QVERIFY(!html.contains("线图"));
    QVERIFY(!s.diagram);
}

void TestSheet::failedChecksShowAsFailed()
{
    roads::tightBolt("40");
    Formjin2 &jin2 = screens::formjin2();
    ui::type(jin2.Textxj1, "9"); // smaller than the d1 found
    const sheet::Sheet s = design::sheetOfScreens();
    expectEverywhere(s,
                     {"9 < " + printed(jin2.textxj->text()), "不满足：所选螺栓太小，应选更大的型号",
                      "σp,min > 0", "不满足：底座受拉边会开缝"});
}

using Road = std::function<void(ScreenFixture &)>;
Q_DECLARE_METATYPE(Road)

void TestSheet::failedChecksStayOnTheSheet_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("verdict");
    // The screen empties the open [σp] it refused.
    QTest::newRow("compression side") << Road([](ScreenFixture &) {
        roads::tightBolt("400");
        Formjin2 &jin2 = screens::formjin2();
        ui::type(jin2.Textyyjy, "0.1");
        ui::click(jin2.Command3);
        QVERIFY(jin2.Textyyjy->text().isEmpty());
    }) << "结合面受压边不被压坏"
                                      << "未完成：缺少 [σp]";
    // The screen asks for a larger F″ (cancelled here) and goes back for a new F′.
    QTest::newRow("separating side") << Road([](ScreenFixture &f) {
        roads::tightBolt("40");
        f.dialogs.inputAnswers.enqueue(std::nullopt);
        ui::click(screens::formjin2().Command4);
    }) << "结合面受拉边不开缝"
                                     << "未完成：缺少 F″";
    // The screen empties d1 for a larger size.
    QTest::newRow("fatigue") << Road([](ScreenFixture &) {
        roads::tightBolt("400");
        Formjin2 &jin2 = screens::formjin2();
        ui::type(jin2.Textaqxs, "100");
        ui::click(jin2.Command5);
        QVERIFY(jin2.Textxj1->text().isEmpty());
    }) << "疲劳强度"
                             << "未完成：缺少 d1(所选)";
    QTest::newRow("size") << Road([](ScreenFixture &) {
        roads::tightBolt("400");
        ui::type(screens::formjin2().Textxj1, "9");
    }) << "所选螺栓的尺寸"
                          << "不满足：所选螺栓太小，应选更大的型号";
    QTest::newRow("preload taken")
            << Road([](ScreenFixture &) {
                   roads::tightBolt("400");
                   ui::click(screens::formjin2().Command1);
                   ui::type(screens::formjin1().Textfp1, "10000");
               })
            << "取用的预紧力不小于所需的预紧力"
            << "不满足：预紧力不足，结合面的摩擦力承受不了横向载荷，应增大F′取";
    QTest::newRow("bearing") << Road([](ScreenFixture &) {
        roads::reamedHoleBolt();
        Formjian &jian = screens::formjian();
        ui::type(jian.Texthmin, "0.1");
        ui::click(jian.Command5);
        QCOMPARE(jian.Label25->text(), "螺栓的抗挤压能力不符合要求,重新选型号");
    }) << "螺栓的抗挤压能力"
                             << "不满足：抗挤压能力不够，应选更大的型号";
    QTest::newRow("shear") << Road([](ScreenFixture &) {
        roads::reamedHoleBolt();
        ui::type(screens::formjian().Textfs, "2000000");
    }) << "螺栓的抗剪强度"
                           << "不满足：抗剪强度不够，应选更大的型号";
    // A load raised after Fs was computed: the Fs left in its field is taken, and too small.
    QTest::newRow("Fs taken below its formula") << Road([](ScreenFixture &) {
        roads::reamedHoleBolt();
        ui::type(screens::formjian().Textf, "250000");
    }) << "取用的工作载荷不小于按公式算得的工作载荷"
                                                << "不满足：Fs取小于按已知数据算得的工作载荷，应按"
                                                   "公式重新计算Fs";
    // Asked for a larger F″ when the joint opens, the user types a smaller one.
    QTest::newRow("F″ typed below its formula") << Road([](ScreenFixture &f) {
        roads::tightBolt("40");
        f.dialogs.inputAnswers.enqueue(QStringLiteral("10000"));
        ui::click(screens::formjin2().Command4);
        ui::type(screens::formjin1().Textfp1, "12000");
    }) << "取用的残余预紧力不小于按公式算得的残余预紧力"
                                                << "不满足：F″取小于结合面不滑移所需的残余预紧力，"
                                                   "应增大F″取";
    QTest::newRow("[σp] outside its range") << Road([](ScreenFixture &) {
        roads::tightBolt("400");
        Formjin2 &jin2 = screens::formjin2();
        ui::type(jin2.Textyyjy, "500");
        ui::click(jin2.Command3);
    }) << "许用挤压应力[σp]的取值"
                                            << "不满足：应在358.4～409.6中选取";
    QTest::newRow("S of a loose bolt below its range")
            << Road([](ScreenFixture &) {
                   roads::looseBolt();
                   ui::type(screens::formsong().Texts, "0.8");
               })
            << "安全系数S的取值"
            << "不满足：应在1.2～1.7中选取（[σ] = σs/S = 300 MPa 高于屈服点 σs = 240 MPa）";
}

// After the screen's own action on a failed check, the check is still on the sheet, failed or
// unfinished, never passed and never gone.
void TestSheet::failedChecksStayOnTheSheet()
{
    QFETCH(Road, road);
    QFETCH(QString, check);
    QFETCH(QString, verdict);
    road(*fixture);
    const sheet::Sheet s = design::sheetOfScreens();
    const auto line = std::find_if(s.document.lines.begin(), s.document.lines.end(),
                                   [&](const sheet::Line &l) { return l.name == check; });
    QVERIFY2(line != s.document.lines.end(), qPrintable(check));
    QCOMPARE(line->verdict, verdict);
    QVERIFY(line->status != sheet::Line::Status::Passed);
    expectEverywhere(s, {check, verdict});
    // A failed check fails the design in the conclusion.
    if (line->status == sheet::Line::Status::Failed)
        expectEverywhere(s, {"设计不合格"});
}

// Back on the start screen the preload taken grows after d1 was found: the sheet sizes the
// bolt for the new Fo, says that the screen's d1 is old, and fails the bolt chosen.
void TestSheet::staleFieldsAreListed()
{
    roads::tightBolt("400");
    Formjin2 &jin2 = screens::formjin2();
    const QString oldD1 = jin2.textxj->text();
    ui::click(jin2.Command1);
    Formjin1 &jin1 = screens::formjin1();
    QVERIFY(QTest::qWaitForWindowActive(&jin1));
    ui::type(jin1.Textfp1, "40000");
    QCOMPARE(jin2.textxj->text(), oldD1); // the hidden screen has not followed

    QTemporaryDir dir;
    fixture->dialogs.fileAnswers.enqueue(dir.filePath("sheet.html"));
    QTest::keyClick(&jin1, Qt::Key_P, Qt::ControlModifier);
    QFile file(dir.filePath("sheet.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    const QString text = folded(document.toPlainText());
    QVERIFY(text.contains(folded("屏幕上未按当前输入重新计算的结果")));
    // Both values by the sheet's rounding, with their unit.
    QVERIFY2(
            text.contains(folded("螺栓小径的最小值 d1"
                                 + numeric::writeReadable(numeric::read(oldD1)) + " mm17.8293 mm")),
            qPrintable(text));
    QVERIFY(text.contains(folded("23.752 ≥ 17.8293")));
    QVERIFY(!text.contains(folded("≥ " + oldD1)));
}

// A series of the largest count is listed by its first distances, its count and its sum: the
// sheet is written at once, not line by line for each bolt.
void TestSheet::longSeriesQuickly()
{
    design::Record record;
    record.group.boltCount = "32767";
    record.group.ri = {3276700.0f, std::vector<double>(32767, 100.0)};
    record.group.li = {327670000.0f, std::vector<double>(32767, 100.0)};
    QElapsedTimer clock;
    clock.start();
    const sheet::Sheet s = sheet::build(record);
    const QByteArray pdf = sheet::render(s, sheet::Format::Pdf);
    const QByteArray html = sheet::render(s, sheet::Format::Html);
    qInfo("sheet of 2 × 32767 distances: %lld ms, PDF %lld bytes", qlonglong(clock.elapsed()),
          qlonglong(pdf.size()));
    QVERIFY(clock.elapsed() < 3000);
    QVERIFY(s.document.lines.size() < 100);
    QVERIFY(QString::fromUtf8(html).contains("共32767个螺栓，以上只列出前5个距离。"));
    QVERIFY(QString::fromUtf8(html).contains("…（共32767项）"));
}

void TestSheet::sheetOpensAsItsDesign_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PDF") << "sheet.pdf";
    QTest::newRow("HTML") << "sheet.html";
}

// A sheet handed in carries its design: opened, it gives the screens as they were when it was
// exported.
void TestSheet::sheetOpensAsItsDesign()
{
    QFETCH(QString, name);
    roads::tightBolt("400");
    const QByteArray saved = design::write(design::take());
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    fixture->dialogs.fileAnswers.enqueue(path);
    QTest::keyClick(&screens::formjin2(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(QFileInfo::exists(path));

    fixture->reset();
    screens::show(screens::formjin1());
    const std::optional<QString> refused = design::openDesignFile(path, true);
    QVERIFY2(!refused, qPrintable(refused.value_or("")));
    QCOMPARE(design::write(design::take()), saved);
}

// The marks stand at heights in the ratio of their forces, on both lines.
void TestSheet::diagramToScale()
{
    const QRectF plot(50, 20, 400, 300);
    const auto g = sheet::layoutDiagram({25000, 0.25, 3882.35294117647}, plot);
    QVERIFY(g);
    const auto height = [&](QPointF p) {
        return g->origin.y() - p.y();
    };
    const double fo = 25000 + 0.25 * 3882.35294117647;
    const double residual = fo - 3882.35294117647;
    QVERIFY(qFuzzyCompare(height(g->boltTop) / height(g->preloadPoint), fo / 25000));
    QVERIFY(qFuzzyCompare(height(g->partsUnderLoad) / height(g->preloadPoint), residual / 25000));
    QVERIFY(qFuzzyCompare(g->residual, residual));
    QVERIFY(plot.contains(g->boltTop) && plot.contains(g->partsEnd));
    // Bolt and parts lines: slopes in the ratio Cb : Cm = Kc : (1 − Kc), the parts falling.
    const double boltSlope = height(g->preloadPoint) / (g->preloadPoint.x() - g->origin.x());
    const double partsSlope = height(g->preloadPoint) / (g->partsEnd.x() - g->preloadPoint.x());
    QVERIFY(qFuzzyCompare(boltSlope / partsSlope, 0.25 / 0.75));
    // The loaded point lies on each line.
    QVERIFY(qFuzzyCompare(height(g->boltTop) / (g->boltTop.x() - g->origin.x()), boltSlope));
    QVERIFY(qFuzzyCompare(height(g->partsUnderLoad) / (g->partsEnd.x() - g->partsUnderLoad.x()),
                          partsSlope));
    // No diagram where the joint would open or Kc makes no sense.
    QVERIFY(!sheet::layoutDiagram({1000, 0.25, 5000}, plot));
    QVERIFY(!sheet::layoutDiagram({25000, 1.0, 3000}, plot));
}

void TestSheet::pagesOfThePdf_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("absent"); // the tight bolt's steps on another bolt's sheet
    const QStringList tightSteps = {"螺栓组受力分析", "预紧力", "螺栓的总拉力", "Fo", "线图"};
    QTest::newRow("tight bolt") << Road([](ScreenFixture &) { roads::tightBolt("400"); })
                                << QStringList({"一、设计任务与已知数据", "二、螺栓组受力分析",
                                                "三、螺栓的强度计算与尺寸选择", "四、校核",
                                                "五、结论"})
                                << QStringList();
    const QStringList others
            = {"一、设计任务与已知数据", "二、螺栓的强度计算与尺寸选择", "三、校核", "四、结论"};
    QTest::newRow("reamed hole") << Road([](ScreenFixture &) { roads::reamedHoleBolt(); }) << others
                                 << tightSteps;
    QTest::newRow("loose bolt") << Road([](ScreenFixture &) { roads::looseBolt(); }) << others
                                << tightSteps;
}

// The laid-out PDF page by page: every page titled and numbered, the parts once each and in
// order, no row on two pages, a heading on the page of the row after it.
void TestSheet::pagesOfThePdf()
{
    QFETCH(Road, road);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, absent);
    if (!pdfReadable())
        QSKIP("no pdftotext here");
    road(*fixture);
    const sheet::Sheet s = design::sheetOfScreens();
    const QStringList pages = pdfPages(s);
    QVERIFY(!pages.isEmpty());
    for (qsizetype n = 0; n < pages.size(); ++n) {
        QVERIFY2(pages[n].startsWith(folded(s.document.runningHead)), qPrintable(pages[n]));
        QVERIFY(pages[n].contains(
                folded(QStringLiteral("第 %1 页 共 %2 页").arg(n + 1).arg(pages.size()))));
    }
    const QString all = pages.join(QString());
    qsizetype last = -1;
    for (const QString &heading : headings) {
        QCOMPARE(all.count(heading), 1);
        QVERIFY2(all.indexOf(heading) > last, qPrintable(heading));
        last = all.indexOf(heading);
    }
    static const QRegularExpression numbered("[一二三四五六七]、");
    QCOMPARE(all.count(numbered), headings.size());
    for (const QString &step : absent)
        QVERIFY2(!all.contains(step), qPrintable(step));

    // Each row whole on one page; a heading with the first row after it.
    const auto plain = [](const QString &markup) {
        QTextDocument document;
        document.setHtml(markup);
        return folded(document.toPlainText());
    };
    const auto pageOf = [&](const QString &text) {
        for (qsizetype n = 0; n < pages.size(); ++n) {
            if (pages[n].contains(text))
                return n;
        }
        return qsizetype(-1);
    };
    const QList<sheet::Block> blocks = sheet::flow(s.document);
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const sheet::Block &block = blocks[i];
        if (block.kind == sheet::Block::Kind::Row && !block.header)
            QVERIFY2(pageOf(plain(block.cells.join(QString()))) >= 0,
                     qPrintable("split: " + block.cells.join(" | ")));
        if (block.kind == sheet::Block::Kind::Heading) {
            qsizetype next = i + 1;
            while (blocks[next].header)
                ++next;
            const QString first = blocks[next].kind == sheet::Block::Kind::Row
                    ? plain(blocks[next].cells.join(QString()))
                    : plain(blocks[next].html);
            QCOMPARE(pageOf(plain(block.html) + plain(blocks[i + 1].cells.join(QString()))),
                     pageOf(first));
        }
    }
}

void TestSheet::subscripts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("a check") << "σp,max ≤ [σp]"
                             << "σ<sub>p,max</sub> ≤ [σ<sub>p</sub>]";
    QTest::newRow("the longest symbol") << "Fs1 + Fs = F′max"
                                        << "F<sub>s1</sub> + F<sub>s</sub> = F′<sub>max</sub>";
    QTest::newRow("distances one by one") << "Σri² = r1² + r12²"
                                          << "Σr<sub>i</sub>² = r<sub>1</sub>² + r<sub>12</sub>²";
    QTest::newRow("beside Chinese") << "Fv与T引起的"
                                    << "F<sub>v</sub>与T引起的";
    QTest::newRow("minus and a factor") << "(1 − Kc)·F"
                                        << "(1 − K<sub>c</sub>)·F";
    QTest::newRow("units, sizes and words untouched") << "MPa M20 N·mm Fvx cos"
                                                      << "MPa M20 N·mm Fvx cos";
    QTest::newRow("escaped") << "a < b & Lt"
                             << "a &lt; b &amp; L<sub>t</sub>";
}

void TestSheet::subscripts()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(sheet::markup(text), html);
}

// "生成分组题目…" takes the design on the screens as the template: the count and the seed in a
// form, the folder in a dialog, and says what it wrote; a count that is no count is refused.
void TestSheet::classVariantsFromTheMenu()
{
    roads::tightBolt("400");
    QTemporaryDir dir;
    fixture->dialogs.formAnswers.enqueue(QStringList({"3", "7"}));
    fixture->dialogs.fileAnswers.enqueue(dir.filePath("class"));
    design::makeClassVariants(&screens::formjin2());
    QCOMPARE(fixture->dialogs.asked.at(0).kind, ScriptedDialogs::Asked::Form);
    QCOMPARE(fixture->dialogs.asked.at(0).text, "生成分组题目");
    QCOMPARE(fixture->dialogs.asked.at(1).kind, ScriptedDialogs::Asked::Folder);
    QVERIFY2(fixture->dialogs.asked.last().text.startsWith("已在 "),
             qPrintable(fixture->dialogs.asked.last().text));
    const QDir made(dir.filePath("class"));
    QCOMPARE(made.entryList(QDir::Files).size(), 3 * 3 + 1);
    QHash<QString, QByteArray> first;
    for (const QString &name : made.entryList(QDir::Files)) {
        QFile file(made.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        first.insert(name, file.readAll());
    }

    // The same folder again: asked first; a new folder beside keeps the old set, replacing
    // writes the same bytes for the same seed, without SOURCE_DATE_EPOCH.
    for (const int answer : {1, 0}) {
        fixture->dialogs.asked.clear();
        fixture->dialogs.choiceAnswers.enqueue(answer);
        fixture->dialogs.formAnswers.enqueue(QStringList({"3", "7"}));
        fixture->dialogs.fileAnswers.enqueue(dir.filePath("class"));
        design::makeClassVariants(&screens::formjin2());
        QCOMPARE(fixture->dialogs.asked.at(2).kind, ScriptedDialogs::Asked::Choice);
        QVERIFY2(fixture->dialogs.asked.at(2).text.contains("03.bolt、答案汇总.csv"),
                 qPrintable(fixture->dialogs.asked.at(2).text));
        QVERIFY(fixture->dialogs.asked.last().text.startsWith("已在 "));
    }
    QCOMPARE(QDir(made.filePath("分组题目-种子7")).entryList(QDir::Files).size(), 3 * 3 + 1);
    for (auto it = first.begin(); it != first.end(); ++it) {
        QFile file(made.filePath(it.key()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll() == it.value(), qPrintable(it.key()));
    }

    // Stopped while the sheets are written: nothing of the set is written, and the user is told.
    fixture->dialogs.asked.clear();
    fixture->dialogs.stopAfter = 3 + 1;
    fixture->dialogs.formAnswers.enqueue(QStringList({"3", "7"}));
    fixture->dialogs.fileAnswers.enqueue(dir.filePath("stopped"));
    design::makeClassVariants(&screens::formjin2());
    QCOMPARE(fixture->dialogs.asked.last().text,
             "已停止，没有写出任何题目，文件夹中原有的文件没有改动。");
    QCOMPARE(QDir(dir.filePath("stopped"))
                     .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)
                     .size(),
             0);
    fixture->dialogs.stopAfter = -1;

    fixture->dialogs.asked.clear();
    fixture->dialogs.formAnswers.enqueue(QStringList({"三十", "7"}));
    design::makeClassVariants(&screens::formjin2());
    QCOMPARE(fixture->dialogs.asked.last().kind, ScriptedDialogs::Asked::Message);
    QCOMPARE(fixture->dialogs.asked.last().text,
             "题目数应为 1～999 的整数，随机数种子应为非负整数。");
}

// "批改作业…": the three inputs in a form, the result's name, the marking under a progress
// dialog, and the page opened.
void TestSheet::gradingFromTheMenu()
{
    roads::tightBolt("400");
    QTemporaryDir dir;
    const QString tasks = dir.filePath("tasks"), handIns = dir.filePath("hand-ins");
    const auto set = design::variants(design::take(), 2, 7);
    QVERIFY(std::holds_alternative<design::ClassSet>(set));
    QVERIFY(!design::writeVariants(std::get<design::ClassSet>(set).variants, tasks));
    QVERIFY(QDir().mkpath(handIns));
    QVERIFY(QFile::copy(QDir(tasks).filePath("01-参考答案.pdf"), QDir(handIns).filePath("a.pdf")));
    fixture->dialogs.formAnswers.enqueue(QStringList({handIns, tasks, ""}));
    fixture->dialogs.fileAnswers.enqueue(dir.filePath("成绩.html"));
    design::gradeClass(&screens::formjin2());
    const auto &asked = fixture->dialogs.asked;
    QCOMPARE(asked.at(0).kind, ScriptedDialogs::Asked::Form);
    QCOMPARE(asked.at(0).text, "批改作业");
    QCOMPARE(asked.at(1).kind, ScriptedDialogs::Asked::SaveFile);
    QCOMPARE(asked.at(2).kind, ScriptedDialogs::Asked::Progress);
    QCOMPARE(asked.last().kind, ScriptedDialogs::Asked::Show);
    QCOMPARE(asked.last().text, dir.filePath("成绩.html"));
    QFile page(dir.filePath("成绩.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(page.readAll()).contains("<td>a.pdf</td><td>01</td>"));
}

void TestSheet::exportWithCtrlP_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("PDF by its name") << "sheet.pdf" << 1 << QByteArray("%PDF-");
    QTest::newRow("HTML by its name") << "sheet.html" << 0 << QByteArray("<!DOCTYPE html>");
    QTest::newRow("another name, the type chosen")
            << "sheet.txt" << 1 << QByteArray("<!DOCTYPE html>");
}

void TestSheet::exportWithCtrlP()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QByteArray, starts);
    QTemporaryDir dir;
    Formjin1 &jin1 = screens::formjin1();
    screens::show(jin1);
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&jin1);
    ui::type(jin1.Textk, "1.2");
    fixture->dialogs.fileAnswers.enqueue(dir.filePath(name));
    fixture->dialogs.typeChosen = type;
    QTest::keyClick(&jin1, Qt::Key_P, Qt::ControlModifier);
    const auto &asked = fixture->dialogs.asked.last();
    QCOMPARE(asked.kind, ScriptedDialogs::Asked::SaveFile);
    QCOMPARE(asked.text, "螺栓设计计算书.pdf");
    QCOMPARE(asked.defaultSuffix, "pdf");
    QCOMPARE(asked.types.size(), 2);
    QCOMPARE(asked.types.at(0).description, "PDF 计算书 (*.pdf)");
    QCOMPARE(asked.types.at(1).description, "HTML 计算书 (*.html)");
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(starts));
}

QTEST_MAIN(TestSheet)
#include "tst_sheet.moc"
