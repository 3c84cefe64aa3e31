// The device server's latencies over loopback, against dsp-device-sim on a pseudo-terminal driven by
// a link driver in this process:
// - ApiWriteToPort: from a client's PUT written on its connection to the frame written to the port
//   (each write waits until the one before is acknowledged, as a user's single change does);
// - FanOutTo50Clients: from the same PUT until the last of 50 WebSocket clients has the change.
// Each reports its median and 99th percentile in ms as counters; the time is the mean.
//
// Usage: server_bench [Google Benchmark options]

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "param_image.h"
#include "served_link.h"

namespace {

constexpr int WaitMs = 5000;
constexpr int FanOutClients = 50;
constexpr int Writes = 300;
const QByteArray EchoLevelPath = "/api/v1/devices/1/parameters/0301";

constexpr ParamAddress EchoLevel = 0x0301;

// The next write: the other of two steps than the parameter holds, so that each write changes it.
QByteArray NextBody(ServedLink* served) {
  return "{\"step\":" + QByteArray::number(ViewValue(served->Session().image, EchoLevel) == 40 ? 41 : 40) + "}";
}

// Until the write is answered and acknowledged, with no repeat of it left to go.
bool AwaitQuiet(RawClient& client, ServedLink* served) {
  bool answered = false;
  return AwaitFor(
      [&] {
        answered = answered || client.Answered();
        return answered && served->Settled();
      },
      WaitMs);
}

void Report(benchmark::State& state, const std::vector<double>& ms) {
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
}

void ApiWriteToPort(benchmark::State& state, ServedLink* served) {
  RawClient client(served->server->Port());
  std::vector<double> ms;
  for (auto _ : state) {
    const std::size_t before = served->port->writes.size();
    const qint64 start = served->clock.nsecsElapsed();
    client.Put(EchoLevelPath, NextBody(served));
    if (!AwaitFor([&] { return served->port->writes.size() > before; }, WaitMs)) {
      state.SkipWithError("no frame reached the port");
      break;
    }
    const double seconds = static_cast<double>(served->port->writes[before].ns - start) / 1e9;
    state.SetIterationTime(seconds);
    ms.push_back(seconds * 1e3);
    if (!AwaitQuiet(client, served)) {
      state.SkipWithError("the write was not answered or not acknowledged");
      break;
    }
  }
  Report(state, ms);
}

void FanOutTo50Clients(benchmark::State& state, ServedLink* served) {
  std::vector<std::unique_ptr<QWebSocket>> clients;
  std::vector<int> changes(FanOutClients, 0);
  const QUrl events(QStringLiteral("ws://127.0.0.1:%1/api/v1/events").arg(served->server->Port()));
  for (int c = 0; c < FanOutClients; ++c) {
    clients.push_back(std::make_unique<QWebSocket>());
    QObject::connect(clients.back().get(), &QWebSocket::textMessageReceived, [&changes, c](const QString& text) {
      if (text.contains(QLatin1String("\"type\":\"changes\""))) ++changes[static_cast<std::size_t>(c)];
    });
    clients.back()->open(events);
  }
  if (!AwaitFor([&] { return served->server->EventClientCount() == FanOutClients; }, WaitMs)) {
    state.SkipWithError("the clients did not all connect");
    return;
  }
  RawClient writer(served->server->Port());
  std::vector<double> ms;
  for (auto _ : state) {
    const std::vector<int> before = changes;
    const qint64 start = served->clock.nsecsElapsed();
    writer.Put(EchoLevelPath, NextBody(served));
    const auto allHaveIt = [&] {
      for (std::size_t c = 0; c < changes.size(); ++c)
        if (changes[c] == before[c]) return false;
      return true;
    };
    if (!AwaitFor(allHaveIt, WaitMs)) {
      state.SkipWithError("a client did not receive the change");
      break;
    }
    const double seconds = static_cast<double>(served->clock.nsecsElapsed() - start) / 1e9;
    state.SetIterationTime(seconds);
    ms.push_back(seconds * 1e3);
    if (!AwaitQuiet(writer, served)) {
      state.SkipWithError("the write was not answered or not acknowledged");
      break;
    }
  }
  Report(state, ms);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  ServedLink served;
  if (!served.Start()) {
    std::fprintf(stderr, "server_bench: the simulator, its link or the server did not start\n");
    return 1;
  }
  for (const auto& [name, run] :
       {std::pair{"ApiWriteToPort", &ApiWriteToPort}, std::pair{"FanOutTo50Clients", &FanOutTo50Clients}})
    benchmark::RegisterBenchmark(name, run, &served)
        ->UseManualTime()
        ->Iterations(Writes)
        ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
