/*
 * Fixed opaque colours that the board painting shares for pens, brushes and fonts.
 */
#pragma once

#include <QColor>

namespace cizhen::colours {

inline const QColor kGreen{0, 128, 0};
inline const QColor kBlue{0, 0, 255};
inline const QColor kRed{255, 0, 0};
inline const QColor kSilver{192, 192, 192};
inline const QColor kWhite{255, 255, 255};

}  // namespace cizhen::colours
