#pragma once
// A mode file put on a served device as --restore puts it there: its values go into the device's
// side of the image, the whole set is uploaded, the device is read back, and every value the file
// gives is compared with what the device now holds. The client is answered once that is done (or
// the link has failed it); the read-back reaches the event clients as the device's changes.

#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

#include "api_routes.h"
#include "mode_file.h"

class ServedDevice;

class ModeFileUpload : public QObject {
  Q_OBJECT
 public:
  // How long an upload and its read-back may take before the client is told the device did not
  // finish: a device that lets every step's reply time out still finishes both well within it.
  static constexpr int DeadlineMs = 60000;

  // Starts the upload of a checked file's lines (content: what they say) on a device whose link is
  // connected and idle; `finish` is given the answer. The upload belongs to the device and ends with
  // its answer.
  static void Start(ServedDevice& device, const std::vector<std::string>& lines, ModeFileContent content,
                    ApiFinish finish);

 private:
  ModeFileUpload(ServedDevice& device, ModeFileContent content, ApiFinish finish);
  void TransferEnded();
  void Finish(const ApiAnswer& answer);

  enum class Stage { Uploading, ReadingBack };
  ServedDevice& device_;
  ModeFileContent content_;
  ApiFinish finish_;
  std::size_t changes_ = 0;  // the settings the file changes, counted before it is applied
  Stage stage_ = Stage::Uploading;
  QTimer deadline_;
};
