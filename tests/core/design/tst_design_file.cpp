// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "design/design_file.h"
#include "sheet/sheet_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <variant>

// The design file's own form: what a well-formed file holds reads back the same, and every
// kind of bad file is refused with its reason.
class TestDesignFile : public QObject
{
    Q_OBJECT

private slots:
    // Writes the example state, reads it back, and checks that nothing is lost and that writing
    // again gives the very same bytes.
    void roundTrip();
    void badFiles_data();
    void badFiles();
    void sheetsCarryTheirDesign();

private:
    // A state with two screens that fills every kind of field the file carries: control
    // properties, series with and without distances, and the entered-F″ flag.
    static design::State example();
};

design::State TestDesignFile::example()
{
    design::State state;
    state.shown = "Formjian";
    // The first screen carries most of what the file can hold; badFiles edits its Textk control
    // and its ri series.
    design::ScreenState jin1;
    jin1.name = "Formjin1";
    jin1.title = "紧螺栓的设计";
    jin1.focus = "Textk";
    jin1.controls.append({"Textk",
                          QJsonObject {{"text", "1.2"},
                                       {"readOnly", false},
                                       {"disabled", false},
                                       {"hidden", false},
                                       {"background", "#ffffff"}}});
    // An index of -1 sits at the lower end of the -1 to 1000 range named by the "index not whole"
    // row.
    jin1.controls.append({"Cmb", QJsonObject {{"index", -1}, {"editText", "工况"}}});
    // A sum that only single precision holds, and distances as typed.
    jin1.series.append({"ri", 3, 300.70001f, {100.1, 100.3, 100.3}});
    // An empty series: count 0 matches its zero distances, so the count check passes.
    jin1.series.append({"li", 0, 0.0f, {}});
    jin1.residualEntered = true;
    // residualEntered is left unset here, and roundTrip expects it false after reading.
    design::ScreenState jian;
    jian.name = "Formjian";
    jian.title = "受剪螺栓设计";
    jian.controls.append({"Opt1", QJsonObject {{"checked", true}}});
    state.screens = {jin1, jian};
    return state;
}

void TestDesignFile::roundTrip()
{
    const QByteArray bytes = design::write(example());
    const auto read = design::read(bytes);
    // On failure the read yields the reason as a QString, which is printed as the test's message.
    QVERIFY2(std::holds_alternative<design::State>(read),
             qPrintable(std::get_if<QString>(&read) ? *std::get_if<QString>(&read) : ""));
    const design::State &state = std::get<design::State>(read);
    QCOMPARE(state.shown, "Formjian");
    QCOMPARE(state.screens.size(), 2);
    QCOMPARE(state.screens.at(0).focus, "Textk");
    const auto &series = state.screens.at(0).series;
    // Series are stored in a JSON object keyed by name (badFiles edits series["ri"]), so ri is
    // looked up by name rather than by position.
    const auto ri = std::find_if(series.begin(), series.end(),
                                 [](const design::SeriesState &s) { return s.name == "ri"; });
    QVERIFY(ri != series.end());
    QCOMPARE(ri->count, 3);
    // QCOMPARE on floating-point values is fuzzy, so == is used to demand the exact float back.
    QVERIFY(ri->sum == 300.70001f); // bit for bit
    QCOMPARE(ri->distances, std::vector<double>({100.1, 100.3, 100.3}));
    QVERIFY(state.screens.at(0).residualEntered);
    QVERIFY(!state.screens.at(1).residualEntered);
    // Writing the read state must give the original bytes: reading loses nothing and writing is
    // deterministic.
    QCOMPARE(design::write(state), bytes);
    // Files of the first version, which knew nothing of an entered F″, still open.
    QJsonObject first = QJsonDocument::fromJson(bytes).object();
    // A version-1 file is made from the current one by setting the version and dropping the flag
    // that version 1 lacked; the reader must default the flag to false.
    first["version"] = 1;
    QJsonObject screens = first["screens"].toObject();
    QJsonObject jin1 = screens["Formjin1"].toObject();
    jin1.remove("residualPreloadEntered");
    screens["Formjin1"] = jin1;
    first["screens"] = screens;
    const auto old = design::read(QJsonDocument(first).toJson());
    QVERIFY(std::holds_alternative<design::State>(old));
    QVERIFY(!std::get<design::State>(old).screens.at(0).residualEntered);
    // A person can read it: indented JSON with the format named.
    QVERIFY(bytes.contains("\"format\": \"boltdesign-design\""));
    QVERIFY(bytes.contains("\"text\": \"1.2\""));
}

