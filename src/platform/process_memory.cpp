/*
 * Reports the process's own resident memory from the kernel's counters, now and at its peak, in
 * units of 1024 * 1024 bytes.
 */
#include "platform/process_memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace crease {

double residentMegabytes() {
  // /proc/self/statm: total and resident pages.
  std::ifstream statm("/proc/self/statm");
  long total = 0, resident = 0;
  // 25600 resident pages of 4096 bytes give 100.
  if (!(statm >> total >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakResidentMegabytes() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace crease
