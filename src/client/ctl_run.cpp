/*
 * Runs one command: Start dispatches on options_.command to one handler, which sends a request
 * through api_ and acts on the reply in a callback. Each callback first passes the reply to
 * Refused, which reports a non-2xx answer and finishes the run; otherwise it prints the result and
 * calls Finish. Get and Set go through WithParameter first, which fetches the parameter list and
 * resolves NAME to one parameter. Watch is handed to a CtlWatch owned by watch_, which holds api_,
 * options_ and output_ by reference, so this run must outlive it.
 */
#include "ctl_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <utility>
#include <vector>

#include "ctl_output.h"
#include "ctl_text.h"
#include "ctl_watch.h"
#include "parameter_match.h"
#include "safe_file.h"
#include "text_columns.h"
#include "value_words.h"

namespace {

// Entries of a refusal's list (the values outside their ranges, the cells that differ) are said one
// a line up to this many; the rest are counted.
constexpr qsizetype ListedEntries = 20;

// Anything that is not an array goes through toObject, so a value that is neither array nor object
// prints as "{}".
QString Compact(const QJsonValue& value) {
  const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
  return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

// Entries of a refusal's lists print as they are when strings, as compact JSON otherwise.
QString EntryText(const QJsonValue& entry) { return entry.isString() ? entry.toString() : Compact(entry); }

// Up to 10 significant digits without trailing zeros: -3.0 prints "-3", 0.5 prints "0.5".
QString Decimal(const QJsonValue& number) { return QString::number(number.toDouble(), 'g', 10); }

}  // namespace

CtlRun::CtlRun(CtlOptions options, CtlOutput& output, Finished finished, QObject* parent)
    : QObject(parent),
      options_(std::move(options)),
      output_(output),
      finished_(std::move(finished)),
      api_(options_.server, options_.token) {}

CtlRun::~CtlRun() = default;

void CtlRun::Start() {
  switch (options_.command) {
    case CtlCommand::List: return List();
    case CtlCommand::Get: return Get();
    case CtlCommand::Set: return Set();
    case CtlCommand::Preset: return Preset();
    case CtlCommand::Backup: return Backup();
    case CtlCommand::Restore: return Restore();
    case CtlCommand::Watch:
      // The watch's callback calls this run's Finish, so finished_ still fires once, whichever
      // side ends it.
      watch_ = std::make_unique<CtlWatch>(api_, options_, output_, [this](CtlExit status) { Finish(status); });
      return watch_->Start();
  }
}

// Only the device goes through PathSegment; rest is inserted unchanged, so a caller passes its own
// segments through PathSegment, as Set does with the id.
QString CtlRun::DevicePath(const QString& rest) const {
  return QStringLiteral("devices/%1/%2").arg(PathSegment(options_.device), rest);
}

// exchange empties finished_ before the call, so any later Finish does nothing.
void CtlRun::Finish(CtlExit status) {
  if (finished_) std::exchange(finished_, nullptr)(status);
}

// Status 0 means no HTTP answer came, and reply.failure says why. A body holding min and max adds
// the range, e.g. "Reason (-12 to 6)".
bool CtlRun::Refused(const ApiReply& reply) {
  if (reply.status >= 200 && reply.status < 300) return false;
  const QJsonObject body = reply.Json().toObject();
  if (reply.status == 0)
    output_.Say(
        CtlText(QT_TRANSLATE_NOOP("Panel", "no answer from %1: %2")).arg(api_.Server().toString(), reply.failure));
  else if (body.contains(QLatin1String("min")) && body.contains(QLatin1String("max")))
    output_.Say(
        CtlText(QT_TRANSLATE_NOOP("Panel", "%1 (%2 to %3)"))
            .arg(reply.Reason(), Decimal(body.value(QLatin1String("min"))), Decimal(body.value(QLatin1String("max")))));
  else
    output_.Say(reply.Reason());
  // Both lists are looked for in every refusal; an absent key gives an empty array and says
  // nothing. With 25 entries, 20 are said, then "and 5 more".
  for (const char* list : {"values", "mismatches"}) {
    const QJsonArray entries = body.value(QLatin1String(list)).toArray();
    for (qsizetype i = 0; i < entries.size() && i < ListedEntries; ++i) output_.Say(EntryText(entries[i]));
    if (entries.size() > ListedEntries)
      output_.Say(CtlText(QT_TRANSLATE_NOOP("Panel", "and %1 more")).arg(entries.size() - ListedEntries));
  }
  // The exit status depends on both the HTTP status and the command.
  Finish(ExitOfHttpStatus(reply.status, options_.command));
  return true;
}

// found runs only for a single match; every other outcome says the names meant and ends with
// Usage, so found is never called then.
void CtlRun::WithParameter(const QString& name, std::function<void(const QJsonObject&)> found) {
  api_.Get(DevicePath(QStringLiteral("parameters")), [this, name, found = std::move(found)](const ApiReply& reply) {
    if (Refused(reply)) return;
    const QJsonArray parameters = reply.Json().toArray();
    std::vector<ParameterName> names;
    // names is built in the order of parameters, so match.index indexes parameters directly.
    for (const QJsonValue parameter : parameters)
      names.push_back({parameter[QLatin1String("id")].toString(), parameter[QLatin1String("name")].toString()});
    const NameMatch match = MatchParameter(names, name);
    if (match.index >= 0) return found(parameters[match.index].toObject());
    if (match.ambiguous)
      output_.Say(CtlText(QT_TRANSLATE_NOOP("Panel", "'%1' begins several names; did you mean:")).arg(name));
    else if (!match.suggestions.isEmpty())
      output_.Say(CtlText(QT_TRANSLATE_NOOP("Panel", "no parameter is named '%1'; did you mean:")).arg(name));
    else
      output_.Say(CtlText(QT_TRANSLATE_NOOP("Panel", "no parameter is named '%1' (list names them all)")).arg(name));
    for (const QString& suggestion : match.suggestions) output_.Say(QStringLiteral("  ") + suggestion);
    if (match.moreSuggestions > 0)
      output_.Say(CtlText(QT_TRANSLATE_NOOP("Panel", "and %1 more")).arg(match.moreSuggestions));
    Finish(CtlExit::Usage);
  });
}

void CtlRun::List() {
  api_.Get(DevicePath(QStringLiteral("parameters")), [this](const ApiReply& reply) {
    if (Refused(reply)) return;
    // With --json the list is printed byte for byte as the server sent it.
    if (options_.json) {
      output_.Print(QString::fromUtf8(reply.body));
      return Finish(CtlExit::Done);
    }
    // Two columns, name and text, lined up by AlignedLines.
    std::vector<QStringList> rows;
    for (const QJsonValue parameter : reply.Json().toArray())
      rows.push_back({parameter[QLatin1String("name")].toString(), parameter[QLatin1String("text")].toString()});
    for (const QString& line : AlignedLines(rows)) output_.Print(line);
    Finish(CtlExit::Done);
  });
}

void CtlRun::Get() {
  // arguments is indexed without a check, so the command line must have supplied NAME.
  WithParameter(options_.arguments[0], [this](const QJsonObject& parameter) {
    // With --json the parameter's object from the list, otherwise its text alone.
    output_.Print(options_.json ? Compact(parameter) : parameter.value(QLatin1String("text")).toString());
    Finish(CtlExit::Done);
  });
}

void CtlRun::Set() {
  WithParameter(options_.arguments[0], [this](const QJsonObject& parameter) {
    // An empty body means VALUE cannot be written to this parameter, and mistake says why; the run
    // ends with Usage and no PUT is sent.
    const WriteBody write = WriteBodyOf(parameter, options_.arguments[1], options_.step);
    if (write.body.isEmpty()) {
      output_.Say(write.mistake);
      return Finish(CtlExit::Usage);
    }
    const QString path =
        DevicePath(QStringLiteral("parameters/") + PathSegment(parameter[QLatin1String("id")].toString()));
    api_.Send("PUT", path, QJsonDocument(write.body).toJson(QJsonDocument::Compact), [this](const ApiReply& reply) {
      if (Refused(reply)) return;
      const QJsonObject state = reply.Json().toObject();
      output_.Print(options_.json ? QString::fromUtf8(reply.body) : state.value(QLatin1String("text")).toString());
      // A pending change was accepted but is held, so the run still ends with Done.
      if (state.value(QLatin1String("pending")).toBool())
        output_.Say(CtlText(QT_TRANSLATE_NOOP(
            "Panel", "the device's link is not up: the change is held and goes to the device once it is back")));
      Finish(CtlExit::Done);
    });
  });
}

void CtlRun::Preset() {
  const QString number = options_.arguments[0];
  // The preset number goes into the path unchanged, with an empty body and TransferWaitMs as the
  // wait.
  api_.Send(
      "POST", DevicePath(QStringLiteral("presets/%1/recall").arg(number)), {},
      [this, number](const ApiReply& reply) {
        if (Refused(reply)) return;
        // With --json the reply goes to stdout, and the message still goes to stderr, so stdout
        // holds only the JSON.
        if (options_.json) output_.Print(QString::fromUtf8(reply.body));
        output_.Say(
            CtlText(QT_TRANSLATE_NOOP("Panel", "preset %1 recalled; the device's values read again")).arg(number));
        Finish(CtlExit::Done);
      },
      "application/json", ApiClient::TransferWaitMs);
}

void CtlRun::Backup() {
  const QString file = options_.arguments[0];
  api_.Get(DevicePath(QStringLiteral("modefile")), [this, file](const ApiReply& reply) {
    if (Refused(reply)) return;
    // ReplaceFile returns an empty string on success and the failure's text otherwise; the body is
    // written byte for byte.
    const std::string failure = ReplaceFile(
        file.toStdString(), std::string_view(reply.body.constData(), static_cast<std::size_t>(reply.body.size())));
    if (!failure.empty()) {
      output_.Say(QStringLiteral("%1: %2").arg(file, QString::fromStdString(failure)));
      return Finish(CtlExit::FileNotWritten);
    }
    output_.Say(CtlText(QT_TRANSLATE_NOOP("Panel", "saved the device's set to %1")).arg(file));
    Finish(CtlExit::Done);
  });
}

void CtlRun::Restore() {
  const QString file = options_.arguments[0];
  // The file is read before any request, so an unreadable file ends the run with DamagedFile
  // without asking the server.
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) {
    output_.Say(CtlText(QT_TRANSLATE_NOOP("Panel", "%1 cannot be read: %2")).arg(file, in.errorString()));
    return Finish(CtlExit::DamagedFile);
  }
  // --force adds force=1 to the query.
  const QString path = DevicePath(options_.force ? QStringLiteral("modefile?force=1") : QStringLiteral("modefile"));
  api_.Send(
      "PUT", path, in.readAll(),
      [this, file](const ApiReply& reply) {
        if (Refused(reply)) return;
        if (options_.json) output_.Print(QString::fromUtf8(reply.body));
        output_.Say(CtlText(QT_TRANSLATE_NOOP("Panel", "the device holds every value of %1 (%2 changed)"))
                        .arg(file)
                        .arg(reply.Json()[QLatin1String("changes")].toInteger()));
        Finish(CtlExit::Done);
      },
      "application/octet-stream", ApiClient::TransferWaitMs);
}
