// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "calc/group_calc.h"
#include "calc/shear_calc.h"
#include "calc/tight_calc.h"
#include "design/answer_key.h"
#include "design/design_record.h"
#include "design/design_solver.h"
#include "sheet/sheet_builder.h"
#include "tables/reference_tables.h"
#include "text/distance_series.h"
#include "text/numeric_text.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using Change = std::function<void(design::Record &)>;
Q_DECLARE_METATYPE(Change)
using Rule = std::function<bool(double, double)>;
Q_DECLARE_METATYPE(Rule)

namespace {

// A tiny reader of the numbers a sheet puts into its formulas: + - × /, powers ² and ³,
// √(…), |…|, cos x° and brackets, so that a test can check that they give the result.
class Arithmetic
{
public:
    // The sheet's minus sign is the real one.
    explicit Arithmetic(const QString &text) : s(text)
    {
        s.remove(u' ');
        s.replace(QChar(0x2212), u'-');
    }

    std::optional<double> value()
    {
        const double v = sum();
        if (at < s.size() || failed)
            return std::nullopt;
        return v;
    }

private:
    QString s;
    qsizetype at = 0;
    bool failed = false;

    bool take(QStringView token)
    {
        if (QStringView(s).mid(at).startsWith(token)) {
            at += token.size();
            return true;
        }
        return false;
    }

    double sum()
    {
        double v = product();
        for (;;) {
            if (take(u"+"))
                v += product();
            else if (take(u"-"))
                v -= product();
            else
                return v;
        }
    }

    double product()
    {
        double v = power();
        for (;;) {
            if (take(u"×"))
                v *= power();
            else if (take(u"/"))
                v /= power();
            else
                return v;
        }
    }

    double power()
    {
        double v = atom();
        if (take(u"²"))
            v = v * v;
        else if (take(u"³"))
            v = v * v * v;
        return v;
    }

    double atom()
    {
        if (take(u"-"))
            return -atom();
        if (take(u"√("))
            return closed(std::sqrt(sum()), u")");
        if (take(u"("))
            return closed(sum(), u")");
        if (take(u"|"))
            return closed(std::fabs(sum()), u"|");
        if (take(u"cos"))
            return closed(std::cos(number() * 3.1415926 / 180), u"°");
        return number();
    }

    double closed(double v, QStringView end)
    {
        failed = failed || !take(end);
        return v;
    }

