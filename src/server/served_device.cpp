/*
 * Serves one device session to API clients and publishes what changes on it. The object makes
 * itself the session's observer, so stored view values, reloads and link events arrive through
 * ViewValueStored, ViewReloaded and LinkEventHandled. Those requests are gathered by PostPublish
 * into one Publish per turn of the event loop. Publish compares the view with the copy last sent,
 * raises the revision and emits one "changes" message; PublishStates then emits the link, presets
 * and lock messages whose content differs from what was last sent. A client's actions go through
 * the session's own write functions marked with the Api origin, and a recall or a save registers a
 * waiter that is ended by the link's state or by a timer.
 */
#include "served_device.h"

#include <QTimer>
#include <algorithm>
#include <utility>

#include "link_session.h"
#include "panel_lock.h"
#include "send_state.h"
#include "senders.h"
#include "sync_state.h"
#include "system_addresses.h"
#include "view_changes.h"
#include "volume_limits.h"

namespace {

// How long a recall's reload or a save may take before the client is told the device did not
// finish: a reload reads nine channels, each given its time-out and a repeat.
constexpr int AwaitLimitMs = 30000;

// The phases in which the link is not up: whatever a client waits for will not come.
bool LinkDown(SessionPhase phase) {
  // Only the four phases listed here count as up: Downloading, Uploading and WaitingForLostPort
  // count as down, so a waiter still pending when one of them is reached is ended with false.
  return phase != SessionPhase::Connected && phase != SessionPhase::Recalling && phase != SessionPhase::SavingPreset &&
         phase != SessionPhase::Reloading;
}

// The names sent in the "phase" field of link messages and summaries.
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
  // Reached only for a value outside the enumeration.
  return "idle";
}

}  // namespace

// The names sent in the "origin" field of each change, with "device" for a value outside the
// enumeration.
const char* OriginName(ChangeOrigin origin) {
  switch (origin) {
    case ChangeOrigin::Window: return "window";
    case ChangeOrigin::Api: return "api";
    case ChangeOrigin::Device: return "device";
  }
  return "device";
}

// published_ starts as a copy of the current view, so the first Publish reports only cells that
// change after construction, and revs_ starts at zero for every parameter.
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
  // The current link, presets and lock states are recorded as already sent: clients get them from
  // Snapshot, and messages follow only when they change.
  publishedLink_ = Link();
  publishedPresets_ = Presets();
  publishedLock_ = LockState();
  // This replaces any observer the session had before.
  session_.observer = this;
}

// The observer is cleared only if it is still this object, so an observer installed later stays in
// place.
ServedDevice::~ServedDevice() {
  if (session_.observer == this) session_.observer = nullptr;
}

// The parameter's index is its offset from the start of All(), which requires At to return a
// pointer into that same array. An address outside the catalogue has revision 0.
std::uint64_t ServedDevice::ParameterRev(ParamAddress address) const {
  const ServedParameter* parameter = catalogue_.At(address);
  return parameter ? revs_[static_cast<std::size_t>(parameter - catalogue_.All().data())] : 0;
}

// Only Connected qualifies: while a recall, a save or a reload is running, changes are held.
bool ServedDevice::SendsNow() const { return session_.Phase() == SessionPhase::Connected; }

void ServedDevice::Write(std::span<const StepWrite> writes) {
  {
    // The scope closes before Publish, so only these writes are marked as the client's.
    ChangeOriginScope api(session_, ChangeOrigin::Api);
    ParamImage& image = session_.image;
    for (const StepWrite& write : writes) {
      const ParamAddress address = write.parameter->address;
      // A band's field travels in its band's frame, as the band edits send it.
      if (IsBandField(address))
        WriteEqField(session_, address, write.step);
      else
        for (const CellWrite& cell : VolumeLimitedWrites(image, address, write.step))
          WriteParam(session_, cell.address, cell.value);
      // ActiveBank is set to the requested bank before RebuildView so that the view is built for
      // it. It is then read back from the rebuilt view.
      if (address != ActiveBankAddress) continue;
      image.ActiveBank = write.step;
      RebuildView(image, image.ActiveBank);
      image.ActiveBank = image.ViewTable[0][1];
    }
  }
  // A direct Publish rather than a posted one, so the client's changes go out before its request
  // is answered. A publish posted earlier still runs, but finds nothing new unless more has
  // changed.
  Publish();
}

void ServedDevice::SetPanelLock(PanelLock* lock) {
  lock_ = lock;
  // The new lock's state is recorded as already sent, so changing the lock sends no message by
  // itself.
  publishedLock_ = LockState();
}

// Without a lock the device is never locked.
bool ServedDevice::Locked() const { return lock_ && lock_->Locked(); }

// Any nonzero user level in the view counts as administrators.
bool ServedDevice::Administrator() const { return ViewValue(session_.image, UserLevelAddress) != 0; }

