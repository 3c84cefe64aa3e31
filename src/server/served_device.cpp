#include "served_device.h"

#include <QTimer>
#include <utility>

#include "link_session.h"
#include "send_state.h"
#include "senders.h"
#include "view_changes.h"
#include "sync_state.h"

namespace {

const char* PhaseName(SessionPhase phase) {
  switch (phase) {
    case SessionPhase::Idle: return "idle";
    case SessionPhase::Searching: return "searching";
    case SessionPhase::Downloading: return "downloading";
    case SessionPhase::Connected: return "connected";
    case SessionPhase::Recalling: return "recalling";
    case SessionPhase::SavingPreset: return "saving-preset";
    case SessionPhase::Reloading: return "reloading";
    case SessionPhase::Uploading: return "uploading";
    case SessionPhase::WaitingForLostPort: return "waiting";
    case SessionPhase::Lost: return "lost";
    case SessionPhase::Failed: return "failed";
  }
  return "idle";
}

}  // namespace

const char* OriginName(ChangeOrigin origin) {
  switch (origin) {
    case ChangeOrigin::Window: return "window";
    case ChangeOrigin::Api: return "api";
    case ChangeOrigin::Device: return "device";
  }
  return "device";
}

ServedDevice::ServedDevice(QString id, QString port, DeviceSession& session, const ParameterCatalogue& catalogue,
                           QObject* parent)
    : QObject(parent),
      id_(std::move(id)),
      port_(std::move(port)),
      session_(session),
      catalogue_(catalogue),
      revs_(catalogue.All().size(), 0),
      published_(session.image.ViewTable) {
  // A session already connected (the window's, served beside it) has its values.
  valuesKnown_ = session.link.FirstRefreshStage != 0;
  session_.observer = this;
}

ServedDevice::~ServedDevice() {
  if (session_.observer == this) session_.observer = nullptr;
}

std::uint64_t ServedDevice::ParameterRev(ParamAddress address) const {
  const ServedParameter* parameter = catalogue_.At(address);
  return parameter ? revs_[static_cast<std::size_t>(parameter - catalogue_.All().data())] : 0;
}

bool ServedDevice::SendsNow() const { return session_.Phase() == SessionPhase::Connected; }

void ServedDevice::Write(const ServedParameter& parameter, std::int32_t step) {
  {
    ChangeOriginScope api(session_, ChangeOrigin::Api);
    // A band's field travels in its band's frame, as the band edits send it.
    if (IsBandField(parameter.address))
      WriteEqField(session_, parameter.address, step);
    else
      WriteParam(session_, parameter.address, step);
  }
  Publish();
}

void ServedDevice::ViewValueStored(ParamAddress address, ChangeOrigin origin) {
  origins_[address] = origin;
  otherOrigin_ = origin;  // what a bank switch's rebuild changes comes from the switch
  PostPublish();
}

void ServedDevice::ViewReloaded() {
  valuesKnown_ = true;
  origins_.clear();
  otherOrigin_ = ChangeOrigin::Device;
  PostPublish();
}

void ServedDevice::PostPublish() {
  if (publishPosted_) return;
  publishPosted_ = true;
  QTimer::singleShot(0, this, [this] { Publish(); });
}

void ServedDevice::Publish() {
  publishPosted_ = false;
  const auto& view = session_.image.ViewTable;
  QJsonArray changes;
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < catalogue_.All().size(); ++i) {
    const ServedParameter& parameter = catalogue_.All()[i];
    const auto channel = static_cast<std::size_t>(ChannelOf(parameter.address));
    const auto slot = static_cast<std::size_t>(SlotOf(parameter.address));
    if (view[channel][slot] == published_[channel][slot]) continue;
    const auto reported = origins_.find(parameter.address);
    const ChangeOrigin origin = reported != origins_.end() ? reported->second : otherOrigin_;
    changed.push_back(i);
    changes.append(QJsonObject{{"id", parameter.id},
                               {"step", view[channel][slot]},
                               {"text", QString::fromStdString(CellValueText(parameter.address, view[channel][slot]))},
                               {"origin", QString::fromLatin1(OriginName(origin))}});
  }
  published_ = view;
  origins_.clear();
  otherOrigin_ = ChangeOrigin::Device;
  if (changed.empty()) return;
  ++rev_;
  for (std::size_t i : changed) revs_[i] = rev_;
  emit Published(
      QJsonObject{{"type", "changes"}, {"device", id_}, {"rev", static_cast<qint64>(rev_)}, {"changes", changes}});
}

QJsonObject ServedDevice::Summary() const {
  return QJsonObject{{"id", id_},
                     {"port", port_.isEmpty() ? QString::fromStdString(session_.link.LinkPort) : port_},
                     {"phase", QString::fromLatin1(PhaseName(session_.Phase()))},
                     {"identity", QString::fromStdString(session_.link.LinkIdentity)},
                     {"pending", SummariseSync(session_).changes},
                     {"rev", static_cast<qint64>(rev_)}};
}

QJsonObject ServedDevice::ParameterState(const ServedParameter& parameter) const {
  const std::int32_t step = ViewValue(session_.image, parameter.address);
  const std::optional<double> number = CellValueNumber(parameter.address, step);
  QJsonArray choices;
  // A list or a switch: no step of it has a number (a pass filter's "Off" at one end does not make
  // it one).
  if (!CellValueNumber(parameter.address, parameter.range.low) &&
      !CellValueNumber(parameter.address, parameter.range.high))
    for (std::int32_t choice = parameter.range.low; choice <= parameter.range.high; ++choice)
      choices.append(QString::fromStdString(CellValueText(parameter.address, choice)));
  return QJsonObject{{"id", parameter.id},
                     {"name", parameter.name},
                     {"group", parameter.group},
                     {"page", parameter.page},
                     {"control", parameter.control},
                     {"step", step},
                     {"text", QString::fromStdString(CellValueText(parameter.address, step))},
                     {"value", number ? QJsonValue(*number) : QJsonValue()},
                     {"min", parameter.range.low},
                     {"max", parameter.range.high},
                     {"choices", choices.isEmpty() ? QJsonValue() : QJsonValue(choices)},
                     {"rev", static_cast<qint64>(ParameterRev(parameter.address))}};
}

QJsonArray ServedDevice::Parameters() const {
  QJsonArray all;
  for (const ServedParameter& parameter : catalogue_.All()) all.append(ParameterState(parameter));
  return all;
}

QJsonObject ServedDevice::Snapshot() const {
  QJsonObject device = Summary();
  device.insert("parameters", Parameters());
  return device;
}