    double number()
    {
        const qsizetype start = at;
        while (at < s.size()
               && (s[at].isDigit() || s[at] == u'.' || s[at] == u'E'
                   || ((s[at] == u'+' || s[at] == u'-') && at > start && s[at - 1] == u'E')))
            ++at;
        failed = failed || at == start;
        return numeric::read(QStringView(s).mid(start, at - start));
    }
};

// Equal to the digits the result shows, as far as the printed numbers put in allow.
bool near(double computed, QString result)
{
    result.replace(QChar(0x2212), u'-');
    const double shown = numeric::read(result);
    // The last printed digit, and the rounding of the printed values the numbers were made of.
    const qsizetype point = result.indexOf(u'.');
    const double lastDigit = result.contains(u'E') ? 0.0
            : point < 0                            ? 1.0
                                                   : std::pow(10.0, -(result.size() - point - 1));
    return std::fabs(computed - shown)
            <= std::max(3 * lastDigit, 2e-5 * std::max({1.0, std::fabs(computed)}));
}

void computeOnce(design::Record &r)
{
    const design::Solution s = design::solve(r);
    auto &g = r.group;
    g.torque = s.group.torque.text;
    if (!g.residualEntered)
        g.exactResidual = s.group.exactResidual.text;
    g.preload = s.group.preload.text;
    g.mv = s.group.mv.text;
    g.mh = s.group.mh.text;
    g.moment = s.group.moment.text;
    g.workingLoad = s.group.workingLoad.text;
    g.totalTension = s.group.totalTension.text;
    if (r.tight) {
        r.tight->allowable = s.tight->allowable.text;
        r.tight->minimumMinor = s.tight->minimumMinor.text;
        r.tight->modulus = s.tight->modulus.text;
        r.tight->area = s.tight->area.text;
    }
    if (r.reamed) {
        r.reamed->workingLoad = s.reamed->workingLoad.text;
        if (!s.reamed->allowableShear.chosen)
            r.reamed->allowableShear = s.reamed->allowableShear.text;
        if (!s.reamed->allowableBearing.chosen)
            r.reamed->allowableBearing = s.reamed->allowableBearing.text;
        r.reamed->minimumDiameter = design::solve(r).reamed->minimumDiameter.text;
    }
}

// What the screens show right after every step was taken: each result field holds what the
// inputs give.
void computeEverything(design::Record &r)
{
    // Which way to F″ is taken follows from the fields: a second round sees it.
    for (int round = 0; round < 2; ++round)
        computeOnce(r);
}

// The typical tight-bolt road: steel under a varying load, the exact F″, no gasket, a
// 400 × 500 face, M20 with d1 17.294.
design::Record tightRoad()
{
    design::Record r;
    r.shown = "Formjin2";
    auto &g = r.group;
    g.k = "1.2";
    g.faces = "1";
    g.friction = "0.15";
    g.boltCount = "4";
    g.ri = {400.0f, {100, 100, 100, 100}};
    g.steel = true;
    g.variableLoad = true;
    g.externalLoad = "10000";
    g.lateralForce = "6000";
    g.lateralDistance = "150";
    g.alphaMin = "90";
    g.gasket = 0;
    g.stiffness = "0.25";
    g.axialForce = "8000";
    g.preloadTaken = "26000";
    g.li = {85000.0f, {200, 200, 50, 50}};
    g.lmax = "200";
    g.lfv = "100";
    g.lfh = "50";
    g.sense = design::GroupRecord::Sense::Same;
    design::TightRecord t;
    t.grade = "B";
    t.propertyClass = "8.8";
    t.yieldPoint = "640";
    t.tensileStrength = "800";
    t.nominalEstimate = "20";
    t.safety = "4";
    t.size = "M20";
    t.minorDiameter = "17.294";
    t.face = design::TightRecord::Face::Rectangle;
    t.length = "400";
    t.width = "500";
    t.allowableBearing = "380";
    t.sizeFactor = "0.81";
    t.notchFactor = "4.8";
    t.amplitudeSafety = "2.5";
    r.tight = t;
    computeEverything(r);
    return r;
}

// The reamed-hole road: F 10000 on 4 bolts at 100 mm, L 200, static load on steel, M20.
design::Record reamedRoad()
{
    design::Record r;
    r.shown = "Formjian";
    design::ReamedRecord b;
    b.force = "10000";
    b.boltCount = "4";
    b.faces = "1";
    b.steel = true;
    b.ri = {40000.0f, {100, 100, 100, 100}};
    b.rmax = "100";
    b.distance = "200";
    b.alphaMin = "0";
    b.minimumHeight = "20";
    b.heightMaterial = design::ReamedRecord::HeightMaterial::Steel;
    b.grade = "A";
    b.propertyClass = "8.8";
    b.yieldPoint = "640";
    b.tensileStrength = "800";
    b.size = "M20";
    b.shankDiameter = "21";
    r.reamed = b;
    computeEverything(r);
    return r;
}

// The loose-bolt road: F 10000 on 4 bolts, 4.6 with σs 240, S 1.5, M6 with d1 4.917.
design::Record looseRoad()
{
    design::Record r;
    r.shown = "Formsong";
    design::LooseRecord l;
    l.force = "10000";
    l.boltCount = "4";
    l.grade = "C";
    l.propertyClass = "4.6";
    l.yieldPoint = "240";
    l.safety = "1.5";
    l.size = "M6";
    l.minorDiameter = "4.917";
    r.loose = l;
    const design::Solution s = design::solve(r);
    r.loose->allowable = s.loose->allowable.text;
    r.loose->minimumDiameter = s.loose->minimumDiameter.text;
    return r;
}

enum class Road { Tight, Reamed, Loose };
} // namespace
Q_DECLARE_METATYPE(Road)
namespace {

design::Record road(Road which)
{
    return which == Road::Tight ? tightRoad() : which == Road::Reamed ? reamedRoad() : looseRoad();
}

// Everything a sheet says, a line a line; every number put into a formula gives its result,
// and every decided check carries the relation that is true of its numbers and its verdict.
// The checks that fail, by name, in their order.
QStringList verifyArithmetic(const sheet::Sheet &s, QString &all)
{
    QStringList failedChecks;
    for (const sheet::Line &line : s.document.lines) {
        all += line.name + " " + line.symbol + " = " + line.formula + " = " + line.numbers + " = "
                + line.result + " " + line.verdict + "\n";
        if (line.kind == sheet::Line::Kind::Quantity && !line.numbers.isEmpty()) {
            // The numbers put in give the result (the formula's, where the user chose another).
            QString result = line.result;
            if (const qsizetype at = result.indexOf("按公式为 "); at >= 0)
                result = result.mid(at + 5).chopped(1);
            if (result.startsWith("代入的数值算不出结果"))
                continue;
            const std::optional<double> computed = Arithmetic(line.numbers).value();
            if (!computed) {
                QTest::qFail(qPrintable("unreadable: " + line.numbers), __FILE__, __LINE__);
                return {};
            }
            if (!near(*computed, result)) {
                QTest::qFail(qPrintable(line.symbol + ": " + line.numbers + " = "
                                        + numeric::write(*computed) + ", not " + result),
                             __FILE__, __LINE__);
                return {};
            }
        }
        // The readings of the tables have verdicts of their own, tested with the tables.
        if (line.kind != sheet::Line::Kind::Check || line.verdict.startsWith("与表"))
            continue;
        if (line.status == sheet::Line::Status::Unfinished) {
            if (!line.verdict.startsWith("未完成：") || !line.numbers.isEmpty())
                QTest::qFail(qPrintable(line.name + ": " + line.verdict), __FILE__, __LINE__);
            continue;
        }
        // The relation in numbers is true, and the verdict is the formula's relation.
        for (const QString sign : {"≥", "≤", ">", "<"}) {
            const QStringList sides = line.numbers.split(" " + sign + " ");
            if (sides.size() != 2)
                continue;
            const std::optional<double> left = Arithmetic(sides[0]).value(),
                                        right = Arithmetic(sides[1]).value();
            const bool holds = left && right
                    && (sign == "≥"           ? *left >= *right
                                : sign == "≤" ? *left <= *right
                                : sign == ">" ? *left > *right
                                              : *left < *right);
            if (!holds
                || line.formula.contains(" " + sign + " ")
                        != (line.status == sheet::Line::Status::Passed))
                QTest::qFail(qPrintable(line.name + ": " + line.formula + "; " + line.numbers),
                             __FILE__, __LINE__);
            break;
        }
        if (line.verdict.startsWith("满足") != (line.status == sheet::Line::Status::Passed))
            QTest::qFail(qPrintable(line.name + ": " + line.verdict), __FILE__, __LINE__);
        if (line.status == sheet::Line::Status::Failed)
            failedChecks << line.name;
    }
    return failedChecks;
}

} // namespace

