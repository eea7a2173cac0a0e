#pragma once

#include <QColor>

namespace cizhen::colours {

inline const QColor kGreen{0, 128, 0};
inline const QColor kBlue{0, 0, 255};
inline const QColor kRed{255, 0, 0};
inline const QColor kSilver{192, 192, 192};
inline const QColor kWhite{255, 255, 255};
// The words of a selected or just moved unit: dark enough to read on the selection marker's
// pale yellow and on a unit picture's pale blue or pink, and unlike the usual blue.
inline const QColor kBrown{153, 51, 0};

}  // namespace cizhen::colours
