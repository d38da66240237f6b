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

// The labels whose text the program writes as the user works (range hints, verdicts, the
// prompts of the distance series, the grade's description): the design keeps them. Every other
// label is a caption of the program's own and is never taken from a file.
inline QStringList programLabels(const QString &screen)
{
    if (screen == kFormjin1)
        return {"Label6", "Label8", "Label12", "Label42"};
    if (screen == kFormjin2)
        return {"Label1", "Label9", "Label24", "Label31"};
    if (screen == kFormjian)
        return {"Label6", "Label17", "Label18", "Label25"};
    return {};
}

// The controls that hold a task's given data (loads, lengths, the layout, materials, the bolt
// type, the class and grade a task fixes, the joint face), with the series' controls that show
// a series as entered. Everything else on a screen is a result, a reading off a table or a
// choice of the student's: a task keeps none of it.
inline QStringList givenControls(const QString &screen)
{
    if (screen == kFormjin1)
        return {"Optjiao",  "Optsong",  "Optjin",  "Textk",  "Textm",    "Textmc",   "Textz",
                "Chkzhu",   "Chkgan",   "Chk",     "Textf",  "Textfv",   "Textlt",   "Textamin",
                "Cmb",      "Command1", "Label42", "Combo1", "Label8",   "Textkc",   "Textfh",
                "Textlmax", "Textlfv",  "Textlfh", "Opty",   "Optn",     "Label6",   "Textri",
                "Command6", "Command9", "Label12", "Textli", "Command7", "Command10"};
    if (screen == kFormjin2)
        return {"Cmb2", "Textdj", "Optju", "Optyuan", "Textjul", "Textjub", "Textyuan"};
    if (screen == kFormjian)
        return {"Textf",    "Textz",    "Textm",    "Chk2",     "Chkzhu",   "Chkgan",
                "Label6",   "Textri",   "Command6", "Command9", "Textrmax", "Textl",
                "Textamin", "Texthmin", "Opt1",     "Opt2",     "Cmb2",     "Textdj"};
    if (screen == kFormsong)
        return {"Textf", "Textz", "Cmb2", "Textdj"};
    return {};
}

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

// The fields the program opens and locks as the user works; their background follows.
inline QStringList openableFields(const QString &screen)
{
    if (screen == kFormjin2)
        return {"Textyyjy", "Textjul", "Textjub", "Textyuan"};
    if (screen == kFormjian)
        return {"Textxyq", "Textxyj"};
    return {};
}

} // namespace design::keys