// The design computed from its inputs, on roads where the screens show what they should and
// where they do not: every number the sheet puts into a formula gives its result, every check
// holds its relation and its verdict, and the fields that show something else are named.
class TestDesignSolver : public QObject
{
    Q_OBJECT

private slots:
    void roads_data();
    void roads();
    void takenAndChosen_data();
    void takenAndChosen();
    void checkRulesAtTheirBoundaries_data();
    void checkRulesAtTheirBoundaries();
    void residualEntered();
    void unfinishedChecks();
    void courseForm_data();
    void courseForm();
    void answerKeyOfTheTypicalRoad();
    void answerKeyAcrossTheTables_data();
    void answerKeyAcrossTheTables();
};

void TestDesignSolver::roads_data()
{
    QTest::addColumn<bool>("reamed");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("stale"); // the result fields that show an old value
    QTest::addColumn<QStringList>("failed"); // the checks that fail
    QTest::addColumn<QStringList>("texts"); // lines the sheet must hold

    QTest::newRow("typical road") << false << Change([](design::Record &) {}) << QStringList()
                                  << QStringList()
                                  << QStringList({"17.294 ≥ 16.7401",
                                                  // Fo read again as it was printed
                                                  "26000 + 0.25 × 4352.94 = 27088.2",
                                                  "√(5.2 × 27088.2 / (3.1415926 × 160))"});
    // Back on the start screen the preload taken grows: Fo follows, d1 does not.
    QTest::newRow("F′取 raised after d1") << false << Change([](design::Record &r) {
        r.group.preloadTaken = "40000";
        r.group.totalTension = design::solve(r).group.totalTension.text;
    }) << QStringList({"textxj"}) << QStringList({"所选螺栓的尺寸", "所选螺栓的拉伸强度"})
                                          << QStringList({"17.294 < 20.6"});
    QTest::newRow("Fv changed after T")
            << false << Change([](design::Record &r) { r.group.lateralForce = "7000"; })
            << QStringList({"Textt", "Textfpp", "Textfp", "Textmv", "Textzhuanju", "Textgzf",
                            "Textfo", "textxj"})
            << QStringList({"取用的预紧力不小于所需的预紧力"})
            << QStringList({"Fv·Lt = 7000 × 150 = 1050000"});
    QTest::newRow("σs changed after S")
            << false << Change([](design::Record &r) { r.tight->yieldPoint = "300"; })
            << QStringList({"Textxy", "textxj"})
            << QStringList({"所选螺栓的尺寸", "所选螺栓的拉伸强度", "许用挤压应力[σp]的取值"})
            << QStringList({"σs/S = 300 / 4 = 75", "超出了所给的范围"});
    QTest::newRow("preload taken too small") << false << Change([](design::Record &r) {
        r.group.preloadTaken = "10000";
        r.group.totalTension = design::solve(r).group.totalTension.text;
    }) << QStringList({"textxj"}) << QStringList({"取用的预紧力不小于所需的预紧力"})
                                             << QStringList({"10000 < 23133"});
    QTest::newRow("hand-edited Fo")
            << false << Change([](design::Record &r) { r.group.totalTension = "1000"; })
            << QStringList({"Textfo"}) << QStringList() << QStringList({"= 27088.2"});
    // The screen reads an empty field as 0 and still writes Fo; the sheet does not.
    QTest::newRow("preload taken emptied")
            << false << Change([](design::Record &r) {
                   r.group.preloadTaken.clear();
                   r.group.totalTension = "1088.23529411765";
               })
            << QStringList({"Textfo", "textxj"}) << QStringList()
            << QStringList({"Fo = F′取 + Kc·F =  = 未完成：缺少 F′取"});
    QTest::newRow("beyond the double range")
            << false << Change([](design::Record &r) {
                   r.group.lateralForce = "1E+300";
                   r.group.lateralDistance = "1E+300";
               })
            << QStringList({"Textt", "Textfpp", "Textfp", "Textmv", "Textzhuanju", "Textgzf",
                            "Textfo", "textxj"})
            << QStringList({"受载后螺栓处仍保持预紧", "所选螺栓的尺寸", "所选螺栓的拉伸强度"})
            << QStringList({"代入的数值算不出结果"});
    QTest::newRow("face too small to bear")
            << false << Change([](design::Record &r) {
                   r.tight->length = "40";
                   r.tight->width = "5";
                   r.tight->allowableBearing = "380";
               })
            << QStringList({"Textmlw", "Textmianji"})
            << QStringList({"结合面受压边不被压坏", "结合面受拉边不开缝"})
            << QStringList({"σp,max ≤ [σp]", "> 380"});
    // The same value with a digit beyond those the screen writes is no stale field.
    QTest::newRow("Fo with a sixteenth digit")
            << false << Change([](design::Record &r) { r.group.totalTension += "2"; })
            << QStringList() << QStringList() << QStringList();
    QTest::newRow("[σp] outside its range")
            << false << Change([](design::Record &r) { r.tight->allowableBearing = "500"; })
            << QStringList() << QStringList({"许用挤压应力[σp]的取值"})
            << QStringList({"超出了所给的范围", "500 > 409.6", "不满足：应在358.4～409.6中选取"});
    QTest::newRow("reamed road") << true << Change([](design::Record &) {}) << QStringList()
                                 << QStringList() << QStringList({"17.8571 ≤ 512", "21 ≥ 6.1075"});
    // Fs is a field the user may type into: a value of the user's is chosen, not stale.
    QTest::newRow("Fs typed by the user") << true << Change([](design::Record &r) {
        r.reamed->workingLoad = "200000";
        r.reamed->minimumDiameter = design::solve(r).reamed->minimumDiameter.text;
    }) << QStringList() << QStringList({"所选螺栓的尺寸", "螺栓的抗剪强度"})
                                          << QStringList({"200000（取用值；按公式为 7500）"});
}

