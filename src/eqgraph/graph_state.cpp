/*
 * MIC B comes first; channels up to 4 are inputs, the rest are outputs.
 */
#include "graph_state.h"

std::uint32_t CurveColourOf(int channel, bool micB) {
  constexpr int LastInputChannel = 4;
  return micB ? CurveMicBColour : channel <= LastInputChannel ? CurveInputColour : CurveOutputColour;
}
