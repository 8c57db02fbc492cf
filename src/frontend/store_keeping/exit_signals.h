// A logout, a closed terminal or Ctrl+C ends the game the way closing its window does: the
// front end sees the request at its next frame, leaves its loop, and the store saves on the way
// out. Without this the default action would end the process with the unsaved progress in it.
#pragma once

namespace vx::store_keeping {

// Catches SIGINT, SIGTERM and SIGHUP from now on. With `endInput`, a signal also ends standard
// input, so a front end blocked reading commands there wakes up and ends too.
void catchExitSignals(bool endInput);
// A signal also ends the input read from `fd` (a script in a named pipe, or a terminal opened
// by name): a read waiting there returns at once, and every later one finds the end.
void endOnExitSignal(int fd);
// The signal that asked the game to end, or 0.
int exitSignal();
// The exit code of a process ended by that signal: 128 plus its number, as a shell reports it.
inline int exitCodeFor(int signal) { return 128 + signal; }

}  // namespace vx::store_keeping