void TestDesignSolver::roads()
{
    QFETCH(bool, reamed);
    QFETCH(Change, change);
    QFETCH(QStringList, stale);
    QFETCH(QStringList, failed);
    QFETCH(QStringList, texts);
    design::Record record = reamed ? reamedRoad() : tightRoad();
    change(record);
    const sheet::Sheet s = sheet::build(record);

    QStringList staleShown;
    const design::Solution solution = design::solve(record);
    const auto noteStale = [&](const design::Result &r) {
        if (r.stale())
            staleShown << r.field;
    };
    for (const design::Result *r :
         {&solution.group.torque, &solution.group.exactResidual, &solution.group.preload,
          &solution.group.mv, &solution.group.mh, &solution.group.moment,
          &solution.group.workingLoad, &solution.group.totalTension})
        noteStale(*r);
    if (solution.tight) {
        for (const design::Result *r :
             {&solution.tight->allowable, &solution.tight->minimumMinor, &solution.tight->modulus,
              &solution.tight->area, &solution.tight->allowableBearing})
            noteStale(*r);
    }
    if (!reamed)
        QCOMPARE(staleShown, stale);
    QCOMPARE(s.document.stale.size(), stale.size());

    QString all;
    const QStringList failedChecks = verifyArithmetic(s, all);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(failedChecks == failed, qPrintable(failedChecks.join(", ")));
    // A result used again further down is printed as it was printed where it was found.
    static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?"));
    QStringList results;
    for (const sheet::Line &line : s.document.lines) {
        if (line.kind == sheet::Line::Kind::Quantity
            && number.match(line.result).capturedLength() == line.result.size())
            results << line.result;
    }
    for (const sheet::Line &line : s.document.lines) {
        for (const QRegularExpressionMatch &m : number.globalMatch(line.numbers)) {
            for (const QString &result : results) {
                const double a = m.captured().toDouble(), b = result.toDouble();
                if (m.captured() != result && std::fabs(a - b) <= 1e-4 * std::fabs(b))
                    QFAIL(qPrintable(result + " printed again as " + m.captured() + ": "
                                     + line.numbers));
            }
        }
    }
    QVERIFY(!all.contains("inf", Qt::CaseInsensitive) && !all.contains("nan", Qt::CaseInsensitive));
    for (const QString &text : texts)
        QVERIFY2(all.contains(text), qPrintable(text + "\n" + all));
}

