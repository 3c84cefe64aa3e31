/*
 * Routes the commands below a device: presets (list, recall, save), link (state, connect,
 * disconnect), user level and unlock. Each handler checks the request's shape first, then the key
 * lock, the Administrators level, whether the values were read and whether the link is up, and
 * answers the first refusal that applies before acting. Recall and save answer later: their
 * ApiAnswer's `later` starts the device operation and calls finish from its completion, with 504
 * when the device reports it did not complete. Commands that carry a password count the client's
 * try before comparing it.
 */
#include "device_routes.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "panel_tables.h"
#include "system_addresses.h"
#include "ui_text.h"

namespace {

// A command's body: a JSON object, or nothing at all for a command that takes none.
std::optional<QJsonObject> BodyObject(const QByteArray& body) {
  // An empty or whitespace-only body counts as an empty object, so a command without fields may be
  // sent with no body; anything else must parse as a JSON object.
  if (body.trimmed().isEmpty()) return QJsonObject{};
  const QJsonDocument document = QJsonDocument::fromJson(body);
  if (!document.isObject()) return std::nullopt;
  return document.object();
}

ApiAnswer Malformed() { return ErrorAnswer(400, UiText("Panel", "the body is not a JSON object")); }

ApiAnswer LinkNotConnected() { return ErrorAnswer(503, UiText("Panel", "the device is not connected or busy")); }

// Whether the typed password is the one the device holds (as the download read it), judged as the
// System page and the lock panel judge it: the whole password and nothing more.
bool PasswordHolds(const ServedDevice& device, const QString& typed, const PasswordChangeFields& kind) {
  const std::string& stored = device.Session().image.*kind.stored;
  // Both must hold: a text equal to the stored one still fails unless it is exactly kind.length
  // characters long.
  return typed.toStdString() == stored && typed.size() == kind.length;
}

// The password of a body, after the client's tries are counted: the refusal when it may not try
// now, the password is not a text, or it is wrong. Neither the password nor the try is logged.
std::optional<ApiAnswer> PasswordRefusal(const ApiRequest& request, const QJsonObject& body, const ServedDevice& device,
                                         const PasswordChangeFields& kind, PasswordAttempts& attempts) {
  // The shape is checked before Allow, so a body without a text password uses no try; Allow comes
  // before the comparison, so each well-formed try counts, right or wrong.
  if (!body.value("password").isString()) return ErrorAnswer(400, UiText("Panel", "give the \"password\" as a text"));
  if (!attempts.Allow(request.client))
    return ErrorAnswer(429, UiText("Panel", "too many password attempts; try again in a minute"));
  if (!PasswordHolds(device, body.value("password").toString(), kind))
    return ErrorAnswer(403, UiText("Panel", "the password is wrong"));
  return std::nullopt;
}

ApiAnswer Recall(ServedDevice& device, int slot) {
  if (device.Locked()) return KeyLockRefusal();
  if (!device.LinkConnected()) return LinkNotConnected();
  ApiAnswer answer;
  ServedDevice* recalled = &device;
  // The recall starts only when the server calls later; the lock and link checks above are made
  // when the request arrives.
  answer.later = [recalled, slot](ApiFinish finish) {
    recalled->Recall(slot, [recalled, finish](bool done) {
      if (!done) {
        finish(ErrorAnswer(504, UiText("Panel", "the device did not finish the recall")));
        return;
      }
      // A finished recall answers only the new current preset, read from the presets after it.
      finish(ApiAnswer{200, QJsonObject{{"current", recalled->Presets().value("current")}}});
    });
  };
  return answer;
}

ApiAnswer Save(ServedDevice& device, int slot, const QByteArray& body) {
  const std::optional<QJsonObject> object = BodyObject(body);
  if (!object) return Malformed();
  if (!object->value("name").isString()) return ErrorAnswer(400, UiText("Panel", "give the \"name\" as a text"));
  if (device.Locked()) return KeyLockRefusal();
  // Unlike recall, saving needs the Administrators level.
  if (!device.Administrator()) return ErrorAnswer(403, UiText("Panel", "User mode can not save operation!"));
  if (!device.LinkConnected()) return LinkNotConnected();
  // The name as the device keeps it: one byte a character, printable ASCII (others become "?").
  std::string name;
  // The name is cut to PresetNameChars characters and each one outside 0x20 to 0x7E becomes '?':
  // "Café" is kept as "Caf?".
  for (const QChar ch : object->value("name").toString().left(PresetNameChars))
    name += ch.unicode() >= 0x20 && ch.unicode() < 0x7F ? static_cast<char>(ch.unicode()) : '?';
  ApiAnswer answer;
  ServedDevice* saved = &device;
  answer.later = [saved, slot, name](ApiFinish finish) {
    const bool started = saved->Save(slot, name, [saved, finish](bool done) {
      if (!done) {
        finish(ErrorAnswer(504, UiText("Panel", "the device did not acknowledge the save")));
        return;
      }
      finish(ApiAnswer{200, saved->Presets()});
    });
    // When Save reports that it could not start, the client gets the 503 of an unconnected link.
    if (!started) finish(LinkNotConnected());
  };
  return answer;
}

std::optional<ApiAnswer> AnswerPresets(const ApiRequest& request, const QStringList& segments, ServedDevice& device) {
  // "presets" alone lists them on GET; any other method gets 405.
  if (segments.size() == 1) return request.method == "GET" ? ApiAnswer{200, device.Presets()} : NotAllowed();
  // No answer here lets the caller treat the path as unknown, as for "presets/3".
  if (segments.size() != 3) return std::nullopt;
  bool number = false;
  const int preset = segments[1].toInt(&number);
  // The slot and action are checked before the method, so a GET on preset 0 gets 404 rather than
  // 405. Path numbers start at 1 and the device's at 0: "presets/3/recall" recalls slot 2.
  if (!number || preset < 1 || preset > PresetSlotCount || (segments[2] != "recall" && segments[2] != "save"))
    return ErrorAnswer(404, UiText("Panel", "no such preset"));
  if (request.method != "POST") return NotAllowed();
  if (!device.ValuesKnown()) return NeverReadRefusal();
  return segments[2] == "recall" ? Recall(device, preset - 1) : Save(device, preset - 1, request.body);
}

std::optional<ApiAnswer> AnswerLink(const ApiRequest& request, const QStringList& segments, ServedDevice& device) {
  if (segments.size() == 1) return request.method == "GET" ? ApiAnswer{200, device.Link()} : NotAllowed();
  if (segments.size() != 2 || (segments[1] != "connect" && segments[1] != "disconnect")) return std::nullopt;
  if (request.method != "POST") return NotAllowed();
  // The body may be empty but, when present, must be a JSON object.
  if (!BodyObject(request.body)) return Malformed();
  // The locked window shows the System page alone, without the bar of Connect and Disconnect.
  if (device.Locked()) return KeyLockRefusal();
  // Connect and Disconnect are issued without waiting; the answer is the link state just after.
  if (segments[1] == "connect")
    device.Connect();
  else
    device.Disconnect();
  return ApiAnswer{200, device.Link()};
}

ApiAnswer ChooseUserLevel(const ApiRequest& request, ServedDevice& device, PasswordAttempts& attempts) {
  const std::optional<QJsonObject> body = BodyObject(request.body);
  // A missing or non-object body leaves the level empty, which gets the same 400 as a wrong level.
  const QString level = body ? body->value("level").toString() : QString();
  if (level != "administrators" && level != "user")
    return ErrorAnswer(400, UiText("Panel", "give the \"level\": \"administrators\" or \"user\""));
  if (device.Locked()) return KeyLockRefusal();
  if (!device.ValuesKnown()) return NeverReadRefusal();
  if (!device.LinkConnected()) return LinkNotConnected();
  const bool administrators = level == "administrators";
  // Only Administrators needs the password; choosing "user" passes the body's password text as it
  // is, empty when there is none.
  if (administrators)
    if (std::optional<ApiAnswer> refusal = PasswordRefusal(request, *body, device, SystemPasswordChange, attempts))
      return *refusal;
  device.ChooseUserLevel(administrators, body->value("password").toString().toStdString());
  return ApiAnswer{200, QJsonObject{{"userLevel", level}}};
}

ApiAnswer Unlock(const ApiRequest& request, ServedDevice& device, PasswordAttempts& attempts) {
  const std::optional<QJsonObject> body = BodyObject(request.body);
  if (!body) return Malformed();
  // Unlock is not refused for the key lock, which it lifts, and does not need the link.
  if (!device.ValuesKnown()) return NeverReadRefusal();
  if (std::optional<ApiAnswer> refusal = PasswordRefusal(request, *body, device, KeyLockPasswordChange, attempts))
    return *refusal;
  device.Unlock();
  // Answers the lock state as the device reports it after Unlock.
  return ApiAnswer{200, QJsonObject{{"locked", device.Locked()}}};
}

}  // namespace

std::optional<ApiAnswer> AnswerDeviceCommand(const ApiRequest& request, const QStringList& segments,
                                             ServedDevice& device, PasswordAttempts& attempts) {
  // Expects at least one segment, as front() needs one.
  const QString& command = segments.front();
  if (command == "presets") return AnswerPresets(request, segments, device);
  if (command == "link") return AnswerLink(request, segments, device);
  // user-level and unlock take no further segments: "unlock/x" names no command.
  if (segments.size() != 1) return std::nullopt;
  if (command == "user-level")
    return request.method == "POST" ? ChooseUserLevel(request, device, attempts) : NotAllowed();
  if (command == "unlock") return request.method == "POST" ? Unlock(request, device, attempts) : NotAllowed();
  return std::nullopt;
}
