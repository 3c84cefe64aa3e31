#pragma once
// The look shared by the band panel's edits and the graph's band editor: each value edit is one row
// high with its up-down arrows beside it.

inline constexpr int BandEditHeight = 19;
inline constexpr int BandSpinWidth = 12;
