// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "schema.h"

#include "design/design_keys.h"

#include <QJsonObject>

#include <utility>

namespace design::schema {

namespace {

// The schema of every screen: each screen name is paired with all the controls a design keeps on
// it. Controls that the record reads or that carry flags use the constants from schema.h. Frames,
// plain labels, buttons, pictures and scroll bars are written inline with an empty quantity and no
// flags; only tab strips among these give an item count. controls() searches this table by screen
// name, and find() searches a screen's list by control name.
const std::vector<std::pair<QLatin1StringView, std::vector<Control>>> &screens()
{
    // A function-local static is built once, on first call, and that initialisation is thread-safe
    // under C++11. Because it lives for the whole program, the references returned by controls()
    // and the pointers returned by find() never dangle. The tab strips' item counts (4 on
    // Formjin2, 2 on Formsong) are the bounds that fits() applies to an index.
    static const std::vector<std::pair<QLatin1StringView, std::vector<Control>>> table = {
            {jin1::kScreen,
             {jin1::Chk,
              jin1::Chkgan,
              jin1::Chkzhu,
              jin1::Cmb,
              jin1::Combo1,
              jin1::Command1,
              {"Command2", Kind::Button, "", 0, 0},
              {"Command3", Kind::Button, "", 0, 0},
              {"Command4", Kind::Button, "", 0, 0},
              {"Command5", Kind::Button, "", 0, 0},
              jin1::Command6,
              jin1::Command7,
              {"Command8", Kind::Button, "", 0, 0},
              jin1::Command9,
              jin1::Command10,
              {"Frame1", Kind::Frame, "", 0, 0},
              {"Frame2", Kind::Frame, "", 0, 0},
              {"Frame3", Kind::Frame, "", 0, 0},
              {"Frame4", Kind::Frame, "", 0, 0},
              {"Frame5", Kind::Frame, "", 0, 0},
              {"Frame6", Kind::Frame, "", 0, 0},
              {"Frame7", Kind::Frame, "", 0, 0},
              {"Frame8", Kind::Frame, "", 0, 0},
              {"Frame9", Kind::Frame, "", 0, 0},
              {"Label1", Kind::Label, "", 0, 0},
              {"Label2", Kind::Label, "", 0, 0},
              {"Label3", Kind::Label, "", 0, 0},
              {"Label4", Kind::Label, "", 0, 0},
              {"Label5", Kind::Label, "", 0, 0},
              jin1::Label6,
              {"Label7", Kind::Label, "", 0, 0},
              jin1::Label8,
              {"Label9", Kind::Label, "", 0, 0},
              {"Label10", Kind::Label, "", 0, 0},
              {"Label11", Kind::Label, "", 0, 0},
              jin1::Label12,
              {"Label13", Kind::Label, "", 0, 0},
              {"Label14", Kind::Label, "", 0, 0},
              {"Label15", Kind::Label, "", 0, 0},
              {"Label16", Kind::Label, "", 0, 0},
              {"Label17", Kind::Label, "", 0, 0},
              {"Label18", Kind::Label, "", 0, 0},
              {"Label19", Kind::Label, "", 0, 0},
              {"Label20", Kind::Label, "", 0, 0},
              {"Label21", Kind::Label, "", 0, 0},
              {"Label22", Kind::Label, "", 0, 0},
              {"Label23", Kind::Label, "", 0, 0},
              {"Label24", Kind::Label, "", 0, 0},
              {"Label25", Kind::Label, "", 0, 0},
              {"Label26", Kind::Label, "", 0, 0},
              {"Label27", Kind::Label, "", 0, 0},
              {"Label28", Kind::Label, "", 0, 0},
              {"Label29", Kind::Label, "", 0, 0},
              {"Label30", Kind::Label, "", 0, 0},
              {"Label31", Kind::Label, "", 0, 0},
              {"Label32", Kind::Label, "", 0, 0},
              {"Label33", Kind::Label, "", 0, 0},
              {"Label34", Kind::Label, "", 0, 0},
              {"Label35", Kind::Label, "", 0, 0},
              {"Label36", Kind::Label, "", 0, 0},
              {"Label37", Kind::Label, "", 0, 0},
              {"Label38", Kind::Label, "", 0, 0},
              {"Label39", Kind::Label, "", 0, 0},
              {"Label40", Kind::Label, "", 0, 0},
              {"Label41", Kind::Label, "", 0, 0},
              jin1::Label42,
              {"Label43", Kind::Label, "", 0, 0},
              {"Label44", Kind::Label, "", 0, 0},
              {"Label45", Kind::Label, "", 0, 0},
              {"Label46", Kind::Label, "", 0, 0},
              {"Label47", Kind::Label, "", 0, 0},
              {"Label48", Kind::Label, "", 0, 0},
              {"Label49", Kind::Label, "", 0, 0},
              jin1::Optjiao,
              jin1::Optjin,
              jin1::Optn,
              jin1::Optsong,
              jin1::Opty,
              jin1::Textamin,
              jin1::Textclfpp,
              jin1::Textf,
              jin1::Textfh,
              jin1::Textfo,
              jin1::Textfp,
              jin1::Textfp1,
              jin1::Textfpp,
              jin1::Textfpp1,
              jin1::Textfv,
              jin1::Textgzf,
              jin1::Textk,
              jin1::Textkc,
              jin1::Textlfh,
              jin1::Textlfv,
              jin1::Textli,
              jin1::Textlmax,
              jin1::Textlt,
              jin1::Textm,
              jin1::Textmc,
              jin1::Textmh,
              jin1::Textmv,
              jin1::Textri,
              jin1::Textt,
              jin1::Textz,
              jin1::Textzhuanju}},
            {jin2::kScreen,
             {jin2::Cmb2,
              jin2::Cmb3,
              {"Command1", Kind::Button, "", 0, 0},
              {"Command2", Kind::Button, "", 0, 0},
              {"Command3", Kind::Button, "", 0, 0},
              {"Command4", Kind::Button, "", 0, 0},
              {"Command5", Kind::Button, "", 0, 0},
              {"Command6", Kind::Button, "", 0, 0},
              {"Frame1", Kind::Frame, "", 0, 0},
              {"Frame2", Kind::Frame, "", 0, 0},
              {"Frame3", Kind::Frame, "", 0, 0},
              {"Frame4", Kind::Frame, "", 0, 0},
              {"Frame5", Kind::Frame, "", 0, 0},
              {"Frame6", Kind::Frame, "", 0, 0},
              {"Frame7", Kind::Frame, "", 0, 0},
              {"Frame8", Kind::Frame, "", 0, 0},
              {"Frame9", Kind::Frame, "", 0, 0},
              {"Frame10", Kind::Frame, "", 0, 0},
              {"Frame11", Kind::Frame, "", 0, 0},
              {"Frame12", Kind::Frame, "", 0, 0},
              {"HSl1", Kind::ScrollBar, "", 0, 0},
              {"HSl2", Kind::ScrollBar, "", 0, 0},
              {"HSl3", Kind::ScrollBar, "", 0, 0},
              {"HSl4", Kind::ScrollBar, "", 0, 0},
              jin2::Label1,
              {"Label2", Kind::Label, "", 0, 0},
              {"Label3", Kind::Label, "", 0, 0},
              {"Label4", Kind::Label, "", 0, 0},
              {"Label5", Kind::Label, "", 0, 0},
              {"Label6", Kind::Label, "", 0, 0},
              {"Label7", Kind::Label, "", 0, 0},
              {"Label8", Kind::Label, "", 0, 0},
              jin2::Label9,
              {"Label10", Kind::Label, "", 0, 0},
              {"Label12", Kind::Label, "", 0, 0},
              {"Label13", Kind::Label, "", 0, 0},
              {"Label14", Kind::Label, "", 0, 0},
              {"Label15", Kind::Label, "", 0, 0},
              {"Label16", Kind::Label, "", 0, 0},
              {"Label17", Kind::Label, "", 0, 0},
              {"Label18", Kind::Label, "", 0, 0},
              {"Label19", Kind::Label, "", 0, 0},
              {"Label20", Kind::Label, "", 0, 0},
              {"Label21", Kind::Label, "", 0, 0},
              {"Label22", Kind::Label, "", 0, 0},
              {"Label23", Kind::Label, "", 0, 0},
              jin2::Label24,
              {"Label25", Kind::Label, "", 0, 0},
              {"Label26", Kind::Label, "", 0, 0},
              {"Label27", Kind::Label, "", 0, 0},
              {"Label28", Kind::Label, "", 0, 0},
              {"Label29", Kind::Label, "", 0, 0},
              {"Label30", Kind::Label, "", 0, 0},
              jin2::Label31,
              {"Label32", Kind::Label, "", 0, 0},
              jin2::Optju,
              jin2::Optyuan,
              {"Pic1", Kind::Picture, "", 0, 0},
              {"Pic2", Kind::Picture, "", 0, 0},
              {"Pic3", Kind::Picture, "", 0, 0},
              {"Pic4", Kind::Picture, "", 0, 0},
              {"SSTab1", Kind::Tabs, "", 4, 0},
              jin2::Textaqxs,
              jin2::Textccxs,
              jin2::Textd,
              jin2::Textdj,
              jin2::Textjub,
              jin2::Textjul,
              jin2::Textmianji,
              jin2::Textmlw,
              jin2::Textqd,
              jin2::Textqf,
              jin2::Textqkxs,
              jin2::Texts,
              jin2::textxj,
              jin2::Textxj1,
              jin2::Textxy,
              jin2::Textyuan,
              jin2::Textyyjy,
              {"VSl1", Kind::ScrollBar, "", 0, 0}}},
            {jian::kScreen,
             {jian::Chk2,
              jian::Chkgan,
              jian::Chkzhu,
              jian::Cmb2,
              jian::Cmb3,
              {"Command1", Kind::Button, "", 0, 0},
              {"Command3", Kind::Button, "", 0, 0},
              {"Command4", Kind::Button, "", 0, 0},
              {"Command5", Kind::Button, "", 0, 0},
              jian::Command6,
              {"Command7", Kind::Button, "", 0, 0},
              {"Command8", Kind::Button, "", 0, 0},
              jian::Command9,
              {"Frame1", Kind::Frame, "", 0, 0},
              {"Frame2", Kind::Frame, "", 0, 0},
              {"Frame3", Kind::Frame, "", 0, 0},
              {"Frame4", Kind::Frame, "", 0, 0},
              {"Frame5", Kind::Frame, "", 0, 0},
              {"Frame6", Kind::Frame, "", 0, 0},
              {"Frame7", Kind::Frame, "", 0, 0},
              {"Frame8", Kind::Frame, "", 0, 0},
              {"Frame9", Kind::Frame, "", 0, 0},
              {"Frame10", Kind::Frame, "", 0, 0},
              {"Frame11", Kind::Frame, "", 0, 0},
              {"Frame12", Kind::Frame, "", 0, 0},
              {"HSlj", Kind::ScrollBar, "", 0, 0},
              {"Label1", Kind::Label, "", 0, 0},
              {"Label2", Kind::Label, "", 0, 0},
              {"Label3", Kind::Label, "", 0, 0},
              {"Label4", Kind::Label, "", 0, 0},
              {"Label5", Kind::Label, "", 0, 0},
              jian::Label6,
              {"Label8", Kind::Label, "", 0, 0},
              {"Label9", Kind::Label, "", 0, 0},
              {"Label10", Kind::Label, "", 0, 0},
              {"Label11", Kind::Label, "", 0, 0},
              {"Label12", Kind::Label, "", 0, 0},
              {"Label13", Kind::Label, "", 0, 0},
              {"Label14", Kind::Label, "", 0, 0},
              {"Label15", Kind::Label, "", 0, 0},
              {"Label16", Kind::Label, "", 0, 0},
              jian::Label17,
              jian::Label18,
              {"Label19", Kind::Label, "", 0, 0},
              {"Label20", Kind::Label, "", 0, 0},
              {"Label21", Kind::Label, "", 0, 0},
              {"Label22", Kind::Label, "", 0, 0},
              {"Label23", Kind::Label, "", 0, 0},
              {"Label24", Kind::Label, "", 0, 0},
              jian::Label25,
              {"Label26", Kind::Label, "", 0, 0},
              {"Label27", Kind::Label, "", 0, 0},
              {"Label28", Kind::Label, "", 0, 0},
              {"Label29", Kind::Label, "", 0, 0},
              {"Label32", Kind::Label, "", 0, 0},
              {"Label35", Kind::Label, "", 0, 0},
              {"Label44", Kind::Label, "", 0, 0},
              {"Label49", Kind::Label, "", 0, 0},
              jian::Opt1,
              jian::Opt2,
              {"Picj", Kind::Picture, "", 0, 0},
              jian::Textamin,
              jian::Textd,
              jian::Textdj,
              jian::Textf,
              jian::Textfs,
              jian::Texthmin,
              jian::Textl,
              jian::Textm,
              jian::Textqd,
              jian::Textqf,
              jian::Textri,
              jian::Textrmax,
              jian::Textxyj,
              jian::Textxyq,
              jian::Textz,
              jian::Textzj,
              {"VSlj", Kind::ScrollBar, "", 0, 0}}},
            {song::kScreen,
             {song::Cmb2,
              song::Cmb3,
              {"Command1", Kind::Button, "", 0, 0},
              {"Command7", Kind::Button, "", 0, 0},
              {"Command8", Kind::Button, "", 0, 0},
              {"Frame1", Kind::Frame, "", 0, 0},
              {"Frame3", Kind::Frame, "", 0, 0},
              {"Frame6", Kind::Frame, "", 0, 0},
              {"Frame10", Kind::Frame, "", 0, 0},
              {"Frame12", Kind::Frame, "", 0, 0},
              {"HS", Kind::ScrollBar, "", 0, 0},
              {"HSl2", Kind::ScrollBar, "", 0, 0},
              {"Label1", Kind::Label, "", 0, 0},
              {"Label2", Kind::Label, "", 0, 0},
              {"Label3", Kind::Label, "", 0, 0},
              {"Label4", Kind::Label, "", 0, 0},
              {"Label5", Kind::Label, "", 0, 0},
              {"Label6", Kind::Label, "", 0, 0},
              {"Label7", Kind::Label, "", 0, 0},
              {"Label8", Kind::Label, "", 0, 0},
              {"Label9", Kind::Label, "", 0, 0},
              {"Label10", Kind::Label, "", 0, 0},
              {"Label11", Kind::Label, "", 0, 0},
              {"Label13", Kind::Label, "", 0, 0},
              {"Label14", Kind::Label, "", 0, 0},
              {"Label16", Kind::Label, "", 0, 0},
              {"Pi", Kind::Picture, "", 0, 0},
              {"Pics2", Kind::Picture, "", 0, 0},
              {"SSTab1", Kind::Tabs, "", 2, 0},
              song::Textd,
              song::Textdj,
              song::Textf,
              song::Textqf,
              song::Texts,
              song::Textxj1,
              song::Textxyl,
              song::Textz,
              {"VS", Kind::ScrollBar, "", 0, 0}}},
    };
    // The table is returned by reference, so callers iterate the static vectors without copying
    // them.
    return table;
}

// Whether a control of this kind can hold this property with this value.
bool fits(const Control &c, const QString &key, const QJsonValue &value)
{
    // Disabled and hidden apply to a control of any kind, and their value is not examined.
    if (key == keys::kDisabled || key == keys::kHidden)
        return true;
    // Only a field or a label keeps a text, so a text stored for a button, frame or picture is a
    // misfit.
    if (key == keys::kText)
        return c.kind == Kind::Field || c.kind == Kind::Label;
    // Read-only and background belong to fields only; these are the properties an Openable field's
    // locking and colour are stored in.
    if (key == keys::kReadOnly || key == keys::kBackground)
        return c.kind == Kind::Field;
    // Checked is accepted for check boxes and option buttons alike; the value is not examined.
    if (key == keys::kChecked)
        return c.kind == Kind::Check || c.kind == Kind::Option;
    // Only an editable list has a text part of its own, so a plain List with an edit text is
    // rejected.
    if (key == keys::kEditText)
        return c.kind == Kind::EditableList;
    // An index must be below the control's item count. A negative index is allowed for a list but
    // not for a tab strip. For example, Cmb3 on Formjin2 (26 items) accepts 25 and −1 but rejects
    // 26, while SSTab1 there (4 tabs) accepts 0 to 3 and rejects −1.
    if (key == keys::kIndex) {
        // QJsonValue::toInt gives 0 for a value that is not a number. Such a value therefore
        // passes as index 0 on any list or tab strip that has at least one item.
        const int index = value.toInt();
        // Both list kinds hold an index; the tab strip is admitted separately below because it
        // does not allow a negative index.
        const bool list = c.kind == Kind::List || c.kind == Kind::EditableList;
        return (list || c.kind == Kind::Tabs) && index < c.items && (index >= 0 || list);
    }
    // Any key not named above fails, so a property the schema does not know makes the whole state
    // a misfit.
    return false;
}

} // namespace

// This is a linear search over the screens by exact, case-sensitive name. An unknown screen yields
// the shared empty vector rather than null, so find() simply finds nothing there and misfit() can
// detect an unknown screen by checking for emptiness.
const std::vector<Control> &controls(QStringView screen)
{
    // The fallback vector is static so that the reference returned for an unknown screen stays
    // valid after the call.
    static const std::vector<Control> none;
    for (const auto &[name, list] : screens()) {
        // The QStringView is compared with the QLatin1StringView key directly, without building a
        // QString.
        if (screen == name)
            return list;
    }
    // Reached only when no screen matches; callers cannot tell this from a screen that has no
    // controls, and the table has none of those.
    return none;
}

// Returns the first control whose name matches exactly, or null for an unknown screen or control.
// Case matters: on Formjin2, "textxj" and "Textxj1" are different controls.
const Control *find(QStringView screen, QStringView name)
{
    for (const Control &c : controls(screen)) {
        // The control's name is a const char* written by the macro from its identifier, and it is
        // wrapped as Latin-1 for the comparison.
        if (name == QLatin1StringView(c.name))
            return &c;
    }
    // Null here is what lets misfit() report a control that its screen lacks.
    return nullptr;
}

// An unknown screen or control answers false rather than raising an error. A label missing from
// the table is therefore treated as neither given nor program-written.
bool is(QStringView screen, QStringView name, unsigned flag)
{
    const Control *c = find(screen, name);
    // A flag tests true when any of its bits is set, so passing two flags ORed together asks
    // whether either one is present.
    return c && c->is(flag);
}

// The first problem found is returned, in this order for each screen: the screen itself, then each
// control and each of its properties, then the focus, then the series. The remaining screens are
// not examined once a problem is found. Returns nullopt when everything fits.
std::optional<QString> misfit(const State &state)
{
    for (const ScreenState &s : state.screens) {
        // The screen is checked first, so every later message names a screen that the table knows.
        if (controls(s.name).empty())
            return QStringLiteral("未知的界面%1").arg(s.name);
        // Each control of the saved state is looked up by its name on the same screen; a control
        // found on another screen does not count.
        for (const auto &[name, properties] : s.controls) {
            const Control *c = find(s.name, name);
            // The message reports the screen and control names exactly as the state gives them.
            if (!c)
                return QStringLiteral("界面%1中没有控件%2").arg(s.name, name);
            // Every property is checked against the control's kind, and an index is also checked
            // against its item count.
            for (auto it = properties.begin(); it != properties.end(); ++it) {
                // Only the property's key appears in the message; an index that is out of range is
                // reported the same way as a key the kind cannot hold.
                if (!fits(*c, it.key(), it.value()))
                    return QStringLiteral("控件%1不能有%2").arg(name, it.key());
            }
        }
        // An empty focus is allowed, meaning no control has the focus. A non-empty focus must name
        // a control of this screen, though that control may be of any kind.
        if (!s.focus.isEmpty() && !find(s.name, s.focus))
            return QStringLiteral("界面%1中没有控件%2").arg(s.name, s.focus);
        // Each distance series must be one that design_keys knows for this screen. A series name
        // that is valid on one screen is still a misfit on another screen.
        for (const SeriesState &series : s.series) {
            // The series is accepted only when keys::seriesSum gives a result that tests true for
            // this pair of screen and series name.
            if (!keys::seriesSum(s.name, series.name))
                return QStringLiteral("界面%1中没有距离序列%2").arg(s.name, series.name);
        }
    }
    // No screen, control, property, focus or series failed.
    return std::nullopt;
}

} // namespace design::schema
