// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design_file.h"

#include <QLatin1StringView>
#include <QStringView>

#include <optional>
#include <vector>

// The design file's schema: every control of each screen that a design keeps, by the name the
// screen gives it, with its kind and, for a field, a list or an option, what it holds. The
// record, the solver, the variants and the file's check read the screens' state through these
// names only; the screens build their controls by them, and a test holds each screen to its
// table, so a control renamed on a screen and not here fails there.
namespace design::schema {

enum class Kind {
    Field, // a line of text: a number typed or computed
    Label, // a caption, or a text the program writes (a hint, a verdict)
    Picture, // a reference table drawn
    Check,
    Option,
    Button,
    List,
    EditableList, // a list with a text part of its own
    Tabs,
    Frame,
    ScrollBar,
};

namespace Flag {
enum : unsigned {
    Given = 1, // holds a task's given data: a task keeps it
    ProgramLabel
    = 2, // a label whose text the program writes as the user works: the design keeps it
    Openable = 4, // a field the program opens and locks: its colour follows
};
} // namespace Flag

struct Control
{
    const char *name;
    Kind kind;
    const char *holds; // the quantity or the choice, for what the record reads; else empty
    int items; // a list's items, a tab strip's tabs
    unsigned flags;

    bool is(unsigned flag) const { return (flags & flag) != 0; }
};

// A control's name is its identifier: the two cannot drift apart.
#define BOLTDESIGN_CONTROL(id, ...) \
    inline constexpr Control id \
    { \
#        id, __VA_ARGS__ \
    }

// Formjin1
namespace jin1 {
inline constexpr QLatin1StringView kScreen("Formjin1");
BOLTDESIGN_CONTROL(Chk, Kind::Check, "变载荷", 0, Flag::Given);
BOLTDESIGN_CONTROL(Chkgan, Kind::Check, "钢", 0, Flag::Given);
BOLTDESIGN_CONTROL(Chkzhu, Kind::Check, "铸铁", 0, Flag::Given);
BOLTDESIGN_CONTROL(Cmb, Kind::EditableList, "工况", 4, Flag::Given);
BOLTDESIGN_CONTROL(Combo1, Kind::EditableList, "垫片材料", 5, Flag::Given);
BOLTDESIGN_CONTROL(Command1, Kind::Button, "", 0, Flag::Given);
BOLTDESIGN_CONTROL(Command6, Kind::Button, "", 0, Flag::Given);
BOLTDESIGN_CONTROL(Command7, Kind::Button, "", 0, Flag::Given);
BOLTDESIGN_CONTROL(Command9, Kind::Button, "", 0, Flag::Given);
BOLTDESIGN_CONTROL(Command10, Kind::Button, "", 0, Flag::Given);
BOLTDESIGN_CONTROL(Label6, Kind::Label, "", 0, Flag::Given | Flag::ProgramLabel);
BOLTDESIGN_CONTROL(Label8, Kind::Label, "", 0, Flag::Given | Flag::ProgramLabel);
BOLTDESIGN_CONTROL(Label12, Kind::Label, "", 0, Flag::Given | Flag::ProgramLabel);
BOLTDESIGN_CONTROL(Label42, Kind::Label, "", 0, Flag::Given | Flag::ProgramLabel);
BOLTDESIGN_CONTROL(Optjiao, Kind::Option, "铰制孔螺栓", 0, Flag::Given);
BOLTDESIGN_CONTROL(Optjin, Kind::Option, "紧螺栓", 0, Flag::Given);
BOLTDESIGN_CONTROL(Optn, Kind::Option, "Mv与Mh旋向不同", 0, Flag::Given);
BOLTDESIGN_CONTROL(Optsong, Kind::Option, "松螺栓", 0, Flag::Given);
BOLTDESIGN_CONTROL(Opty, Kind::Option, "Mv与Mh旋向相同", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textamin, Kind::Field, "αmin", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textclfpp, Kind::Field, "k", 0, 0);
BOLTDESIGN_CONTROL(Textf, Kind::Field, "FΣ", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textfh, Kind::Field, "Fh", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textfo, Kind::Field, "Fo", 0, 0);
BOLTDESIGN_CONTROL(Textfp, Kind::Field, "F′", 0, 0);
BOLTDESIGN_CONTROL(Textfp1, Kind::Field, "F′取", 0, 0);
BOLTDESIGN_CONTROL(Textfpp, Kind::Field, "F″", 0, 0);
BOLTDESIGN_CONTROL(Textfpp1, Kind::Field, "F″", 0, 0);
BOLTDESIGN_CONTROL(Textfv, Kind::Field, "Fv", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textgzf, Kind::Field, "F", 0, 0);
BOLTDESIGN_CONTROL(Textk, Kind::Field, "K", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textkc, Kind::Field, "Kc", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textlfh, Kind::Field, "Lfh", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textlfv, Kind::Field, "Lfv", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textli, Kind::Field, "Li", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textlmax, Kind::Field, "Lmax", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textlt, Kind::Field, "Lt", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textm, Kind::Field, "m", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textmc, Kind::Field, "μs", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textmh, Kind::Field, "Mh", 0, 0);
BOLTDESIGN_CONTROL(Textmv, Kind::Field, "Mv", 0, 0);
BOLTDESIGN_CONTROL(Textri, Kind::Field, "ri", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textt, Kind::Field, "T", 0, 0);
BOLTDESIGN_CONTROL(Textz, Kind::Field, "Z", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textzhuanju, Kind::Field, "M", 0, 0);
} // namespace jin1

// Formjin2
namespace jin2 {
inline constexpr QLatin1StringView kScreen("Formjin2");
BOLTDESIGN_CONTROL(Cmb2, Kind::List, "产品等级", 3, Flag::Given);
BOLTDESIGN_CONTROL(Cmb3, Kind::List, "螺栓型号", 26, 0);
BOLTDESIGN_CONTROL(Label1, Kind::Label, "", 0, Flag::ProgramLabel);
BOLTDESIGN_CONTROL(Label9, Kind::Label, "", 0, Flag::ProgramLabel);
BOLTDESIGN_CONTROL(Label24, Kind::Label, "", 0, Flag::ProgramLabel);
BOLTDESIGN_CONTROL(Label31, Kind::Label, "", 0, Flag::ProgramLabel);
BOLTDESIGN_CONTROL(Optju, Kind::Option, "矩形结合面", 0, Flag::Given);
BOLTDESIGN_CONTROL(Optyuan, Kind::Option, "圆形结合面", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textaqxs, Kind::Field, "Sa", 0, 0);
BOLTDESIGN_CONTROL(Textccxs, Kind::Field, "εσ", 0, 0);
BOLTDESIGN_CONTROL(Textd, Kind::Field, "d", 0, 0);
BOLTDESIGN_CONTROL(Textdj, Kind::Field, "性能等级", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textjub, Kind::Field, "B", 0, Flag::Given | Flag::Openable);
BOLTDESIGN_CONTROL(Textjul, Kind::Field, "L", 0, Flag::Given | Flag::Openable);
BOLTDESIGN_CONTROL(Textmianji, Kind::Field, "A", 0, 0);
BOLTDESIGN_CONTROL(Textmlw, Kind::Field, "W", 0, 0);
BOLTDESIGN_CONTROL(Textqd, Kind::Field, "σb", 0, 0);
BOLTDESIGN_CONTROL(Textqf, Kind::Field, "σs", 0, 0);
BOLTDESIGN_CONTROL(Textqkxs, Kind::Field, "Kσ", 0, 0);
BOLTDESIGN_CONTROL(Texts, Kind::Field, "S", 0, 0);
BOLTDESIGN_CONTROL(textxj, Kind::Field, "d1(计算)", 0, 0);
BOLTDESIGN_CONTROL(Textxj1, Kind::Field, "d1", 0, 0);
BOLTDESIGN_CONTROL(Textxy, Kind::Field, "[σ]", 0, 0);
BOLTDESIGN_CONTROL(Textyuan, Kind::Field, "D", 0, Flag::Given | Flag::Openable);
BOLTDESIGN_CONTROL(Textyyjy, Kind::Field, "[σp]", 0, Flag::Openable);
} // namespace jin2

// Formjian
namespace jian {
inline constexpr QLatin1StringView kScreen("Formjian");
BOLTDESIGN_CONTROL(Chk2, Kind::Check, "变载荷", 0, Flag::Given);
BOLTDESIGN_CONTROL(Chkgan, Kind::Check, "钢", 0, Flag::Given);
BOLTDESIGN_CONTROL(Chkzhu, Kind::Check, "铸铁", 0, Flag::Given);
BOLTDESIGN_CONTROL(Cmb2, Kind::List, "产品等级", 3, Flag::Given);
BOLTDESIGN_CONTROL(Cmb3, Kind::List, "螺栓型号", 13, 0);
BOLTDESIGN_CONTROL(Command6, Kind::Button, "", 0, Flag::Given);
BOLTDESIGN_CONTROL(Command9, Kind::Button, "", 0, Flag::Given);
BOLTDESIGN_CONTROL(Label6, Kind::Label, "", 0, Flag::Given | Flag::ProgramLabel);
BOLTDESIGN_CONTROL(Label17, Kind::Label, "", 0, Flag::ProgramLabel);
BOLTDESIGN_CONTROL(Label18, Kind::Label, "", 0, Flag::ProgramLabel);
BOLTDESIGN_CONTROL(Label25, Kind::Label, "", 0, Flag::ProgramLabel);
BOLTDESIGN_CONTROL(Opt1, Kind::Option, "hmin处为铸铁", 0, Flag::Given);
BOLTDESIGN_CONTROL(Opt2, Kind::Option, "hmin处为钢", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textamin, Kind::Field, "αmin", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textd, Kind::Field, "d(计算)", 0, 0);
BOLTDESIGN_CONTROL(Textdj, Kind::Field, "性能等级", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textf, Kind::Field, "F", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textfs, Kind::Field, "Fs", 0, 0);
BOLTDESIGN_CONTROL(Texthmin, Kind::Field, "hmin", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textl, Kind::Field, "L", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textm, Kind::Field, "m", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textqd, Kind::Field, "σb", 0, 0);
BOLTDESIGN_CONTROL(Textqf, Kind::Field, "σs", 0, 0);
BOLTDESIGN_CONTROL(Textri, Kind::Field, "ri", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textrmax, Kind::Field, "rmax", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textxyj, Kind::Field, "[σp]", 0, Flag::Openable);
BOLTDESIGN_CONTROL(Textxyq, Kind::Field, "[τ]", 0, Flag::Openable);
BOLTDESIGN_CONTROL(Textz, Kind::Field, "Z", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textzj, Kind::Field, "ds", 0, 0);
} // namespace jian

// Formsong
namespace song {
inline constexpr QLatin1StringView kScreen("Formsong");
BOLTDESIGN_CONTROL(Cmb2, Kind::List, "产品等级", 3, Flag::Given);
BOLTDESIGN_CONTROL(Cmb3, Kind::List, "螺栓型号", 26, 0);
BOLTDESIGN_CONTROL(Textd, Kind::Field, "d1(计算)", 0, 0);
BOLTDESIGN_CONTROL(Textdj, Kind::Field, "性能等级", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textf, Kind::Field, "F", 0, Flag::Given);
BOLTDESIGN_CONTROL(Textqf, Kind::Field, "σs", 0, 0);
BOLTDESIGN_CONTROL(Texts, Kind::Field, "S", 0, 0);
BOLTDESIGN_CONTROL(Textxj1, Kind::Field, "d1", 0, 0);
BOLTDESIGN_CONTROL(Textxyl, Kind::Field, "[σ]", 0, 0);
BOLTDESIGN_CONTROL(Textz, Kind::Field, "Z", 0, Flag::Given);
} // namespace song

#undef BOLTDESIGN_CONTROL

// Every control of a screen, by its name; empty for a name that is no screen.
const std::vector<Control> &controls(QStringView screen);
const Control *find(QStringView screen, QStringView name);
// Whether the control of that name carries the flag: a program label, a given, an openable field.
bool is(QStringView screen, QStringView name, unsigned flag);

// Whether a state could be the screens': every control and every property it names exist on
// its screen with a value of the kind the control holds, every series and every focus too.
// The reason in Chinese where not.
std::optional<QString> misfit(const State &state);

} // namespace design::schema
