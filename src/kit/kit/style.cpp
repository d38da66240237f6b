// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "style.h"

#include "widgets.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// Below this, two colours side by side do not tell an edge.
constexpr double kEdge = 1.5;

// A window lightness under 128 on the 0 to 255 scale counts as dark: 127 is dark, 128 is light.
bool darkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

// Lets the wrapped style paint every primitive, then outlines line-edit panels and option or check
// marks on top where the palette leaves them unseen.
class VisibleStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A field edge needs the widget for its input mark and its parent's window colour; mark
        // outlines are drawn only under a dark palette.
        if (element == PE_PanelLineEdit && widget)
            drawFieldEdge(option, painter, widget);
        else if ((element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox)
                 && darkPalette(option->palette))
            drawMarkEdge(element, option, painter);
    }

private:
    // A field's edge: solid where its background does not stand out from the window (under a
    // dark palette the style's own frame is as dark as the window), dashed on a locked input.
    static void drawFieldEdge(const QStyleOption *option, QPainter *painter, const QWidget *widget)
    {
        const bool input = isInput(widget);
        const bool locked = input && !widget->isEnabled();
        const QColor background = option->palette.color(QPalette::Base);
        // The field is compared with the window it sits on; a field with no parent uses its own
        // palette.
        const QWidget *around = widget->parentWidget() ? widget->parentWidget() : widget;
        const QColor window = around->palette().color(QPalette::Window);
        // Under a dark palette, a base and window at 1.2 : 1 count as unseen; under a light
        // palette nothing does.
        const bool unseen = darkPalette(option->palette) && contrast(background, window) < kEdge;
        if (!locked && !unseen)
            return;
        painter->save();
        QPen pen(option->palette.color(QPalette::Active, QPalette::WindowText));
        pen.setWidth(1);
        if (locked)
            pen.setStyle(Qt::DashLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // Shrunk by one pixel right and bottom so the one-pixel outline stays inside the option's
        // rect.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    static void drawMarkEdge(PrimitiveElement element, const QStyleOption *option,
                             QPainter *painter)
    {
        painter->save();
        // Only the round radio mark is antialiased; a check box's square edge stays on whole
        // pixels.
        painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
        painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::WindowText), 1));
        painter->setBrush(Qt::NoBrush);
        // The half-pixel inset centres the one-pixel pen on the outermost pixels, so the outline
        // is not clipped.
        const QRectF mark = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (element == PE_IndicatorRadioButton)
            painter->drawEllipse(mark);
        else
            painter->drawRect(mark);
        painter->restore();
    }
};

double luminance(const QColor &c)
{
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

// Symmetric in its arguments: equal colours give 1, and black against white gives (1 + 0.05) / (0
// + 0.05) = 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void useVisibleStyle()
{
    // The application owns its style; this keeps it known as installed.
    static const QStyle *const installed = [] {
        // Wraps a fresh instance of the current style by name, so the proxy does not hold the
        // style the application replaces.
        auto *style = new VisibleStyle(QStyleFactory::create(QApplication::style()->name()));
        QApplication::setStyle(style);
        return style;
    }();
    Q_UNUSED(installed);
}

} // namespace kit
