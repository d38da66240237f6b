// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "fields.h"

#include "text/numeric_text.h"

#include <QLineEdit>

#include <cmath>

namespace fields {

namespace {

// Writes only a present, finite result whose text is not empty; otherwise the field keeps its text
// and false is returned.
template<class Format> bool writeText(QLineEdit *field, std::optional<double> result, Format format)
{
    if (!result || !std::isfinite(*result))
        return false;
    const QString text = format(*result);
    if (text.isEmpty())
        return false;
    setText(field, text);
    return true;
}

} // namespace

void setText(QLineEdit *field, const QString &text)
{
    field->setText(text);
    // The cursor goes back to the start so the field shows the leading digits.
    field->setCursorPosition(0);
}

double value(const QLineEdit *field)
{
    return numeric::read(field->text());
}

bool write(QLineEdit *field, std::optional<double> result)
{
    return writeText(field, result, [](double v) { return numeric::write(v); });
}

bool writeSingle(QLineEdit *field, std::optional<double> result)
{
    // A value beyond the single range would show as infinite: it is not written either.
    if (result && std::isinf(float(*result)))
        return false;
    return writeText(field, result, [](double v) { return numeric::writeSingle(float(v)); });
}

bool writeFormatted(QLineEdit *field, std::optional<double> result, int maxDecimals)
{
    return writeText(field, result,
                     [maxDecimals](double v) { return numeric::writeFormatted(v, maxDecimals); });
}

} // namespace fields