// Stricter than SendsNow: the send state's link must also be connected.
bool ServedDevice::LinkConnected() const {
  return session_.Phase() == SessionPhase::Connected && session_.send.LinkState == LinkState::Connected;
}

void ServedDevice::Connect() {
  // heldDown_ is changed before the link call, and PublishStates sends the new phase at once.
  heldDown_ = false;
  LinkConnect(session_);
  PublishStates();
}

void ServedDevice::Disconnect() {
  heldDown_ = true;
  LinkDisconnect(session_);
  PublishStates();
}

void ServedDevice::Unlock() {
  if (lock_) lock_->Unlock();
  PublishStates();
}

void ServedDevice::ChooseUserLevel(bool administrators, const std::string& systemPassword) {
  {
    ChangeOriginScope api(session_, ChangeOrigin::Api);
    // The password is written before the level and only for administrators, both inside one Api
    // scope.
    if (administrators) WriteText(session_, SystemPasswordAddress, systemPassword);
    WriteParam(session_, UserLevelAddress, administrators ? 1 : 0);
  }
  PublishStates();
}

void ServedDevice::Recall(int slot, std::function<void(bool)> done) {
  Publish();  // a transfer that ended just before is not the reload this recall waits for
  // The waiter is registered before the recall is written, so it is already in awaited_ for
  // whatever the write sets off. The origin scope below lasts to the end of the method.
  Await(true, std::move(done));
  ChangeOriginScope api(session_, ChangeOrigin::Api);
  WriteParam(session_, PresetRecallAddress, slot);
}

bool ServedDevice::Save(int slot, const std::string& name, std::function<void(bool)> done) {
  // When the session refuses, no waiter is registered and no message is sent. Otherwise
  // PublishStates shows the saving phase.
  if (!StartPresetSave(session_, slot, name)) return false;
  Await(false, std::move(done));
  PublishStates();
  return true;
}

void ServedDevice::Await(bool reload, std::function<void(bool)> done) {
  // Ids count up from 1. The timer captures the id rather than a position, so it finds its own
  // waiter after others have been removed, and it does nothing if that waiter has already
  // finished. With this object as the timer's context, the timer does not fire once the object is
  // destroyed.
  const int id = ++nextAwaitedId_;
  awaited_.push_back({id, reload, std::move(done)});
  QTimer::singleShot(AwaitLimitMs, this, [this, id] { Finish(id, false); });
}

void ServedDevice::Finish(int id, bool done) {
  const auto found = std::find_if(awaited_.begin(), awaited_.end(), [id](const Awaited& a) { return a.id == id; });
  if (found == awaited_.end()) return;
  // The callback is moved out and its entry erased before the call, so each waiter is told at most
  // once and the callback may start or end other waiters.
  const std::function<void(bool)> tell = std::move(found->done);
  awaited_.erase(found);
  tell(done);
}

// Ends what the link's state has decided: everything once the link is down, a save once the link is
// idle again, a reload once a transfer has read the device.
void ServedDevice::EndAwaited(bool reloaded) {
  const SessionPhase phase = session_.Phase();
  // The ids are collected first and finished afterwards, because Finish erases from awaited_ and
  // runs callbacks.
  std::vector<std::pair<int, bool>> ended;
  for (const Awaited& awaited : awaited_) {
    // Example: a save waiter stays pending through SavingPreset and ends with true once the phase
    // is Connected again. A reload waiter ends with true only on a call with reloaded set, which
    // only Publish makes after a transfer.
    if (LinkDown(phase))
      ended.emplace_back(awaited.id, false);
    else if (awaited.reload ? reloaded : phase == SessionPhase::Connected)
      ended.emplace_back(awaited.id, true);
  }
  for (const auto& [id, done] : ended) Finish(id, done);
}

void ServedDevice::ViewValueStored(ParamAddress address, ChangeOrigin origin) {
  // A later report for the same cell replaces an earlier one. A cell that changes without its own
  // report takes the origin of the last report.
  origins_[address] = origin;
  otherOrigin_ = origin;  // what a bank switch's rebuild changes comes from the switch
  PostPublish();
}

void ServedDevice::ViewReloaded() {
  valuesKnown_ = true;
  // A reload replaces the whole view, so per-cell origins are dropped and every change it makes is
  // attributed to the device. reloadEnded_ is picked up by the posted Publish.
  origins_.clear();
  otherOrigin_ = ChangeOrigin::Device;
  reloadEnded_ = true;
  PostPublish();
  emit TransferEnded();
}

void ServedDevice::LinkEventHandled() {
  // Called with false: only Publish, after a reload's values have gone out, ends reload waiters
  // with true.
  EndAwaited(false);
  PublishStates();
}

void ServedDevice::PostPublish() {
  // However many values are stored in one turn, only one Publish is posted. It runs on the next
  // turn of the event loop.
  if (publishPosted_) return;
  publishPosted_ = true;
  QTimer::singleShot(0, this, [this] { Publish(); });
}