void TestDesignFile::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray good = design::write(example());
    // Each editing helper parses the good file, changes one thing and serialises it again;
    // toObject returns a copy, so every nested level must be assigned back to its parent.
    auto edited = [&](auto change) {
        QJsonObject root = QJsonDocument::fromJson(good).object();
        change(root);
        return QJsonDocument(root).toJson();
    };
    auto screenEdited = [&](auto change) {
        return edited([&](QJsonObject &root) {
            QJsonObject screens = root["screens"].toObject();
            QJsonObject jin1 = screens["Formjin1"].toObject();
            change(jin1);
            screens["Formjin1"] = jin1;
            root["screens"] = screens;
        });
    };
    auto controlEdited = [&](const char *name, const QJsonValue &value) {
        return screenEdited([&](QJsonObject &jin1) {
            QJsonObject controls = jin1["controls"].toObject();
            QJsonObject textk = controls["Textk"].toObject();
            textk[name] = value;
            controls["Textk"] = textk;
            jin1["controls"] = controls;
        });
    };
    // Unparsable, truncated and empty input share one reason; badFiles only checks the start of
    // the message, so any detail after it is free.
    QTest::newRow("not JSON") << QByteArray("hello") << "文件不是完整的螺栓设计文件";
    QTest::newRow("cut short") << good.left(good.size() / 2) << "文件不是完整的螺栓设计文件";
    QTest::newRow("empty") << QByteArray() << "文件不是完整的螺栓设计文件";
    // Valid JSON that is not an object is refused with a different reason than unparsable text.
    QTest::newRow("an array") << QByteArray("[1, 2]") << "文件不是螺栓设计文件。";
    QTest::newRow("wrong format") << edited([](QJsonObject &r) { r["format"] = "other"; })
                                  << "文件不是螺栓设计文件（格式名不对）。";
    QTest::newRow("newer version") << edited([](QJsonObject &r) { r["version"] = 3; })
                                   << "文件由较新版本的程序保存（版本 3），本程序只能打开版本 2。";
    // The version must be a JSON number; the text "1" is refused even though its value is an
    // accepted version.
    QTest::newRow("version as text")
            << edited([](QJsonObject &r) { r["version"] = "1"; }) << "文件的版本号无效。";
    QTest::newRow("unknown screen") << edited([](QJsonObject &r) {
        QJsonObject s = r["screens"].toObject();
        s["Form9"] = QJsonObject();
        r["screens"] = s;
    }) << "文件内容有误：文件中有未知的界面Form9。";
    QTest::newRow("no start screen") << edited([](QJsonObject &r) {
        QJsonObject s = r["screens"].toObject();
        s.remove("Formjin1");
        r["screens"] = s;
    }) << "文件内容有误：文件中没有螺栓组界面。";
    QTest::newRow("shown screen missing") << edited([](QJsonObject &r) { r["shown"] = "Formsong"; })
                                          << "文件内容有误：显示的界面Formsong不在文件中。";
    QTest::newRow("text of the wrong type")
            << controlEdited("text", 12) << "文件内容有误：控件Textk的text不是文字。";
    QTest::newRow("flag of the wrong type")
            << controlEdited("hidden", "no")
            << "文件内容有误：控件Textk的hidden不是 true 或 false。";
    QTest::newRow("text no field holds") << controlEdited("text", QString(40000, u'1'))
                                         << "文件内容有误：控件Textk的text太长，没有文本框能容纳。";
    QTest::newRow("unknown property")
            << controlEdited("colour", "red") << "文件内容有误：控件Textk有未知的属性colour。";
    QTest::newRow("no colour") << controlEdited("background", "white")
                               << "文件内容有误：控件Textk的background不是颜色。";
    // The rule is checked on Textk, not only on the combo box: an index property on any control
    // must be a whole number from -1 to 1000.
    QTest::newRow("index not whole") << controlEdited("index", 1.5)
                                     << "文件内容有误：控件Textk的index不是-1到1000之间的整数。";
    QTest::newRow("series count and distances differ") << screenEdited([](QJsonObject &jin1) {
        QJsonObject series = jin1["series"].toObject();
        QJsonObject ri = series["ri"].toObject();
        // A count of 2 against the three stored distances.
        ri["count"] = 2;
        series["ri"] = ri;
        jin1["series"] = series;
    }) << "文件内容有误：距离序列ri的距离个数与记录的个数不符。";
    QTest::newRow("sum beyond single precision") << screenEdited([](QJsonObject &jin1) {
        QJsonObject series = jin1["series"].toObject();
        QJsonObject ri = series["ri"].toObject();
        // 1e300 is far beyond the largest float (about 3.4e38), so it cannot be a single-precision
        // sum.
        ri["sum"] = 1e300;
        series["ri"] = ri;
        jin1["series"] = series;
    }) << "文件内容有误：距离序列ri的和不是一个单精度数。";
    // The formulas read the stored sum: one its distances do not give is refused.
    QTest::newRow("sum not its distances's") << screenEdited([](QJsonObject &jin1) {
        QJsonObject series = jin1["series"].toObject();
        // ri is replaced whole: its distances give 100 + 100 + 100 + 150 = 450, not the stored
        // 400, and the message names both values.
        series["ri"] = QJsonObject {
                {"count", 4}, {"sum", 400}, {"distances", QJsonArray {100, 100, 100, 150}}};
        jin1["series"] = series;
    }) << "文件内容有误：距离序列ri的和 400 与其中的距离不符（按距离应为 450）。";
    QTest::newRow("entered F″ not a flag")
            << screenEdited([](QJsonObject &jin1) { jin1["residualPreloadEntered"] = 1; })
            << "文件内容有误：Formjin1的residualPreloadEntered不是 true 或 false。";
    // One byte past the limit; the blanks would otherwise fail as incomplete JSON, so this row
    // shows that the size is refused with its own reason.
    QTest::newRow("over 32 MB") << QByteArray(design::kMaxFileSize + 1, ' ')
                                << "文件太大（超过 32 MB），不是螺栓设计文件。";
}

