/*
 * Keeps two byte queues: held_ holds device replies not yet announced, and incoming_ holds bytes
 * the panel may read. Write feeds the device at once and only queues its replies. Advance and
 * DeliverSome move bytes from held_ to incoming_ and then raise the callback.
 */
#include "virtual_device_port.h"

#include <algorithm>

bool VirtualDevicePort::Open(const std::string& portName) {
  // Reopening first drops everything queued from the previous open.
  Close();
  name = portName;
  connected_ = !unplugged && portName == devicePortName_;
  open_ =
      connected_ || (!unplugged && std::find(silentNames.begin(), silentNames.end(), portName) != silentNames.end());
  return open_;
}

void VirtualDevicePort::Close() {
  open_ = false;
  connected_ = false;
  held_.clear();
  incoming_.clear();
}

bool VirtualDevicePort::Write(const std::uint8_t* data, std::size_t size) {
  if (!open_) return false;
  if (refuseWrites > 0) {
    --refuseWrites;
    return false;
  }
  writes.emplace_back(data, data + size);
  // Replies land in held_, never in the callback, so Write returns before any reply is seen.
  if (connected_) Hold(device_.Feed({data, size}, nowMs));
  return true;
}

std::size_t VirtualDevicePort::Read(std::uint8_t* out, std::size_t max) {
  const std::size_t n = std::min(max, incoming_.size());
  std::copy_n(incoming_.begin(), n, out);
  // Bytes beyond max stay queued for the next Read.
  incoming_.erase(incoming_.begin(), incoming_.begin() + static_cast<std::ptrdiff_t>(n));
  return n;
}

void VirtualDevicePort::Advance(std::int64_t ms) {
  nowMs += ms;
  Hold(device_.TakeDue(nowMs));
  if (!holdReplies) Deliver();
}

void VirtualDevicePort::Deliver() { DeliverSome(held_.size()); }

void VirtualDevicePort::DeliverSome(std::size_t n) {
  // n is clamped: asking for 5 with 3 held delivers 3, and with none held no event fires.
  n = std::min(n, held_.size());
  if (n == 0) return;
  incoming_.insert(incoming_.end(), held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(n));
  held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(n));
  // The callback gets the full unread count, including bytes left over from earlier deliveries.
  if (onReceived) onReceived(incoming_.size());
}

// Replies of a device the port is no longer connected to never arrive.
void VirtualDevicePort::Hold(const std::vector<std::uint8_t>& replies) {
  if (connected_) held_.insert(held_.end(), replies.begin(), replies.end());
}
