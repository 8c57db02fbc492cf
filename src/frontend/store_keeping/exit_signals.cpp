#include "frontend/store_keeping/exit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace vx::store_keeping {
namespace {

volatile std::sig_atomic_t received = 0;
volatile std::sig_atomic_t endedStdin = 0;
volatile std::sig_atomic_t endedInput = -1;
int emptyInput = -1;

extern "C" void onExitSignal(int signal) {
  received = signal;
  // Swapping in an empty input is safe in a handler (dup2 is async-signal-safe), and unlike a
  // closed descriptor it can never alias a file opened later. A read already waiting returns
  // with EINTR (no SA_RESTART), and the next one finds the end.
  if (emptyInput < 0) return;
  if (endedStdin) ::dup2(emptyInput, STDIN_FILENO);
  if (endedInput >= 0) ::dup2(emptyInput, endedInput);
}

void openEmptyInput() {
  if (emptyInput < 0) emptyInput = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

}  // namespace

void catchExitSignals(bool endInput) {
  if (endInput) {
    openEmptyInput();
    endedStdin = 1;
  }
  struct sigaction action {};
  action.sa_handler = onExitSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read in progress returns at once instead of waiting for more input.
  action.sa_flags = 0;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

void endOnExitSignal(int fd) {
  openEmptyInput();
  endedInput = fd;
}

int exitSignal() { return received; }

}  // namespace vx::store_keeping
