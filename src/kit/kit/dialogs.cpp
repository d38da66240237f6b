// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#include "dialogs.h"

#include <QtGlobal>

namespace {
// Set by setDialogs and read by dialogs(); null until a service is installed, which dialogs()
// asserts.
DialogService *current = nullptr;
}

DialogService &dialogs()
{
    Q_ASSERT_X(current, "dialogs", "no dialog service installed");
    return *current;
}

void setDialogs(DialogService *service)
{
    current = service;
}
