// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "series_entry.h"

#include "fields.h"
#include "kit/speech.h"
#include "kit/widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void confirmSeriesEntry(const SeriesEntry &entry, DistanceSeries &series)
{
    // The count before the confirm gives the prompt's number: after the first distance, with
    // before 0, the prompt reads r2为.
    const qint16 before = series.count;
    const Confirmation result = confirmDistance(series, fields::value(entry.boltCount),
                                                fields::value(entry.field), entry.kind);
    // An ignored distance leaves the prompt, the field text and the focus as they were.
    if (result == Confirmation::Ignored)
        return;
    kit::setLabelText(entry.prompt, entry.letter + QString::number(before + 2) + "为");
    {
        // The distance is kept in the series: the emptied field asks for the next one, as the
        // prompt says.
        const kit::Quiet quiet;
        // The field is cleared inside a kit::Quiet scope that ends before the focus moves.
        entry.field->clear();
    }
    entry.field->setFocus();
    // On the last bolt the confirm button is disabled, the field and its unit are hidden and the
    // focus passes to the next control.
    if (result == Confirmation::Complete) {
        entry.confirm->setEnabled(false);
        kit::setLabelText(entry.prompt, "输入完毕");
        entry.field->hide();
        entry.unit->hide();
        entry.next->setFocus();
    }
}

void restartSeriesEntry(const SeriesEntry &entry, DistanceSeries &series)
{
    // Clears count, sum and distances; the field's text is kept.
    series = DistanceSeries {};
    kit::setLabelText(entry.prompt, entry.letter + QStringLiteral("1为"));
    entry.confirm->setEnabled(true);
    entry.field->show();
    entry.unit->show();
    entry.field->setFocus();
}
