#include "platform/stop_signals.h"

#include <csignal>

namespace crease::StopSignals {

namespace {
volatile std::sig_atomic_t g_received = 0;

void onSignal(int signal) {
  if (g_received == 0) g_received = signal;
}
}  // namespace

void install() {
  g_received = 0;
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  // One-shot: the default action comes back, so a second Ctrl+C stops a run that hangs in its shutdown.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int received() {
  return g_received;
}

}  // namespace crease::StopSignals
