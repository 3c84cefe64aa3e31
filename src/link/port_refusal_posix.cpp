/*
 * Explains a failed port open on POSIX systems. InspectPortFile gathers what the device file shows
 * (existence, access, type, owning group), and RefusalText turns those facts into the first reason
 * that applies.
 */
#include "port_refusal_posix.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui_text.h"

std::string PortDevicePath(const std::string& name) {
  // An empty name stays empty, so RefusalText can report that no name was given.
  if (name.empty() || name.front() == '/') return name;
  return "/dev/" + name;
}

PortFileFacts InspectPortFile(const std::string& name) {
  const std::string path = PortDevicePath(name);
  PortFileFacts facts;
  struct stat info {};
  // A failed stat leaves every fact false, which RefusalText reads as a missing file.
  if (path.empty() || stat(path.c_str(), &info) != 0) return facts;
  facts.exists = true;
  facts.accessible = access(path.c_str(), R_OK | W_OK) == 0;
  facts.characterDevice = S_ISCHR(info.st_mode);
  if (const struct group* owner = getgrgid(info.st_gid)) facts.group = owner->gr_name;
  // Both group bits must be set before the text suggests joining the group.
  facts.groupMayReadWrite = (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
  return facts;
}

std::string RefusalText(const std::string& path, const PortFileFacts& facts) {
  if (path.empty()) return UiText("Panel", "no port name given");
  if (!facts.exists) return FillText(UiText("Panel", "the device file %1 does not exist"), {path});
  // The checks run in order: existence, access, then device type. A file that passes all of them
  // is reported as held by another program.
  if (!facts.accessible) {
    if (facts.groupMayReadWrite && !facts.group.empty())
      return FillText(UiText("Panel", "no access for this user: add yourself to the group %1, then log in again"),
                      {facts.group});
    return FillText(UiText("Panel", "no access for this user: %1 needs read and write permission"), {path});
  }
  if (!facts.characterDevice) return FillText(UiText("Panel", "%1 is not a serial device"), {path});
  // QSerialPort reports a port locked or held exclusively by someone else as a permission error.
  return UiText("Panel", "in use by another program");
}

std::string PortRefusalReason(const std::string& name) {
  return RefusalText(PortDevicePath(name), InspectPortFile(name));
}
