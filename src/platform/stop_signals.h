#pragma once
// SIGINT and SIGTERM ask the run to stop: the loop finishes its frame, the store is flushed and the
// report written, as at a normal end. A second signal of the same kind ends the process at once.

namespace crease::StopSignals {

void install();
// The first stop signal that came since install(), or 0.
int received();

}  // namespace crease::StopSignals
