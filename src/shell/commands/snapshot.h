// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include "design/design_file.h"

#include <optional>

// The state of the program taken from the screens, and put back on them. The fields are the
// data, so the state is every named control of every loaded screen, the distance series, and
// which screen is shown.
namespace design {

State take();

// Puts the state on the screens: the same screens loaded, every control as it was, signals
// blocked so that no handler runs. The state is checked against the screens first; a state
// that does not fit them changes nothing and gives the reason in Chinese. With `showScreen`
// false (the command line) no screen is shown.
std::optional<QString> restore(const State &state, bool showScreen = true);

} // namespace design
