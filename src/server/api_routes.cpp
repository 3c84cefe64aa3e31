/*
 * Answers the /api/v1 requests. The path after the root is split into percent-decoded segments,
 * which lead to health, the device list, a device's summary, its curve, its parameters, its mode
 * file or its commands. A parameter write is judged in a fixed order: the device must have been
 * read and not be key-locked, then come the body's shape, the step or value, the user level and
 * last the revision. Only after all of these does it reach ServedDevice::Write. The answer is 202
 * with "pending" true when the device does not send now, else 200.
 */
#include "api_routes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "curve_route.h"
#include "device_routes.h"
#include "modefile_routes.h"
#include "ui_text.h"

namespace {

constexpr char ApiRoot[] = "/api/v1";

ApiAnswer NotFound() { return ErrorAnswer(404, UiText("Panel", "no such resource")); }

// Each device shows its id and the "phase" field of its own Summary.
QJsonObject Health(const std::vector<std::unique_ptr<ServedDevice>>& devices) {
  QJsonArray states;
  for (const auto& device : devices)
    states.append(QJsonObject{{"id", device->Id()}, {"phase", device->Summary().value("phase")}});
  return QJsonObject{{"status", "ok"}, {"devices", states}};
}

// "<rev>", W/"<rev>" or a bare number; none for anything else.
std::optional<qint64> RevisionOf(QByteArray tag) {
  // Example: ` W/"42" ` trims to `W/"42"`, loses "W/" and its quotes, and yields 42; `"abc"` or
  // `-3` yield none.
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
  // Each return of StepOfObject sets exactly one of these two.
  std::optional<std::int32_t> step;
  std::optional<ApiAnswer> refusal;
};

// `extra`: the fields an item may carry besides the step or value (a list item's id and revision).
WantedStep StepOfObject(const QJsonObject& object, const ServedParameter& parameter, int extra = 0) {
  const bool hasStep = object.contains("step"), hasValue = object.contains("value");
  // Equal flags refuse both keys or neither key. The size check refuses any field beyond these. A
  // list item {"id": "x", "rev": 3, "step": 5} has size 3 = 1 + 2.
  if (hasStep == hasValue || object.size() != 1 + extra)
    return {std::nullopt, ErrorAnswer(400, UiText("Panel", "give either \"step\" or \"value\""))};
  const QJsonObject range{{"min", parameter.range.low}, {"max", parameter.range.high}};
  if (hasStep) {
    const QJsonValue step = object.value("step");
    const double n = step.toDouble();
    // Qt holds every JSON number as a double, so 3.0 passes and 3.5 is refused.
    if (!step.isDouble() || n != std::floor(n))
      return {std::nullopt, ErrorAnswer(400, UiText("Panel", "\"step\" is a whole number"))};
    // The range is checked before the cast, so the cast only sees numbers within the parameter's
    // own int32 bounds.
    if (n < parameter.range.low || n > parameter.range.high)
      return {std::nullopt, ErrorAnswer(422, UiText("Panel", "the step is outside the parameter's range"), range)};
    return {static_cast<std::int32_t>(n), std::nullopt};
  }
  const QJsonValue value = object.value("value");
  if (!value.isDouble()) return {std::nullopt, ErrorAnswer(400, UiText("Panel", "\"value\" is a number"))};
  // A physical value is only taken where both end steps have a number and NearestStep finds a
  // step; a list or a switch answers 422.
  const std::optional<double> low = CellValueNumber(parameter.address, parameter.range.low);
  const std::optional<double> high = CellValueNumber(parameter.address, parameter.range.high);
  const std::optional<std::int32_t> nearest = NearestStep(parameter, value.toDouble());
  if (!nearest || !low || !high)
    return {std::nullopt, ErrorAnswer(422, UiText("Panel", "this parameter takes a step, not a value"), range)};
  // The low step may map to the larger number, so the ends are ordered. The refusal then reports
  // physical bounds, not steps.
  const double least = std::min(*low, *high), most = std::max(*low, *high);
  if (value.toDouble() < least || value.toDouble() > most)
    return {std::nullopt, ErrorAnswer(422, UiText("Panel", "the value is outside the parameter's range"),
                                      QJsonObject{{"min", least}, {"max", most}})};
  return {nearest, std::nullopt};
}

// Why no write may reach the device now, or none.
std::optional<ApiAnswer> WriteRefusal(const ServedDevice& device) {
  // A device that was never read is reported before its key lock.
  if (!device.ValuesKnown()) return NeverReadRefusal();
  if (device.Locked()) return KeyLockRefusal();
  return std::nullopt;
}

// A parameter whose control the window disables at the user level User.
std::optional<ApiAnswer> LevelRefusal(const ServedDevice& device, const ServedParameter& parameter) {
  if (!parameter.needsAdministrators || device.Administrator()) return std::nullopt;
  return ErrorAnswer(403, UiText("Panel", "this parameter needs the user level Administrators"));
}

std::optional<ApiAnswer> StaleRefusal(const ServedDevice& device, const ServedParameter& parameter, qint64 expected) {
  // `expected` is never negative here, because RevisionOf and the list's "rev" check refuse
  // negatives, so the cast keeps its value.
  if (static_cast<std::uint64_t>(expected) == device.ParameterRev(parameter.address)) return std::nullopt;
  return ErrorAnswer(409, UiText("Panel", "the parameter has changed since that revision"),
                     QJsonObject{{"current", device.ParameterState(parameter)}});
}

ApiAnswer WriteParameter(const ApiRequest& request, ServedDevice& device, const ServedParameter& parameter) {
  if (std::optional<ApiAnswer> refusal = WriteRefusal(device)) return *refusal;
  std::optional<qint64> expected;
  // Without If-Match the write is unconditional; a header that parses to no revision is refused
  // rather than ignored.
  if (!request.ifMatch.isEmpty()) {
    expected = RevisionOf(request.ifMatch);
    if (!expected) return ErrorAnswer(400, UiText("Panel", "If-Match holds no revision"));
  }
  const QJsonDocument document = QJsonDocument::fromJson(request.body);
  if (!document.isObject()) return ErrorAnswer(400, UiText("Panel", "the body is not a JSON object"));
  const WantedStep wanted = StepOfObject(document.object(), parameter);
  if (wanted.refusal) return *wanted.refusal;
  // The user level is judged after the body, so a malformed body answers 400 even where the level
  // would also refuse.
  if (std::optional<ApiAnswer> refusal = LevelRefusal(device, parameter)) return *refusal;
  if (expected)
    if (std::optional<ApiAnswer> stale = StaleRefusal(device, parameter, *expected)) return *stale;
  const StepWrite write{&parameter, *wanted.step};
  // The single write goes to the same Write as a list, as a list of one.
  device.Write({&write, 1});
  QJsonObject state = device.ParameterState(parameter);
  // The state is read after the write, so it already shows the new step.
  const bool pending = !device.SendsNow();
  state.insert("pending", pending);
  return {pending ? 202 : 200, state};
}

// The first item's refusal, with its index in the list.
ApiAnswer ItemRefusal(ApiAnswer refusal, qsizetype index) {
  // The item's index is added beside the "error" field and any extra fields of the refusal.
  QJsonObject body = refusal.body.toObject();
  body.insert("index", static_cast<qint64>(index));
  refusal.body = body;
  return refusal;
}

// A list of writes: every item is judged before any is written, so a list is written whole or not
// at all.
ApiAnswer WriteParameters(const ApiRequest& request, ServedDevice& device, const ParameterCatalogue& catalogue) {
  if (std::optional<ApiAnswer> refusal = WriteRefusal(device)) return *refusal;
  const QJsonDocument document = QJsonDocument::fromJson(request.body);
  if (!document.isArray()) return ErrorAnswer(400, UiText("Panel", "the body is not a JSON list"));
  const QJsonArray items = document.array();
  std::vector<StepWrite> writes;
  for (qsizetype i = 0; i < items.size(); ++i) {
    // toObject turns a non-object into an empty object, so isObject is checked as well.
    const QJsonObject item = items[i].toObject();
    if (!items[i].isObject() || !item.value("id").isString())
      return ItemRefusal(ErrorAnswer(400, UiText("Panel", "each change is an object with an \"id\"")), i);
    const ServedParameter* parameter = catalogue.Find(item.value("id").toString());
    if (!parameter) return ItemRefusal(ErrorAnswer(404, UiText("Panel", "no such parameter")), i);
    const bool conditional = item.contains("rev");
    // An item carries its "id" and, when conditional, its "rev" besides the step or value.
    const WantedStep wanted = StepOfObject(item, *parameter, conditional ? 2 : 1);
    if (wanted.refusal) return ItemRefusal(*wanted.refusal, i);
    if (std::optional<ApiAnswer> refusal = LevelRefusal(device, *parameter)) return ItemRefusal(*refusal, i);
    if (conditional) {
      const QJsonValue rev = item.value("rev");
      // "rev" must be a whole number that is not negative before toInteger reads it.
      if (!rev.isDouble() || rev.toDouble() < 0 || rev.toDouble() != std::floor(rev.toDouble()))
        return ItemRefusal(ErrorAnswer(400, UiText("Panel", "\"rev\" is a revision number")), i);
      if (std::optional<ApiAnswer> stale = StaleRefusal(device, *parameter, rev.toInteger()))
        return ItemRefusal(*stale, i);
    }
    // Nothing is written while the list is being judged, so the first refused item leaves the
    // device untouched.
    writes.push_back({parameter, *wanted.step});
  }
  // Every item is written in one call, in list order. An empty list writes nothing and answers
  // with an empty "parameters" list.
  device.Write(writes);
  QJsonArray states;
  for (const StepWrite& write : writes) states.append(device.ParameterState(*write.parameter));
  const bool pending = !device.SendsNow();
  return {pending ? 202 : 200, QJsonObject{{"parameters", states}, {"pending", pending}}};
}

ApiAnswer AnswerParameters(const ApiRequest& request, const QStringList& segments, ServedDevice& device,
                           const ParameterCatalogue& catalogue) {
  // The segments are devices, the device id, parameters and an optional parameter id.
  if (segments.size() > 4) return NotFound();
  const bool get = request.method == "GET";
  if (segments.size() == 3) {
    if (get) return {200, device.Parameters()};
    return request.method == "PATCH" ? WriteParameters(request, device, catalogue) : NotAllowed();
  }
  // The parameter is found by its id in the catalogue, which is shared by all devices.
  const ServedParameter* parameter = catalogue.Find(segments[3]);
  if (!parameter) return ErrorAnswer(404, UiText("Panel", "no such parameter"));
  if (get) return {200, device.ParameterState(*parameter)};
  if (request.method == "PUT") return WriteParameter(request, device, *parameter);
  return NotAllowed();
}

}  // namespace