void TestDesignSolver::takenAndChosen_data()
{
    QTest::addColumn<Road>("which");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("failed");
    QTest::addColumn<QStringList>("unfinished");
    QTest::addColumn<QString>("conclusion");
    QTest::addColumn<QStringList>("texts"); // lines the sheet must hold; "!…": must not

    const QString fails = "设计不合格";
    // A working load typed (or left from another load) below what the inputs give.
    QTest::newRow("Fs taken below its formula")
            << Road::Reamed << Change([](design::Record &r) { r.reamed->force = "250000"; })
            << QStringList({"取用的工作载荷不小于按公式算得的工作载荷"}) << QStringList() << fails
            << QStringList({"7500.（取用值；按公式为 187500）", "7500. < 187500",
                            "不满足：Fs取小于按已知数据算得的工作载荷"});
    // Under a varying load [τ] and [σp] are the user's choices: the static values left in
    // their fields lie outside the ranges.
    QTest::newRow("Fs taken low, [τ] and [σp] outside their ranges")
            << Road::Reamed << Change([](design::Record &r) {
                   r.reamed->force = "250000";
                   r.reamed->variableLoad = true;
               })
            << QStringList({"取用的工作载荷不小于按公式算得的工作载荷", "许用切应力[τ]的取值",
                            "许用挤压应力[σp]的取值"})
            << QStringList() << fails
            << QStringList({"128 ≤ [τ] ≤ 182.857", "256 > 182.857", "512 > 409.6"});
    QTest::newRow("[τ] outside its range") << Road::Reamed << Change([](design::Record &r) {
        r.reamed->variableLoad = true;
        r.reamed->allowableBearing = "380";
    }) << QStringList({"许用切应力[τ]的取值"})
                                           << QStringList() << fails
                                           << QStringList({"不满足：应在128～182.857中选取"});
    QTest::newRow("F″ typed below its formula")
            << Road::Tight << Change([](design::Record &r) {
                   r.group.residualEntered = true;
                   r.group.exactResidual = "10000";
                   r.group.preload = design::solve(r).group.preload.text;
                   r.group.preloadTaken = "12000";
                   r.group.totalTension = design::solve(r).group.totalTension.text;
                   r.tight->minimumMinor = design::solve(r).tight->minimumMinor.text;
               })
            << QStringList({"取用的残余预紧力不小于按公式算得的残余预紧力"}) << QStringList()
            << fails
            << QStringList({"F″按设计者取用值 10000 N 计算", "10000 < 21633.3", "12000 ≥ 11500"});
    QTest::newRow("S of a loose bolt below its range")
            << Road::Loose << Change([](design::Record &r) {
                   r.loose->safety = "0.8";
                   r.loose->allowable = design::solve(r).loose->allowable.text;
                   r.loose->minimumDiameter = design::solve(r).loose->minimumDiameter.text;
               })
            << QStringList({"安全系数S的取值"}) << QStringList() << fails
            << QStringList({"0.8 < 1.2",
                            "应在1.2～1.7中选取（[σ] = σs/S = 300 MPa 高于屈服点 σs = 240 MPa）"});
    QTest::newRow("Kc not the gasket's")
            << Road::Tight << Change([](design::Record &r) { r.group.gasket = 4; })
            << QStringList({"相对刚度系数Kc的取值"}) << QStringList() << fails
            << QStringList({"Kc = 0.9", "Kc = 0.25", "不满足：应取 0.9"});
    QTest::newRow("fewer distances than bolts")
            << Road::Tight << Change([](design::Record &r) {
                   r.group.li = {82500.0f, {200, 200, 50}};
                   computeEverything(r);
               })
            << QStringList() << QStringList({"已确认的距离Li与螺栓个数Z相符"}) << "设计尚未完成"
            << QStringList({"未完成：已确认 3 个距离Li，而螺栓个数 Z = 4"});
    QTest::newRow("rough way: k within the condition's range")
            << Road::Tight << Change([](design::Record &r) {
                   r.group.exactResidual.clear();
                   r.group.roughCase = 1;
                   r.group.roughFactor = "0.8";
                   r.group.externalLoad = "10000";
                   r.group.roughResidual = design::solve(r).group.roughResidual.text;
                   r.group.preload = design::solve(r).group.preload.text;
                   r.tight->minimumMinor = design::solve(r).tight->minimumMinor.text;
               })
            << QStringList() << QStringList() << "全部校核满足，设计合格。"
            << QStringList({"工况为外载荷FΣ有变化，F″ = k·FΣ，k在0.6～1中选取", "0.6 ≤ 0.8 ≤ 1"});
    // Values taken at or above their formulas raise no alarm.
    QTest::newRow("F″ and F′ taken above their formulas")
            << Road::Tight << Change([](design::Record &r) {
                   r.group.residualEntered = true;
                   r.group.exactResidual = "22000";
                   r.group.preload = design::solve(r).group.preload.text;
                   r.group.preloadTaken = "23500";
                   r.group.totalTension = design::solve(r).group.totalTension.text;
                   r.tight->minimumMinor = design::solve(r).tight->minimumMinor.text;
               })
            << QStringList() << QStringList() << "全部校核满足，设计合格。"
            << QStringList({"F″按设计者增大后的取用值 22000 N 计算", "22000 ≥ 21633.3"});
    QTest::newRow("Fs taken above its formula") << Road::Reamed << Change([](design::Record &r) {
        r.reamed->workingLoad = "8000";
        r.reamed->minimumDiameter = design::solve(r).reamed->minimumDiameter.text;
    }) << QStringList() << QStringList() << "全部校核满足，设计合格。"
                                                << QStringList({"8000 ≥ 7500"});
    QTest::newRow("loose road") << Road::Loose << Change([](design::Record &) {}) << QStringList()
                                << QStringList() << "全部校核满足，设计合格。"
                                << QStringList({"1.2 ≤ 1.5 ≤ 1.7", "d1(所选) ≥ d1(计算)",
                                                "= 90.7 % 满足"});
    // Alloy-steel bolts are held to 0.6 of their yield load, carbon-steel ones to 0.7.
    QTest::newRow("preload limit of a 10.9 bolt")
            << Road::Tight << Change([](design::Record &r) {
                   r.tight->propertyClass = "10.9";
                   r.tight->yieldPoint = "940";
                   r.tight->allowableBearing = "550";
                   computeEverything(r);
               })
            << QStringList() << QStringList() << QString()
            << QStringList({"0.6·σs·π·d1²/4", "0.6 × 940 × 3.1415926", "10.9级螺栓为合金钢",
                            "0.5～0.6倍，这里按0.6校核"});
    QTest::newRow("preload limit of an 8.8 bolt")
            << Road::Tight << Change([](design::Record &) {}) << QStringList() << QStringList()
            << "全部校核满足，设计合格。"
            << QStringList({"0.7 × 640 × 3.1415926", "性能等级不高于9.8级", "这里按0.7校核"});
    // A check at its limit uses all of it.
    QTest::newRow("F′取 equal to F′") << Road::Tight << Change([](design::Record &r) {
        r.group.preloadTaken = r.group.preload;
        computeEverything(r);
    }) << QStringList() << QStringList()
                                      << "全部校核满足，设计合格。"
                                      << QStringList({"= 100.0 % 满足"});
    QTest::newRow("Fs equal to its formula, written with a trailing zero")
            << Road::Reamed << Change([](design::Record &r) { r.reamed->workingLoad = "7500.0"; })
            << QStringList() << QStringList() << "全部校核满足，设计合格。"
            << QStringList({"!取用值"});
}

// A value the user takes in place of a formula's result is checked against it, and a value
// chosen outside the range the course gives fails: both count in the conclusion.
void TestDesignSolver::takenAndChosen()
{
    QFETCH(Road, which);
    QFETCH(Change, change);
    QFETCH(QStringList, failed);
    QFETCH(QStringList, unfinished);
    QFETCH(QString, conclusion);
    QFETCH(QStringList, texts);
    design::Record record = road(which);
    change(record);
    const sheet::Sheet s = sheet::build(record);
    QString all;
    const QStringList failedChecks = verifyArithmetic(s, all);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(failedChecks, failed);
    QStringList open;
    for (const sheet::Line &line : s.document.lines) {
        if (line.kind == sheet::Line::Kind::Check && line.status == sheet::Line::Status::Unfinished)
            open << line.name;
    }
    QCOMPARE(open, unfinished);
    QVERIFY2(s.document.lines.last().name.contains(conclusion),
             qPrintable(s.document.lines.last().name));
    for (const QString &text : texts) {
        if (text.startsWith(u'!'))
            QVERIFY2(!all.contains(text.mid(1)), qPrintable(text + "\n" + all));
        else
            QVERIFY2(all.contains(text), qPrintable(text + "\n" + all));
    }
}

