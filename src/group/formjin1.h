#pragma once

#include "app/screen.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// 螺栓设计, the start screen: the analysis of the bolt group (residual preload, preload,
// working load and total tension of the most loaded bolt), and the choice of the bolt type
// that leads to the design screens.
class Formjin1 : public Screen
{
    Q_OBJECT

public:
    Formjin1();

    QGroupBox *Frame1, *Frame5, *Frame3, *Frame2;
    QRadioButton *Optjiao, *Optsong, *Optjin;
    QLabel *Label1;
    QLineEdit *Textk;
    QPushButton *Command5, *Command8;

    void Form_Load();
    void Optjiao_Click();
    void Optsong_Click();
    void Command5_Click();
    void Command8_Click();
    void Textk_GotFocus();
};
