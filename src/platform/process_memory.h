#pragma once
// How much memory the process holds: now, and at most so far (megabytes of resident memory).

namespace crease {

double residentMegabytes();
double peakResidentMegabytes();

}  // namespace crease
