// SPDX-FileCopyrightText: 2026 The boltdesign developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

// Stretches of the typical road, typed and clicked as a user does, for the tests that need a
// design to work on.
namespace roads {

// The start screen up to "下一步": K 1.2, m 1, μs 0.15, Z 4, the distances ri as given,
// steel under variable load, FΣ 8944 (the resultant of Fv and Fh), Fv 4000, Lt 200, αmin 30°, the
// exact F″, no gasket, Kc 0.25, Fh 8000, F′ taken, Li 200 200 50 50, Lmax 200, Lfv 100, Lfh 50, Mv
// and Mh the same way, F and Fo; then "下一步" to the tight-bolt screen.
void groupAnalysis(const QStringList &ri, const QString &preloadTaken);

// The group analysis with F′取 25000 and ri 100 ×4, then the tight-bolt screen through every
// check: grade B, 8.8, σs 640, σb 800, d 16, S 3, M27 with d1 23.752, a face of L × 500,
// [σp] 380, εσ 0.71, Kσ 4.8, Sa 2.5 (L 40 opens the joint, 400 keeps it closed).
void tightBolt(const QString &faceLength);

// From the start screen to the reamed-hole screen, through the bearing check: F 10000, Z 4,
// m 1, steel, ri 100 ×4, rmax 100, L 200, αmin 0°, hmin 20 on steel, grade A, class 8.8,
// σb 800, σs 640 (left: [τ] 256, [σp] 512), Fs, d, size M20.
void reamedHoleBolt();

// From the start screen to the loose-bolt screen, filled in: F 10000, Z 4, grade C, class 4.6,
// σs 240, S 1.5, size M6, d1 4.917 (the loose example report).
void looseBolt();

} // namespace roads
