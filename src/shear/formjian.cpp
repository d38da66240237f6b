/*
 * Builds the 受剪螺栓设计 screen with five group frames and three buttons, placed by twips rectangles.
 * 返回 goes back to the start screen, 结束 ends the program, and the constructor runs Form_Load last
 * to trim the window menu.
 */
#include "formjian.h"

#include "app/screens.h"
#include "app/widgets.h"
#include "app/window_menu.h"

#include <QGroupBox>
#include <QPushButton>

using namespace form;

Formjian::Formjian() : Screen("受剪螺栓设计", 11850, 8235)
{
    Frame1 = frame(this, "Frame1", "一 请输入已知参数", twips(120, 120, 5715, 4965), Caption::Bold);
    Frame5 = frame(this, "Frame5", "二 选择螺栓", twips(120, 5100, 5715, 2895), Caption::Bold);
    Frame7 = frame(this, "Frame7", "续二 选择螺栓", twips(6000, 120, 5715, 2895), Caption::Bold);
    Frame10 = frame(this, "Frame10", "三 校核螺栓的抗挤压能力", twips(6000, 3060, 5715, 795),
                    Caption::Bold);
    Frame11 = frame(this, "Frame11", QString(), twips(6000, 3900, 5415, 3435), Caption::Regular);
    Command7 = button(this, "Command7", "保存主要参数", twips(6240, 7800, 1500, 350));
    Command1 = button(this, "Command1", "返回", twips(8760, 7800, 1000, 350));
    Command8 = button(this, "Command8", "结束", twips(10260, 7800, 1000, 350));

    // Keyboard focus moves through the three bottom buttons in the order listed.
    tabOrder({Command7, Command1, Command8});

    connect(Command1, &QPushButton::clicked, this, &Formjian::Command1_Click);
    connect(Command8, &QPushButton::clicked, this, &Formjian::Command8_Click);

    // Runs after every widget and connection exists.
    Form_Load();
}

void Formjian::Form_Load()
{
    trimWindowMenu(this);
}

void Formjian::Command1_Click()
{
    screens::returnToStart();
}

void Formjian::Command8_Click()
{
    screens::endProgram();
}
