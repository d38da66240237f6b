// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

class QColor;

// The toolkit's style, with what a dark or high-contrast palette leaves unseen drawn from the
// palette's text colour: the edge of a field that does not stand out from the window, the
// outline of an option or a check box, and a dashed edge on a locked input, which has the grey
// of a result field and tells itself from one by more than colour.
namespace kit {

// Installs the style once, over the style the application has.
void useVisibleStyle();

// The contrast of two colours as WCAG measures it, from 1 to 21.
double contrast(const QColor &a, const QColor &b);

} // namespace kit