void ServedDevice::Publish() {
  publishPosted_ = false;
  const auto& view = session_.image.ViewTable;
  QJsonArray changes;
  std::vector<std::size_t> changed;
  // Only cells of catalogue parameters are compared and reported, though published_ below copies
  // the whole view.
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
  // The origins are reset together with the copy, so each report covers only the changes made
  // since the last publish.
  published_ = view;
  origins_.clear();
  otherOrigin_ = ChangeOrigin::Device;
  if (!changed.empty()) {
    // Example: with rev_ at 7 and two parameters changed, rev_ becomes 8, both of their revs_
    // entries become 8, and one message carries both changes. When nothing has changed, no message
    // is sent and the revision stays the same.
    ++rev_;
    for (std::size_t i : changed) revs_[i] = rev_;
    emit Published(
        QJsonObject{{"type", "changes"}, {"device", id_}, {"rev", static_cast<qint64>(rev_)}, {"changes", changes}});
  }
  PublishStates();
  // A reload's waiters are told once its values have gone out to the clients.
  const bool reloaded = std::exchange(reloadEnded_, false);
  if (reloaded) EndAwaited(true);
}

// Each of the link, presets and lock messages whose content has changed since it was last sent.
void ServedDevice::PublishStates() {
  // The comparison and the stored copy use the content without "type" and "device", which are
  // added only to the message sent.
  const auto publish = [this](QJsonObject& published, QJsonObject now, const char* type) {
    if (now == published) return;
    published = now;
    now.insert("type", QLatin1String(type));
    now.insert("device", id_);
    emit Published(now);
  };
  QJsonObject link = Link();
  // The port is neither compared nor sent in link messages, so a change of port alone sends
  // nothing.
  link.remove("port");
  publish(publishedLink_, link, "link");
  publish(publishedPresets_, Presets(), "presets");
  publish(publishedLock_, LockState(), "lock");
}

QJsonObject ServedDevice::Summary() const {
  return QJsonObject{{"id", id_},
                     {"port", port_.isEmpty() ? QString::fromStdString(session_.link.LinkPort) : port_},
                     {"phase", QString::fromLatin1(PhaseName(session_.Phase()))},
                     {"identity", QString::fromStdString(session_.link.LinkIdentity)},
                     {"pending", SummariseSync(session_).changes},
                     {"rev", static_cast<qint64>(rev_)},
                     {"locked", Locked()},
                     {"userLevel", Administrator() ? "administrators" : "user"}};
}

QJsonObject ServedDevice::Link() const {
  return QJsonObject{{"phase", QString::fromLatin1(PhaseName(session_.Phase()))},
                     {"port", port_.isEmpty() ? QString::fromStdString(session_.link.LinkPort) : port_},
                     {"identity", QString::fromStdString(session_.link.LinkIdentity)},
                     {"pending", SummariseSync(session_).changes}};
}

QJsonObject ServedDevice::LockState() const {
  return QJsonObject{{"locked", Locked()}, {"userLevel", Administrator() ? "administrators" : "user"}};
}

QJsonObject ServedDevice::Presets() const {
  QJsonArray presets;
  for (int slot = 0; slot < PresetSlotCount; ++slot) {
    QString name = QString::fromStdString(session_.image.PresetNames[static_cast<std::size_t>(slot)]);
    while (name.endsWith(QLatin1Char(' '))) name.chop(1);  // the device pads its names with blanks
    presets.append(QJsonObject{{"number", slot + 1}, {"name", name}});
  }
  // Read as a 0-based slot: 0 is sent as current 1. The value is null before the values are known
  // or when it lies outside 0..PresetSlotCount-1. Preset numbers are 1-based in the same way.
  const std::int32_t current = session_.image.DeviceTable[9][2];
  const bool known = valuesKnown_ && current >= 0 && current < PresetSlotCount;
  return QJsonObject{{"current", known ? QJsonValue(current + 1) : QJsonValue()}, {"presets", presets}};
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
                     {"unit", parameter.unit},
                     {"min", parameter.range.low},
                     {"max", parameter.range.high},
                     {"needsAdministrators", parameter.needsAdministrators},
                     {"choices", choices.isEmpty() ? QJsonValue() : QJsonValue(choices)},
                     {"rev", static_cast<qint64>(ParameterRev(parameter.address))}};
}

QJsonArray ServedDevice::Parameters() const {
  QJsonArray all;
  for (const ServedParameter& parameter : catalogue_.All()) all.append(ParameterState(parameter));
  return all;
}

// The lock state comes with the summary's "locked" and "userLevel" fields.
QJsonObject ServedDevice::Snapshot() const {
  QJsonObject device = Summary();
  device.insert("parameters", Parameters());
  device.insert("presets", Presets());
  device.insert("link", Link());
  return device;
}
