// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "symbols.h"

namespace sheet {

namespace {

struct Symbol
{
    QString name; // σp,max
    int base; // the letters on the line: 1 for σ
};

// Every symbol of the sheet with a subscript, the longest first where one begins another.
const QList<Symbol> &symbols()
{
    static const QList<Symbol> list = {
            {"σp,max", 1}, {"σp,min", 1}, {"F′max", 2}, {"αmin", 1}, {"Lmax", 1}, {"rmax", 1},
            {"hmin", 1},   {"σca", 1},    {"Lfv", 1},   {"Lfh", 1},  {"Fs1", 1},  {"Fs2", 1},
            {"Fv", 1},     {"Fh", 1},     {"Fo", 1},    {"Fs", 1},   {"Lt", 1},   {"Kc", 1},
            {"Kσ", 1},     {"Mv", 1},     {"Mh", 1},    {"μs", 1},   {"σs", 1},   {"σb", 1},
            {"σp", 1},     {"σa", 1},     {"εσ", 1},    {"Sa", 1},   {"ds", 1},   {"d1", 1},
            {"Tt", 1},     {"ri", 1},     {"Li", 1},    {"λb", 1},   {"λm", 1},   {"Cb", 1},
            {"Cm", 1},
    };
    return list;
}

// A letter or digit that would make a symbol part of a longer name.
bool joins(QChar c)
{
    return c.isDigit() || (c.unicode() < 0x80 && c.isLetter());
}

} // namespace

QList<Run> subscripted(const QString &text)
{
    QList<Run> runs;
    const auto add = [&](const QString &piece, bool lowered) {
        if (piece.isEmpty())
            return;
        if (!runs.isEmpty() && runs.last().lowered == lowered)
            runs.last().text += piece;
        else
            runs.append({piece, lowered});
    };
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype length = 0, base = 0;
        if (i == 0 || !joins(text.at(i - 1))) {
            for (const Symbol &symbol : symbols()) {
                if (QStringView(text).mid(i).startsWith(symbol.name)) {
                    length = symbol.name.size();
                    base = symbol.base;
                    break;
                }
            }
            // The distances of the bolts one by one: r1, r2 …, L1, L2 …
            if (!length && (text.at(i) == u'r' || text.at(i) == u'L')) {
                qsizetype end = i + 1;
                while (end < text.size() && text.at(end).isDigit())
                    ++end;
                if (end > i + 1) {
                    length = end - i;
                    base = 1;
                }
            }
            if (length && i + length < text.size() && joins(text.at(i + length)))
                length = 0;
        }
        if (!length) {
            add(text.at(i), false);
            ++i;
            continue;
        }
        add(text.mid(i, base), false);
        add(text.mid(i + base, length - base), true);
        i += length;
    }
    return runs;
}

QString markup(const QString &text)
{
    QString html;
    for (const Run &run : subscripted(text))
        html += run.lowered ? "<sub>" + run.text.toHtmlEscaped() + "</sub>"
                            : run.text.toHtmlEscaped();
    return html;
}

} // namespace sheet