void TestDesignSolver::checkRulesAtTheirBoundaries_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<bool>("holds");
    // How a rule turns: the left side at least the right, at most the right, or above zero.
    enum class Shape { AtLeast, AtMost, Positive };
    struct Case
    {
        const char *name;
        Shape shape;
        double limit, step;
        Rule rule;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
            {"sizeSuffices", Shape::AtLeast, 16.7401, 1e-4, calc::sizeSuffices},
            {"takenSuffices", Shape::AtLeast, 7500, 0.01, calc::takenSuffices},
            {"preloadSuffices", Shape::AtLeast, 23133.3, 0.1, group::preloadSuffices},
            {"staysTight", Shape::Positive, 0, 1e-6,
             [](double x, double) {
                 return group::staysTight(x);
             }},
            {"carriesTension", Shape::AtMost, 160, 1e-9, tight::carriesTension},
            {"withinPreloadLimit", Shape::AtMost, 105225, 1, tight::withinPreloadLimit},
            {"compressedEdgeHolds", Shape::AtMost, 380, 1e-6, tight::compressedEdgeHolds},
            {"separatingEdgeClosed", Shape::Positive, 0, 1e-6,
             [](double x, double) {
                 return tight::separatingEdgeClosed(x);
             }},
            {"enduresFatigue", Shape::AtMost, 35.2, 0.01,
             [](double a, double allowed) {
                 return tight::enduresFatigue(float(a), float(allowed));
             }},
            {"carriesShear", Shape::AtMost, 256, 1e-6, shear::carriesShear},
            // hmin·ds·[σp] ≥ Fs for ds 21 and hmin 20: [σp] 512 bears 215040 N.
            {"bearsLoad", Shape::AtMost, 215040, 1,
             [](double fs, double capacity) {
                 return shear::bearsLoad(21, 20, capacity / 420, fs);
             }},
            {"within the upper end", Shape::AtMost, 1.7, 1e-9,
             [](double x, double upper) {
                 return calc::within(x, {1.2, upper});
             }},
            {"within the lower end", Shape::AtLeast, 1.2, 1e-9,
             [](double x, double lower) {
                 return calc::within(x, {lower, 1.7});
             }},
    };
    for (const Case &c : cases) {
        const auto row = [&](const char *what, double left, double right, bool holds) {
            QTest::addRow("%s: %s", c.name, what) << c.rule << left << right << holds;
        };
        const double l = c.limit;
        switch (c.shape) {
        case Shape::AtLeast:
            row("just holding", l + c.step, l, true);
            row("equal", l, l, true);
            row("just failing", l - c.step, l, false);
            row("infinite", inf, l, false);
            break;
        case Shape::AtMost:
            row("just holding", l - c.step, l, true);
            row("equal", l, l, true);
            row("just failing", l + c.step, l, false);
            row("infinite", -inf, l, false);
            break;
        case Shape::Positive:
            row("just holding", c.step, 0, true);
            row("equal", 0, 0, false);
            row("just failing", -c.step, 0, false);
            row("infinite", inf, 0, false);
            break;
        }
        row("NaN", nan, l, false);
        row("NaN limit", l, nan, false);
    }
}

// Every rule of a check decided where it turns, and never on a number that is no number.
void TestDesignSolver::checkRulesAtTheirBoundaries()
{
    QFETCH(Rule, rule);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(bool, holds);
    QCOMPARE(rule(left, right), holds);
}

// After the separating edge opened, the user typed a larger F″: it is used as chosen, and
// the formula's value stands beside it.
void TestDesignSolver::residualEntered()
{
    design::Record record = tightRoad();
    record.group.exactResidual = "60000";
    record.group.residualEntered = true;
    record.group.preload = design::solve(record).group.preload.text;
    const design::Solution s = design::solve(record);
    QVERIFY(s.group.exactResidual.chosen);
    QCOMPARE(s.group.preload.text, "61500");
    QVERIFY(!s.group.exactResidual.stale());
    const sheet::Sheet sheet = sheet::build(record);
    QString all;
    for (const sheet::Line &line : sheet.document.lines)
        all += line.name + line.numbers + line.result + "\n";
    QVERIFY2(all.contains("60000（取用值；按公式为 21633.3）"), qPrintable(all));
    QVERIFY(all.contains("60000 + (1 − 0.25) × 8000 / 4"));
    // The preload taken no longer reaches the preload the larger F″ asks for.
    QCOMPARE(s.group.preloadTaken.status, design::Status::Failed);
}

// A check whose input the screen emptied after its failure stays on the sheet, unfinished,
// naming what is missing.
void TestDesignSolver::unfinishedChecks()
{
    design::Record record = tightRoad();
    record.tight->allowableBearing.clear(); // the compression side failed
    record.tight->minorDiameter.clear(); // the fatigue check failed
    const sheet::Sheet s = sheet::build(record);
    QStringList unfinished;
    for (const sheet::Line &line : s.document.lines) {
        if (line.kind == sheet::Line::Kind::Check && line.status == sheet::Line::Status::Unfinished)
            unfinished << line.name + " " + line.verdict;
    }
    QCOMPARE(unfinished,
             QStringList({"所选螺栓的尺寸 未完成：缺少 d1(所选)",
                          "所选螺栓的拉伸强度 未完成：缺少 d1(所选)",
                          "预紧力不超过上限 未完成：缺少 d1(所选)",
                          "结合面受压边不被压坏 未完成：缺少 [σp]",
                          "疲劳强度 未完成：缺少 d1(所选)"}));
    QCOMPARE(s.unfinished.size(), unfinished.size());
}

