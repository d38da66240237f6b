// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "text/distance_series.h"

#include <QLatin1StringView>
#include <QStringList>

#include <optional>

// Every name a design file uses, in one place: the screens, the properties of a control, the
// labels whose text the program writes, and the fields it opens and locks. The schema is in
// docs/design-file.md.
namespace design::keys {

inline constexpr QLatin1StringView kFormat("boltdesign-design");
// Version 2 keeps the state of the design, not of the form: no static captions, no colours.
// Version 1 files are still read; their captions and colours are ignored.
inline constexpr int kVersion = 2;

// The screens, as their classes are named, in the order the program loads them.
inline constexpr QLatin1StringView kFormjin1("Formjin1");
inline constexpr QLatin1StringView kFormjin2("Formjin2");
inline constexpr QLatin1StringView kFormjian("Formjian");
inline constexpr QLatin1StringView kFormsong("Formsong");
inline const QStringList kScreens = {kFormjin1, kFormjin2, kFormjian, kFormsong};

// The properties a control may carry.
inline constexpr QLatin1StringView kText("text"); // a field's, or a label's the program writes
inline constexpr QLatin1StringView kReadOnly("readOnly");
inline constexpr QLatin1StringView kDisabled("disabled");
inline constexpr QLatin1StringView kHidden("hidden");
inline constexpr QLatin1StringView kChecked("checked"); // check boxes and options
inline constexpr QLatin1StringView kIndex("index"); // lists and the tab strip
inline constexpr QLatin1StringView kEditText("editText"); // lists with a text part
// Written by version 1 only; read and ignored: a field's colour follows its state.
inline constexpr QLatin1StringView kBackground("background");

// The title block of the sheet, and its entries.
inline constexpr QLatin1StringView kTitleBlock("titleBlock");
inline const QStringList kTitleBlockEntries
        = {"topic", "student", "number", "class", "teacher", "date"};

// On the start screen: the residual preload in use was typed by the user.
inline constexpr QLatin1StringView kResidualEntered("residualPreloadEntered");

// The distance series a screen keeps, and what its sum adds up: Σri on the start screen for the
// friction of the torque, ΣLi² for the tipping moment, Σri² for the shear of the torque.
struct SeriesKey
{
    QLatin1StringView screen;
    const char *name;
    SeriesSum sum;
};
inline constexpr SeriesKey kSeries[] = {
        {kFormjin1, "ri", SeriesSum::Distances},
        {kFormjin1, "li", SeriesSum::Squares},
        {kFormjian, "ri", SeriesSum::Squares},
};

inline std::optional<SeriesSum> seriesSum(const QString &screen, const QString &name)
{
    for (const SeriesKey &key : kSeries) {
        if (screen == key.screen && name == QLatin1String(key.name))
            return key.sum;
    }
    return std::nullopt;
}

} // namespace design::keys