void TestDesignFile::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // Each row must fail; only the start of the reason is compared.
    const auto read = design::read(bytes);
    QVERIFY(std::holds_alternative<QString>(read));
    QVERIFY2(std::get<QString>(read).startsWith(reason), qPrintable(std::get<QString>(read)));
}

// A sheet the program wrote opens as its design: the HTML's JSON script (whose texts may hold
// "</script>"), the PDF's XMP; a sheet without one is refused with its reason.
void TestDesignFile::sheetsCarryTheirDesign()
{
    design::State state = example();
    // A text holding "</script>" must not end the HTML's script early: the single "</script>" left
    // is the tag that closes the script.
    state.screens[0].controls.append({"Label42", QJsonObject {{"text", "</script><b>x</b>"}}});
    const QByteArray bytes = design::write(state);
    sheet::Document document;
    document.title = "螺栓联接设计计算书";
    const QByteArray html = sheet::toHtml(document, {}, bytes).toUtf8();
    QCOMPARE(html.count("</script>"), 1);
    // A PDF as the program writes it: the catalog the trailer names, the metadata stream the
    // catalog names, the design in its XMP packet.
    const auto pdfWith = [](const QByteArray &packet, const QByteArray &before = {}) {
        return "%PDF-1.4\n" + before + "1 0 obj\n<< /Type /Catalog /Metadata 3 0 R >>\nendobj\n"
                + "3 0 obj\n<< /Type /Metadata /Subtype /XML /Length "
                + QByteArray::number(packet.size()) + " >>\nstream\n" + packet
                + "\nendstream\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n";
    };
    const auto packet = [](const QByteArray &base64) {
        return "<?xpacket begin=''?><x:xmpmeta><bd:design>" + base64
                + "</bd:design></x:xmpmeta><?xpacket end='w'?>";
    };
    QByteArray wrapped; // as XMP tools rewrite it, 76 characters a line
    // Base64 is split into 76-character lines, so the reader must skip line breaks inside the
    // packet.
    for (qsizetype at = 0; at < bytes.toBase64().size(); at += 76)
        wrapped += bytes.toBase64().mid(at, 76) + "\n";
    const QByteArray pdf = pdfWith(packet(bytes.toBase64()));
    // The HTML, the PDF, and the PDF with wrapped base64 must each read back to a state that
    // writes the original bytes.
    for (const QByteArray &sheet : {html, pdf, pdfWith(packet(wrapped))}) {
        const auto read = design::read(sheet);
        QVERIFY2(std::holds_alternative<design::State>(read),
                 qPrintable(std::get_if<QString>(&read) ? *std::get_if<QString>(&read) : ""));
        QCOMPARE(design::write(std::get<design::State>(read)), bytes);
    }
    // A packet in a comment is no metadata stream of the document.
    const QByteArray inComment = "%PDF-1.4\n%" + packet(bytes.toBase64()) + "\n%%EOF\n";
    // A bare PDF, an HTML sheet written without a design, and a packet only in a comment all give
    // the same "no design" reason.
    for (const QByteArray &empty :
         {QByteArray("%PDF-1.4\n%%EOF\n"), sheet::toHtml(document, {}).toUtf8(), inComment}) {
        const auto read = design::read(empty);
        QVERIFY(std::holds_alternative<QString>(read));
        QCOMPARE(std::get<QString>(read),
                 "这份计算书中没有设计（不是本程序写的，或写于较早的版本）。");
    }
    // Two designs, one of them hidden before the real one: neither is taken.
    state.screens[0].controls.last().second["text"] = "别的设计";
    const QByteArray hidden = "%" + packet(design::write(state).toBase64()) + "\n";
    // The commented packet comes before the real catalog, so the reader must count both packets
    // and refuse, not take the first or the referenced one.
    const auto competing = design::read(pdfWith(packet(bytes.toBase64()), hidden));
    QVERIFY(std::holds_alternative<QString>(competing));
    QCOMPARE(std::get<QString>(competing), "这份计算书中有不止一份设计，不能确定哪一份是它的。");
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestDesignFile)
#include "tst_design_file.moc"