// "error" is inserted last, so an "error" key in `more` is replaced by the reason.
ApiAnswer ErrorAnswer(int status, const QString& reason, const QJsonObject& more) {
  QJsonObject body = more;
  body.insert("error", reason);
  return {status, body};
}

ApiAnswer ErrorAnswer(int status, const std::string& reason, const QJsonObject& more) {
  return ErrorAnswer(status, QString::fromStdString(reason), more);
}

ApiAnswer NotAllowed() { return ErrorAnswer(405, UiText("Panel", "this method is not offered here")); }

ApiAnswer NeverReadRefusal() { return ErrorAnswer(503, UiText("Panel", "the device has not been connected yet")); }

ApiAnswer KeyLockRefusal() { return ErrorAnswer(423, UiText("Panel", "the device's key lock holds the panel")); }

ApiAnswer AnswerApi(const ApiRequest& request, const std::vector<std::unique_ptr<ServedDevice>>& devices,
                    const ParameterCatalogue& catalogue, PasswordAttempts& attempts) {
  if (!request.path.startsWith(ApiRoot)) return NotFound();
  // sizeof counts the terminating null of ApiRoot, hence the minus one.
  QByteArray rest = request.path.mid(static_cast<qsizetype>(sizeof ApiRoot) - 1);
  // With the trailing slash chopped and empty segments skipped, "/api/v1/devices/" and
  // "/api/v1//devices" both give ["devices"].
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
  // A device is chosen by exact match of its Id with the second segment.
  const auto found =
      std::find_if(devices.begin(), devices.end(), [&](const auto& device) { return device->Id() == segments[1]; });
  if (found == devices.end()) return ErrorAnswer(404, UiText("Panel", "no such device"));
  ServedDevice& device = **found;
  if (segments.size() == 2) return get ? ApiAnswer{200, device.Summary()} : NotAllowed();
  // The curve needs exactly one name after "curve"; any other length falls through to the device
  // commands.
  if (segments[2] == QLatin1String("curve") && segments.size() == 4)
    return get ? AnswerCurve(device, segments[3]) : NotAllowed();
  if (segments[2] == QLatin1String("parameters")) return AnswerParameters(request, segments, device, catalogue);
  if (segments.size() == 3 && segments[2] == QLatin1String("modefile")) return AnswerModeFile(request, device);
  // Any other path below the device goes to its commands with the segments after the device id. No
  // answer there means 404.
  if (std::optional<ApiAnswer> answer = AnswerDeviceCommand(request, segments.mid(2), device, attempts)) return *answer;
  return NotFound();
}