void TestDesignSolver::courseForm_data()
{
    QTest::addColumn<bool>("reamed");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QString>("conclusion");
    QTest::newRow("tight bolt") << false
                                << QStringList({"一、设计任务与已知数据", "二、螺栓组受力分析",
                                                "三、螺栓的强度计算与尺寸选择", "四、校核",
                                                "五、结论"})
                                << "选用紧螺栓 M20，性能等级 8.8，产品等级 B，共 4 个。"
                                   "拧紧力矩 Tt = 104000 N·mm（104 N·m）。全部校核满足，设计合格。";
    // No group analysis of a tight bolt in a reamed-hole hand-in, and no gap in the numbers.
    QTest::newRow("reamed-hole bolt")
            << true
            << QStringList({"一、设计任务与已知数据", "二、螺栓的强度计算与尺寸选择", "三、校核",
                            "四、结论"})
            << "选用铰制孔螺栓 M20，性能等级 8.8，产品等级 A，共 4 个。全部校核满足，设计合格。";
}

// The sheet in the course's form: its parts numbered without a gap, a row for every check in
// the conclusion, and the sentence that closes it.
void TestDesignSolver::courseForm()
{
    QFETCH(bool, reamed);
    QFETCH(QStringList, sections);
    QFETCH(QString, conclusion);
    const sheet::Sheet s = sheet::build(reamed ? reamedRoad() : tightRoad());
    QStringList found;
    int checks = 0, rows = 0;
    for (const sheet::Line &line : s.document.lines) {
        if (line.kind == sheet::Line::Kind::Section)
            found << line.name;
        checks += line.kind == sheet::Line::Kind::Check;
        rows += line.kind == sheet::Line::Kind::Summary;
        if (reamed)
            QVERIFY2(!line.symbol.contains("F′") && !line.formula.contains("F′"),
                     qPrintable(line.name));
    }
    QCOMPARE(found, sections);
    QCOMPARE(rows, checks);
    QCOMPARE(s.document.lines.last().name, conclusion);
}

// The key of a design is a sheet whose every check holds.
static void expectAllChecksHold(const design::AnswerKey &key)
{
    QVERIFY2(key.problems.isEmpty(), qPrintable(key.problems.join("; ")));
    const sheet::Sheet s = sheet::buildKey(key);
    QVERIFY(s.document.title.endsWith("（参考答案）"));
    int checks = 0;
    for (const sheet::Line &line : s.document.lines) {
        if (line.kind != sheet::Line::Kind::Check)
            continue;
        ++checks;
        QVERIFY2(line.status == sheet::Line::Status::Passed,
                 qPrintable(line.name + ": " + line.numbers + " " + line.verdict));
    }
    QVERIFY(checks > 0);
    QVERIFY(s.document.lines.last().name.endsWith("全部校核满足，设计合格。"));
}

// The key of the typical road, from its task alone: the group analysis step by step as the
// road's screens give it, the preload taken at the next 100 N, S = 4.5 read for M20 and 8.8
// (5～3.4 from M16 to M30), [σ] = 142.2 and M20, every check holding.
void TestDesignSolver::answerKeyOfTheTypicalRoad()
{
    design::Record road = tightRoad();
    computeEverything(road);
    const design::AnswerKey key = design::solveTask(road);
    const design::GroupRecord &g = key.record.group, &r = road.group;
    for (const auto &[mine, theirs] :
         {std::pair {g.torque, r.torque}, std::pair {g.exactResidual, r.exactResidual},
          std::pair {g.preload, r.preload}, std::pair {g.mv, r.mv}, std::pair {g.mh, r.mh},
          std::pair {g.moment, r.moment}, std::pair {g.workingLoad, r.workingLoad}})
        QCOMPARE(mine, theirs);
    QCOMPARE(g.preload, "23133.30859375");
    QCOMPARE(g.preloadTaken, "23200");
    QCOMPARE(g.totalTension, "24288.2352941176");
    const design::TightRecord &t = *key.record.tight;
    QCOMPARE(t.yieldPoint, "640");
    QCOMPARE(t.tensileStrength, "800");
    QCOMPARE(t.nominalEstimate, "20");
    QCOMPARE(t.safety, "4.5");
    QCOMPARE(t.allowable, "142.222222222222");
    QCOMPARE(t.size, "M20");
    QCOMPARE(t.minorDiameter, "17.294");
    QCOMPARE(t.sizeFactor, "0.81");
    QCOMPARE(t.notchFactor, "4.8");
    // The face of the task stays; the choices are said with their ranges.
    QCOMPARE(t.length, road.tight->length);
    QVERIFY(key.choices.join("\n").contains("F′取 = 23200 N（不小于 F′ = 23133.3 N"));
    QVERIFY2(
            key.choices.join("\n").contains("初估 d = 20 mm，按表二取 S = 4.5（M16～M30 列为 "
                                            "5～3.4；S 随 d 在列中由大到小，按 d 插值并取到 0.1）"),
            qPrintable(key.choices.join("\n")));
    expectAllChecksHold(key);
}

