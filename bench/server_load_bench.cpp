// A long run of API writes against dsp-device-sim on a pseudo-terminal (the device's 57600 baud),
// driven by a link driver in this process and served on loopback: RATE writes a second for SECONDS,
// spread over PARAMETERS parameters (plain ones and band fields), random steps in their ranges. It
// checks that nothing is lost (once the link is quiet the device is read again, and each parameter
// holds the step of its last write as the server applied it), that the link's queues stay bounded,
// and that the wire stays paced (each frame after the one before, within the line's rate).
//
// Usage: server_load_bench [SECONDS [RATE [PARAMETERS]]]   (default 60 200 20); exit status 1 when a
// write is lost or refused.

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "param_image.h"
#include "served_link.h"

namespace {

constexpr double LineBytesPerSecond = 57600 / 10.0;
constexpr int SettleMs = 60000;

struct Written {
  qint64 rev = -1;  // the revision of the answer applied last, by the server's order
  int step = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  const int rate = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
  const int count = argc > 3 ? std::max(1, std::atoi(argv[3])) : 20;
  ServedLink served;
  if (!served.Start()) {
    std::fprintf(stderr, "server_load_bench: the simulator, its link or the server did not start\n");
    return 1;
  }
  DeviceSession& session = served.Session();

  // Parameters with a range of steps to play in, spread over the whole list.
  QJsonArray candidates;
  for (const QJsonValue parameter : served.server->Devices().front()->Parameters())
    if (parameter["max"].toInt() - parameter["min"].toInt() >= 10) candidates.append(parameter);
  std::vector<QJsonObject> chosen;
  for (int i = 0; i < count; ++i) chosen.push_back(candidates[i * candidates.size() / count].toObject());

  QNetworkAccessManager network;
  const QString base = QStringLiteral("http://127.0.0.1:%1/api/v1/devices/1/parameters/").arg(served.server->Port());
  std::map<QString, Written> last;
  int sent = 0, answered = 0, refused = 0, held = 0;
  std::size_t queueMax = 0;
  QRandomGenerator random(35);
  const std::size_t framesBefore = served.port->writes.size();
  const qint64 startNs = served.clock.nsecsElapsed();

  QTimer writer;
  writer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&writer, &QTimer::timeout, [&] {
    // Catch up by the clock, so that the rate holds even when a tick comes late.
    const qint64 due = (served.clock.nsecsElapsed() - startNs) * rate / 1000000000;
    for (; sent < due && sent < seconds * rate; ++sent) {
      const QJsonObject& parameter = chosen[static_cast<std::size_t>(sent % count)];
      const int step = random.bounded(parameter["min"].toInt(), parameter["max"].toInt() + 1);
      QNetworkRequest request(QUrl(base + parameter["id"].toString()));
      request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
      QNetworkReply* reply = network.put(request, "{\"step\":" + QByteArray::number(step) + "}");
      QObject::connect(reply, &QNetworkReply::finished, [&, reply] {
        ++answered;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QJsonObject state = QJsonDocument::fromJson(reply->readAll()).object();
        reply->deleteLater();
        if (status != 200 && status != 202) {
          ++refused;
          return;
        }
        held += status == 202;
        Written& written = last[state["id"].toString()];
        if (state["rev"].toInteger() > written.rev) written = {state["rev"].toInteger(), state["step"].toInt()};
      });
    }
    queueMax =
        std::max(queueMax, static_cast<std::size_t>(session.send.PlainQueue.count + session.send.BandQueue.count));
    if (sent >= seconds * rate) writer.stop();
  });
  writer.start(1);
  AwaitFor([&] { return answered == seconds * rate; }, seconds * 1000 + SettleMs);
  const double writingS = static_cast<double>(served.clock.nsecsElapsed() - startNs) / 1e9;
  const bool settled = AwaitFor([&] { return served.Settled(); }, SettleMs);
  const double settleS = static_cast<double>(served.clock.nsecsElapsed() - startNs) / 1e9 - writingS;

  // The wire: the frames written while the writes came and until the link was quiet.
  const std::vector<StampingPort::Stamp> frames(served.port->writes.begin() + static_cast<qsizetype>(framesBefore),
                                                served.port->writes.end());
  std::size_t bytes = 0;
  double minGapMs = 1e9;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    bytes += frames[i].bytes;
    if (i > 0) minGapMs = std::min(minGapMs, static_cast<double>(frames[i].ns - frames[i - 1].ns) / 1e6);
  }
  const double spanS = frames.size() > 1 ? static_cast<double>(frames.back().ns - frames.front().ns) / 1e9 : 1;

  // The device read again: each parameter holds its last write.
  RunLinkAction(session, LinkAction::Reload);
  const bool reread = AwaitFor([&] { return served.Settled(); }, SettleMs);
  int lost = 0;
  for (const auto& [id, written] : last) {
    const std::int32_t onDevice = ViewValue(session.image, static_cast<ParamAddress>(id.toInt(nullptr, 16)));
    if (onDevice != written.step) {
      ++lost;
      std::printf("lost: %s holds %d, last written %d\n", qPrintable(id), onDevice, written.step);
    }
  }
  std::printf("%d writes in %.1f s over %d parameters: %d answered (%d held for the link), %d refused\n", sent,
              writingS, count, answered, held, refused);
  std::printf("link quiet %.2f s after the last write%s; device read again%s: %d of %zu parameters lost\n", settleS,
              settled ? "" : " (NOT QUIET)", reread ? "" : " (FAILED)", lost, last.size());
  std::printf("queues: at most %zu writes waiting (capacity %d plain + %d band)\n", queueMax, PlainQueueCapacity,
              BandQueueCapacity);
  std::printf("wire: %zu frames, %.1f frames/s, %.0f bytes/s = %.0f %% of the line; least gap between frames %.2f ms\n",
              frames.size(), static_cast<double>(frames.size()) / spanS, static_cast<double>(bytes) / spanS,
              100 * static_cast<double>(bytes) / spanS / LineBytesPerSecond, minGapMs);
  return settled && reread && lost == 0 && refused == 0 ? 0 : 1;
}
