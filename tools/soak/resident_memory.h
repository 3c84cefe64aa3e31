#pragma once
// The process's resident memory, for a long run's report.

// The resident set in kilobytes (VmRSS of /proc/self/status), or -1 where the system has no such file:
// Linux only.
long ResidentKilobytes();
