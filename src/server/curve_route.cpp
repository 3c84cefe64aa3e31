/*
 * Answers a curve request on a copy of the session's parameter image: the view is rebuilt for the
 * wanted channel, that channel's bands are loaded into a fresh graph state, and each loaded slot's
 * response is computed and summed into one dB value per grid column. The sum becomes [frequency,
 * dB] pairs and the loaded bands become band, hz and db objects, all rounded to hundredths.
 */
#include "curve_route.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

#include "control_table.h"
#include "graph_bands.h"
#include "ui_text.h"

namespace {

constexpr int MicBChannel = 2;

// Rounds to two decimals: 1.236 becomes 123.6, rounds to 124, and comes back as 1.24.
double Rounded(double x) { return std::round(x * 100) / 100; }

}  // namespace

ApiAnswer AnswerCurve(ServedDevice& device, const QString& channel) {
  bool number = false;
  const int wanted = channel.toInt(&number);
  // MIC B has no view channel of its own: the MIC page shows it in channel 1's place.
  const int viewChannel = wanted == MicBChannel ? 1 : wanted;
  if (!number || wanted < 0 || wanted >= EqChannelCount || !HasGraph(viewChannel))
    return ErrorAnswer(404, UiText("Panel", "this channel has no equaliser"));
  if (!device.ValuesKnown()) return ErrorAnswer(503, UiText("Panel", "the device has not been connected yet"));

  ParamImage image = device.Session().image;
  // Only the copy changes, so the device's session keeps its own MIC group: channel 2 shows group
  // B, every other channel group A.
  image.MicGroupB = wanted == MicBChannel ? 1 : 0;
  RebuildView(image, image.ActiveBank);
  const ControlTable noControls{};  // a client has no controls to bind the bands to
  GraphState graph;
  const std::optional<LoadedBands> loaded = LoadGraphBands(graph, image, noControls, AllGraphBands, viewChannel);
  // With no bands loaded, last is -1 and no slot response is computed.
  const int last = loaded ? loaded->LastSlot() : -1;
  for (int slot = 0; slot <= last; ++slot) ComputeSlotResponse(graph, slot);
  ResponseRow sum{};
  SumSlotResponses(graph, last, sum);

  QJsonArray points;
  for (std::size_t column = 0; column < sum.size(); ++column)
    points.append(QJsonArray{Rounded(FrequencyOfColumn(static_cast<double>(column))), Rounded(sum[column])});
  QJsonArray bands;
  for (int band = 0; loaded && band < loaded->bands; ++band) {
    const GraphBand& slot = graph.GraphBands[static_cast<std::size_t>(band)];
    bands.append(QJsonObject{{"band", band + 1}, {"hz", Rounded(slot.frequency)}, {"db", Rounded(slot.gain)}});
  }
  return {200, QJsonObject{{"channel", wanted}, {"points", points}, {"bands", bands}}};
}
