#pragma once
// Image codes: what a unit code shows, its unit code / 100. A red unit of grade g shows
// 610 + g, a blue one 620 + g; 624 is the selection marker drawn over a selected unit, and
// 0 stands for no picture (an empty cell, or a unit hidden from this machine's player).

namespace cizhen {

inline constexpr int kNoImage = 0;
inline constexpr int kRedImageBase = 610;   // a red unit of grade 0
inline constexpr int kBlueImageBase = 620;  // a blue unit of grade 0
inline constexpr int kRedGrade3Image = kRedImageBase + 3;
inline constexpr int kBlueGrade3Image = kBlueImageBase + 3;
inline constexpr int kSelectionImage = kBlueImageBase + 4;
// A unit code's image lies from its side's base up to base + 4: the grades and what follows.
inline constexpr int kImageCodesPerSide = 5;

}  // namespace cizhen
