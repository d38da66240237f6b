// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The parameter reports: one line a parameter, a fixed label, the text of a field exactly as
// it stands and, for some lines, a unit; stored in GBK with CR LF after every line.
namespace report {

// The joined parts' material as two check boxes with their captions.
struct Material
{
    bool castIron = false;
    QString castIronCaption;
    bool steel = false;
    QString steelCaption;
};

struct LooseBolt
{
    QString force, boltCount, boltType, size, grade, propertyClass, minorDiameter;
};

struct TightBolt
{
    QString faces, boltCount, boltType, size, grade, propertyClass;
    QString externalLoad, lateralForce, axialForce;
    QString exactResidualPreload, roughResidualPreload;
    QString preloadTaken, workingLoad, totalTension, gasket;
    Material material;
};

struct ReamedBolt
{
    QString faces, boltCount, boltType, size, grade, propertyClass;
    QString externalLoad, workingLoad, shankDiameter;
    Material material;
};

QStringList lines(const LooseBolt &bolt);
QStringList lines(const TightBolt &bolt);
QStringList lines(const ReamedBolt &bolt);

// "铸铁", "钢", "铸铁和钢", or empty.
QString materialText(const Material &material);

// The residual preload of the tight-bolt report: the exact F″ when it has any text, else the
// rough one, in single precision ("12345.6789" gives "12345.68", empty gives "0").
QString residualPreloadText(const QString &exact, const QString &rough);

// The lines in GBK, each ended by CR LF, or the number (from 1) of the first line that GBK
// cannot represent; nothing is ever replaced by "?". A control character inside a line (CR,
// LF, NUL and the like) is written as a space: a line never becomes two.
// The line with each control character (CR, LF, NUL and the like) as a space.
QString oneLine(QString line);

struct Encoded
{
    QByteArray bytes;
    int unencodableLine = 0;
};
Encoded encodeGbk(const QStringList &lines);

// GBK bytes as text, as a spreadsheet of a Chinese Windows saves them (a class's roster); empty
// where the bytes are no GBK.
std::optional<QString> decodeGbk(const QByteArray &bytes);

} // namespace report
