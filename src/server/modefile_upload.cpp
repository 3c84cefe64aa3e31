/*
 * Puts a checked mode file on a served device in two transfers. Start counts the file's changes,
 * writes its lines into the image and runs Upload; each TransferEnded (queued) moves on: after the
 * upload it runs Reload, after the read-back it compares the file with the device side. A
 * single-shot deadline answers 504 instead. Finish answers once and deletes the object.
 */
#include "modefile_upload.h"

#include <QJsonArray>
#include <utility>

#include "device_session.h"
#include "link_session.h"
#include "mode_compare.h"
#include "served_device.h"
#include "settings_sheet.h"
#include "ui_text.h"

void ModeFileUpload::Start(ServedDevice& device, const std::vector<std::string>& lines, ModeFileContent content,
                           ApiFinish finish) {
  // The device is the QObject parent; the upload deletes itself in Finish.
  auto* upload = new ModeFileUpload(device, std::move(content), std::move(finish));
  DeviceSession& session = device.Session();
  // Counted before ApplyModeLines, which writes the file's values into the device side; counted
  // afterwards the difference would be gone.
  upload->changes_ = SettingDifferences(ModeFileContentOf(session.image.DeviceTable), upload->content_).size();
  ApplyModeLines(session.image, lines);
  RunLinkAction(session, LinkAction::Upload);
}

ModeFileUpload::ModeFileUpload(ServedDevice& device, ModeFileContent content, ApiFinish finish)
    : QObject(&device), device_(device), content_(std::move(content)), finish_(std::move(finish)) {
  // The transfer's end is handled once the session has finished with it, as the event loop of a
  // --restore run would.
  connect(&device_, &ServedDevice::TransferEnded, this, &ModeFileUpload::TransferEnded, Qt::QueuedConnection);
  // Started in the constructor, it covers both the upload and the read-back.
  deadline_.setSingleShot(true);
  connect(&deadline_, &QTimer::timeout, this, [this] {
    Finish(ErrorAnswer(504, QString::fromStdString(UiText("Panel", "the device did not finish the upload"))));
  });
  deadline_.start(DeadlineMs);
}

void ModeFileUpload::TransferEnded() {
  DeviceSession& session = device_.Session();
  // A download in between: the link was lost and the device read afresh, without the file's set.
  if (session.link.TransferLast == TransferStepsDownload) {
    Finish(ErrorAnswer(503, QString::fromStdString(UiText("Panel", "the link was lost during the upload"))));
    return;
  }
  if (session.Phase() != SessionPhase::Connected) {
    Finish(ErrorAnswer(
        503, QString::fromStdString(UiText("Panel", "another transfer came between the upload and its read-back"))));
    return;
  }
  // The first end is the upload's; the read-back's end arrives through this same slot.
  if (stage_ == Stage::Uploading) {
    stage_ = Stage::ReadingBack;
    RunLinkAction(session, LinkAction::Reload);
    return;
  }
  // Every value the file gives is compared with what the device now holds.
  const std::vector<ModeValue> differing = CellsDiffering(content_, session.image.DeviceTable);
  if (differing.empty()) {
    Finish(ApiAnswer{200, QJsonObject{{"restored", true}, {"changes", static_cast<qint64>(changes_)}}});
    return;
  }
  QJsonArray mismatches;
  for (const ModeValue& cell : differing)
    mismatches.append(QString::fromStdString(MismatchText(
        cell,
        session.image.DeviceTable[static_cast<std::size_t>(cell.channel())][static_cast<std::size_t>(cell.column())])));
  Finish(ErrorAnswer(502, QString::fromStdString(UiText("Panel", "the device holds other values than the file")),
                     QJsonObject{{"mismatches", mismatches}}));
}

void ModeFileUpload::Finish(const ApiAnswer& answer) {
  // Cuts this object's connections to the device so a later TransferEnded cannot run again after
  // the answer.
  disconnect(&device_, nullptr, this, nullptr);
  deadline_.stop();
  // finish_ is cleared before the call, so a second Finish (the deadline firing late, say) gives
  // no second answer.
  if (finish_) std::exchange(finish_, nullptr)(answer);
  // Deferred, as Finish can run inside this object's own slot or timer.
  deleteLater();
}
