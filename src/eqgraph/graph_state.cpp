#include "graph_state.h"

GraphState graphState;

std::uint32_t CurveColourOf(int channel, bool micB) {
  constexpr int LastInputChannel = 4;
  return micB ? CurveMicBColour : channel <= LastInputChannel ? CurveInputColour : CurveOutputColour;
}