void TestDesignSolver::answerKeyAcrossTheTables_data()
{
    QTest::addColumn<Road>("which");
    QTest::addColumn<Change>("change");
    // What the key must do: hold every check (empty), hold them after a change it states
    // ("changes: …"), stop with a reason ("fails: …"), or either ("any").
    QTest::addColumn<QString>("expect");

    const auto tight = [](const char *name, const Change &change, const QString &expect) {
        QTest::newRow(name) << Road::Tight << change << expect;
    };
    tight(
            "estimate and face left open",
            [](design::Record &r) {
                r.tight->nominalEstimate.clear();
                r.tight->face = design::TightRecord::Face::None;
            },
            QString());
    // M16 is at the end of one column of S and the start of the next.
    tight(
            "10.9 at the boundary of two columns",
            [](design::Record &r) {
                r.tight->propertyClass = "10.9";
                r.group.variableLoad = false;
                r.group.lateralForce = "2000";
                r.group.axialForce = "4000";
            },
            QString());
    tight(
            "6.8 on six bolts",
            [](design::Record &r) {
                r.tight->propertyClass = "6.8";
                r.group.boltCount = "6";
                r.group.ri = {600.0f, {100, 100, 100, 100, 100, 100}};
                r.group.li = {seriesSum({200, 200, 125, 125, 50, 50}, SeriesSum::Squares),
                              {200, 200, 125, 125, 50, 50}};
            },
            QString());
    // 表三's Kσ stops at σb 1000 MPa.
    tight(
            "10.9 under a varying load", [](design::Record &r) { r.tight->propertyClass = "10.9"; },
            "changes: 任务给定的10.9级不能完成设计（10.9级（σb = 1040 MPa）的疲劳缺口系数Kσ在表三中"
            "查不到");
    // A soft gasket passes most of the load to the bolt: its amplitude outgrows the sizes 表三
    // gives εσ for.
    tight(
            "rubber gasket under a heavy varying load",
            [](design::Record &r) {
                r.group.gasket = 4;
                r.group.stiffness = "0.9";
                r.group.axialForce = "60000";
            },
            "fails: 须增加螺栓个数、改用刚度较大的垫片（减小Kc）或减小载荷");
    tight(
            "a face the compressed edge would crush",
            [](design::Record &r) {
                r.tight->length = "20";
                r.tight->width = "20";
            },
            "changes: 结合面受压边会被压坏：结合面由 20 mm × 20 mm 按比例加大为");
    tight(
            "no size of the table carries the load",
            [](design::Record &r) { r.group.lateralForce = "6000000"; },
            "fails: 表四中没有能承受此载荷的标准尺寸");
    tight(
            "Z not a whole number", [](design::Record &r) { r.group.boltCount = "2.5"; },
            "fails: 螺栓个数 Z 应为 1～32767 的整数（现为 2.5）");
    tight(
            "Z negative", [](design::Record &r) { r.group.boltCount = "-4"; },
            "fails: 螺栓个数 Z 应为 1～32767 的整数（现为 -4）");
    tight(
            "a load that is no number", [](design::Record &r) { r.group.lateralForce = "NaN"; },
            "fails: 外载荷的横向分力 Fv 不是一个数：“NaN”");
    tight(
            "a letter O for a zero", [](design::Record &r) { r.group.axialForce = "4OOO"; },
            "fails: 外载荷的轴向分力 Fh 不是一个数：“4OOO”");
    tight(
            "μs of 0", [](design::Record &r) { r.group.friction = "0"; },
            "fails: 结合面摩擦系数 μs = 0 超出合理范围（应大于 0 且不大于 1）");
    tight(
            "a load beyond any bolt", [](design::Record &r) { r.group.lateralForce = "1E+300"; },
            "fails: 外载荷的横向分力 Fv = 1E+300 N 超出合理范围（0～1000000000 N）");
    QTest::newRow("reamed road") << Road::Reamed
                                 << Change([](design::Record &r) { computeEverything(r); })
                                 << QString();
    QTest::newRow("reamed-hole bolt beyond the list")
            << Road::Reamed << Change([](design::Record &r) { r.reamed->force = "2000000"; })
            << "any";
    QTest::newRow("loose road") << Road::Loose << Change([](design::Record &) {}) << QString();

    // Every class of 表一 under loads from light to the tables' limit, static and varying.
    for (const tables::PropertyClass &c : tables::propertyClasses()) {
        for (const double load : {0.05, 0.3, 1.0, 3.0, 10.0, 30.0}) {
            for (const bool varying : {false, true}) {
                QTest::addRow("%s × %g %s", qPrintable(c.name), load,
                              varying ? "varying" : "static")
                        << Road::Tight << Change([c, load, varying](design::Record &r) {
                               r.tight->propertyClass = c.name;
                               r.group.variableLoad = varying;
                               r.group.lateralForce = numeric::write(6000 * load);
                               r.group.axialForce = numeric::write(8000 * load);
                               r.group.externalLoad = numeric::write(10000 * load);
                           })
                        << "any";
            }
        }
    }
}

// The key solves every task the tables can hold: every check holding, with what it changed
// stated, or a reason that names what would have to change.
void TestDesignSolver::answerKeyAcrossTheTables()
{
    QFETCH(Road, which);
    QFETCH(Change, change);
    QFETCH(QString, expect);
    design::Record task = road(which);
    change(task);
    const design::AnswerKey key = design::solveTask(task);
    const QString said = key.choices.join("\n") + "\n" + key.problems.join("\n");
    if (expect.startsWith("fails: ") || (expect == "any" && !key.problems.isEmpty())) {
        QVERIFY2(!key.problems.isEmpty(), qPrintable(said));
        QVERIFY(sheet::buildKey(key).document.lines.last().name.startsWith("参考答案未能完成："));
        if (expect == "any") {
            // Precise: a size or a table value the tables lack, or data that are no task.
            static const QRegularExpression precise(
                    "没有能承受此载荷|在表三中查不到|不能满足：|超出合理范围|不是一个数|整数");
            QVERIFY2(key.problems.join("").contains(precise), qPrintable(said));
        } else {
            QVERIFY2(said.contains(expect.mid(7)), qPrintable(said));
        }
        return;
    }
    if (expect.startsWith("changes: "))
        QVERIFY2(said.contains(expect.mid(9)), qPrintable(said));
    expectAllChecksHold(key);
}

QTEST_APPLESS_MAIN(TestDesignSolver)
#include "tst_design_solver.moc"
