/*
 * Builds the start screen: three group boxes placed in twips, the bolt-type options, the
 * reliability factor field Textk and the next and end buttons, then connects them and runs
 * Form_Load. Checking 铰制孔螺栓 or 松螺栓 hides this screen and shows the shear or loose screen through
 * the screens module; 下一步 moves on to formjin2 and 结束 ends the program. Form_Load checks 紧螺栓, so
 * the tight bolt is the default choice.
 */
#include "formjin1.h"

#include "app/events.h"
#include "app/screens.h"
#include "app/widgets.h"
#include "app/window_menu.h"
#include "input/num_filter.h"
#include "loose/formsong.h"
#include "shear/formjian.h"
#include "tight/formjin2.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

using namespace form;

Formjin1::Formjin1() : Screen("螺栓设计", 11850, 8235)
{
    Frame1 = frame(this, "Frame1", "一 选择螺栓类型", twips(120, 120, 5715, 675), Caption::Bold);
    Frame5 = frame(this, "Frame5", "二 计算残余预紧力", twips(120, 840, 5715, 7275), Caption::Bold);
    Frame3 = frame(this, "Frame3", "三 计算螺栓的总拉力Fo", twips(6000, 120, 5715, 7995),
                   Caption::Bold);

    // 一 选择螺栓类型
    Optjiao = option(Frame1, "Optjiao", "铰制孔螺栓", twips(390, 180, 1395, 435));
    Optsong = option(Frame1, "Optsong", "松螺栓", twips(2040, 180, 975, 435));
    Optjin = option(Frame1, "Optjin", "紧螺栓", twips(3300, 180, 975, 435));

    // 二 计算残余预紧力
    Frame2 = frame(Frame5, "Frame2", "输入已知参数", twips(120, 180, 5475, 5295), Caption::Regular);
    Label1 = label(Frame2, "Label1", "可靠性系数K(1.1-1.3)", twips(180, 300, 2100, 210));
    Textk = input(Frame2, "Textk", twips(2280, 180, 800, 350));

    // 三 计算螺栓的总拉力Fo
    Command5 = button(Frame3, "Command5", "下一步", twips(1980, 7560, 1500, 315));
    // Starts disabled.
    Command5->setEnabled(false);
    Command8 = button(Frame3, "Command8", "结束", twips(3870, 7560, 1500, 315));

    tabOrder({Optjiao, Optsong, Optjin, Textk, Command5, Command8});
    // Textk takes only the keys the numeric filter allows.
    filterNumericKeys({Textk});

    // toggled fires on uncheck as well as check; the handlers act only for the button just
    // checked.
    connect(Optjiao, &QRadioButton::toggled, this, &Formjin1::Optjiao_Click);
    connect(Optsong, &QRadioButton::toggled, this, &Formjin1::Optsong_Click);
    connect(Command5, &QPushButton::clicked, this, &Formjin1::Command5_Click);
    connect(Command8, &QPushButton::clicked, this, &Formjin1::Command8_Click);
    onGotFocus(Textk, [this] { Textk_GotFocus(); });

    // Runs after the connections; checking Optjin switches no screen, as its toggle is not
    // connected.
    Form_Load();
}

void Formjin1::Form_Load()
{
    // The start screen shows no icon of its own.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));
    Optjin->setChecked(true);
    trimWindowMenu(this);
}

void Formjin1::Optjiao_Click()
{
    if (!Optjiao->isChecked())
        return;
    screens::hide(*this);
    screens::show(screens::formjian());
}

void Formjin1::Optsong_Click()
{
    if (!Optsong->isChecked())
        return;
    screens::hide(*this);
    screens::show(screens::formsong());
}

void Formjin1::Command5_Click()
{
    screens::hide(*this);
    screens::show(screens::formjin2());
}

void Formjin1::Command8_Click()
{
    screens::endProgram();
}

void Formjin1::Textk_GotFocus()
{
    // The title changes when Textk gets the focus.
    setWindowTitle("紧螺栓的设计");
}
