#pragma once

#include "app/screen.h"

class QGroupBox;
class QPushButton;
class QTabWidget;

// 紧螺栓设计: one preloaded bolt of the group analysed on the start screen, sized for its
// total tension and checked at the joint face and for fatigue.
class Formjin2 : public Screen
{
    Q_OBJECT

public:
    Formjin2();

    QGroupBox *Frame1, *Frame4;
    QTabWidget *SSTab1;
    QPushButton *Command1, *Command2, *Command6;

    void Form_Load();
    void Command1_Click();
    void Command6_Click();
};
