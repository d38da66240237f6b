/*
 * Builds the second screen of the tight-bolt design: two captioned frames, a strip of four tabs,
 * and buttons along the bottom, all placed in twips. The constructor connects the buttons and then
 * runs Form_Load, which trims the window menu. The back button shows the first screen and hides
 * this one; the end button ends the program.
 */
#include "formjin2.h"

#include "app/screens.h"
#include "app/widgets.h"
#include "app/window_menu.h"
#include "group/formjin1.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

using namespace form;

Formjin2::Formjin2() : Screen("紧螺栓设计", 11850, 8235)
{
    Frame1 = frame(this, "Frame1", "四 选择螺栓", twips(120, 120, 7935, 3675), Caption::Bold);
    Frame4 = frame(this, "Frame4", "五 校核", twips(120, 3840, 7935, 4215), Caption::Bold);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->setGeometry(twips(8160, 180, 3600, 7395));
    for (const char *tab : {"表一", "表二", "表三", "表四"})
        SSTab1->addTab(new QWidget, QString::fromUtf8(tab));
    // Index 3 is the last tab, so the screen opens on 表四.
    SSTab1->setCurrentIndex(3);
    Command1 = button(this, "Command1", "上一步", twips(8160, 7740, 800, 350));
    Command2 = button(this, "Command2", "保存主要参数", twips(9060, 7740, 1500, 350));
    Command6 = button(this, "Command6", "结束", twips(10740, 7740, 800, 350));

    // The save button comes first in the tab order, ahead of the back button on its left.
    tabOrder({Command2, Command1, Command6, SSTab1});

    connect(Command1, &QPushButton::clicked, this, &Formjin2::Command1_Click);
    connect(Command6, &QPushButton::clicked, this, &Formjin2::Command6_Click);

    Form_Load();
}

void Formjin2::Form_Load()
{
    trimWindowMenu(this);
}

// Back to the analysis: this screen is only hidden and keeps everything typed in it.
void Formjin2::Command1_Click()
{
    screens::show(screens::formjin1());
    screens::hide(*this);
}

void Formjin2::Command6_Click()
{
    screens::endProgram();
}
