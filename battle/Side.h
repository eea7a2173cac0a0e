#pragma once
// The two sides of the board: red holds the top, blue the bottom.

namespace cizhen {

enum class Side { Red = 1, Blue = 2 };

inline constexpr Side opposite(Side side) { return side == Side::Red ? Side::Blue : Side::Red; }

}  // namespace cizhen
