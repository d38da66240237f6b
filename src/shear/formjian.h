#pragma once

#include "app/screen.h"

class QGroupBox;
class QPushButton;

// 受剪螺栓设计: a bolt fitted in a reamed hole that carries the lateral load of the group in
// shear, sized for the most loaded bolt and checked against crushing of the hole wall.
class Formjian : public Screen
{
    Q_OBJECT

public:
    Formjian();

    QGroupBox *Frame1, *Frame5, *Frame7, *Frame10, *Frame11;
    QPushButton *Command7, *Command1, *Command8;

    void Form_Load();
    void Command1_Click();
    void Command8_Click();
};
