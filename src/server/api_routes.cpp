#include "api_routes.h"

#include "curve_route.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

constexpr char ApiRoot[] = "/api/v1";

ApiAnswer NotFound() { return ErrorAnswer(404, QStringLiteral("no such resource")); }
ApiAnswer NotAllowed() { return ErrorAnswer(405, QStringLiteral("this method is not offered here")); }

QJsonObject Health(const std::vector<std::unique_ptr<ServedDevice>>& devices) {
  QJsonArray states;
  for (const auto& device : devices)
    states.append(QJsonObject{{"id", device->Id()}, {"phase", device->Summary().value("phase")}});
  return QJsonObject{{"status", "ok"}, {"devices", states}};
}

// "<rev>", W/"<rev>" or a bare number; none for anything else.
std::optional<qint64> RevisionOf(QByteArray tag) {
  tag = tag.trimmed();
  if (tag.startsWith("W/")) tag = tag.mid(2);
  if (tag.size() >= 2 && tag.startsWith('"') && tag.endsWith('"')) tag = tag.mid(1, tag.size() - 2);
  bool number = false;
  const qint64 rev = tag.toLongLong(&number);
  if (!number || rev < 0) return std::nullopt;
  return rev;
}

// The step a write asks for: {"step": n} or {"value": x}, never both.
struct WantedStep {
  std::optional<std::int32_t> step;
  std::optional<ApiAnswer> refusal;
};

WantedStep StepOfBody(const QByteArray& body, const ServedParameter& parameter) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    return {std::nullopt, ErrorAnswer(400, QStringLiteral("the body is not a JSON object"))};
  const QJsonObject object = document.object();
  const bool hasStep = object.contains("step"), hasValue = object.contains("value");
  if (hasStep == hasValue || object.size() != 1)
    return {std::nullopt, ErrorAnswer(400, QStringLiteral("give either \"step\" or \"value\""))};
  const QJsonObject range{{"min", parameter.range.low}, {"max", parameter.range.high}};
  if (hasStep) {
    const QJsonValue step = object.value("step");
    const double n = step.toDouble();
    if (!step.isDouble() || n != std::floor(n))
      return {std::nullopt, ErrorAnswer(400, QStringLiteral("\"step\" is a whole number"))};
    if (n < parameter.range.low || n > parameter.range.high)
      return {std::nullopt, ErrorAnswer(422, QStringLiteral("the step is outside the parameter's range"), range)};
    return {static_cast<std::int32_t>(n), std::nullopt};
  }
  const QJsonValue value = object.value("value");
  if (!value.isDouble()) return {std::nullopt, ErrorAnswer(400, QStringLiteral("\"value\" is a number"))};
  const std::optional<double> low = CellValueNumber(parameter.address, parameter.range.low);
  const std::optional<double> high = CellValueNumber(parameter.address, parameter.range.high);
  const std::optional<std::int32_t> nearest = NearestStep(parameter, value.toDouble());
  if (!nearest || !low || !high)
    return {std::nullopt, ErrorAnswer(422, QStringLiteral("this parameter takes a step, not a value"), range)};
  const double least = std::min(*low, *high), most = std::max(*low, *high);
  if (value.toDouble() < least || value.toDouble() > most)
    return {std::nullopt, ErrorAnswer(422, QStringLiteral("the value is outside the parameter's range"),
                                      QJsonObject{{"min", least}, {"max", most}})};
  return {nearest, std::nullopt};
}

ApiAnswer WriteParameter(const ApiRequest& request, ServedDevice& device, const ServedParameter& parameter) {
  if (!device.ValuesKnown()) return ErrorAnswer(503, QStringLiteral("the device has not been connected yet"));
  std::optional<qint64> expected;
  if (!request.ifMatch.isEmpty()) {
    expected = RevisionOf(request.ifMatch);
    if (!expected) return ErrorAnswer(400, QStringLiteral("If-Match holds no revision"));
  }
  const WantedStep wanted = StepOfBody(request.body, parameter);
  if (wanted.refusal) return *wanted.refusal;
  if (expected && static_cast<std::uint64_t>(*expected) != device.ParameterRev(parameter.address))
    return ErrorAnswer(409, QStringLiteral("the parameter has changed since that revision"),
                       QJsonObject{{"current", device.ParameterState(parameter)}});
  device.Write(parameter, *wanted.step);
  QJsonObject state = device.ParameterState(parameter);
  const bool pending = !device.SendsNow();
  state.insert("pending", pending);
  return {pending ? 202 : 200, state};
}

}  // namespace

ApiAnswer ErrorAnswer(int status, const QString& reason, const QJsonObject& more) {
  QJsonObject body = more;
  body.insert("error", reason);
  return {status, body};
}

ApiAnswer AnswerApi(const ApiRequest& request, const std::vector<std::unique_ptr<ServedDevice>>& devices,
                    const ParameterCatalogue& catalogue) {
  if (!request.path.startsWith(ApiRoot)) return NotFound();
  QByteArray rest = request.path.mid(static_cast<qsizetype>(sizeof ApiRoot) - 1);
  if (rest.endsWith('/')) rest.chop(1);
  QStringList segments;
  for (const QByteArray& segment : rest.split('/'))
    if (!segment.isEmpty()) segments << QUrl::fromPercentEncoding(segment);
  const bool get = request.method == "GET";

  if (segments == QStringList{"health"}) return get ? ApiAnswer{200, Health(devices)} : NotAllowed();
  if (segments.isEmpty() || segments[0] != QLatin1String("devices")) return NotFound();
  if (segments.size() == 1) {
    if (!get) return NotAllowed();
    QJsonArray list;
    for (const auto& device : devices) list.append(device->Summary());
    return {200, list};
  }
  const auto found =
      std::find_if(devices.begin(), devices.end(), [&](const auto& device) { return device->Id() == segments[1]; });
  if (found == devices.end()) return ErrorAnswer(404, QStringLiteral("no such device"));
  ServedDevice& device = **found;
  if (segments.size() == 2) return get ? ApiAnswer{200, device.Summary()} : NotAllowed();
  if (segments[2] == QLatin1String("curve") && segments.size() == 4)
    return get ? AnswerCurve(device, segments[3]) : NotAllowed();
  if (segments[2] != QLatin1String("parameters") || segments.size() > 4) return NotFound();
  if (segments.size() == 3) return get ? ApiAnswer{200, device.Parameters()} : NotAllowed();
  const ServedParameter* parameter = catalogue.Find(segments[3]);
  if (!parameter) return ErrorAnswer(404, QStringLiteral("no such parameter"));
  if (get) return {200, device.ParameterState(*parameter)};
  if (request.method == "PUT") return WriteParameter(request, device, *parameter);
  return NotAllowed();
}
