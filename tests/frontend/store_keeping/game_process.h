// The built game started headless as a child process, driven line by line through its standard
// input as a player at the console would, for tests that need a second process: kills, signals,
// locks, two copies on one data folder.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vx::testing {

class GameProcess {
 public:
  // Starts `vantraxis --headless --data-dir DIR` (no --data-dir when DIR is empty) with `extra`
  // arguments and a script read from the pipe that send() writes to.
  GameProcess(const std::filesystem::path& dataDir, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {VX_BINARY, "--headless"};
    if (!dataDir.empty()) args.insert(args.end(), {"--data-dir", dataDir.string()});
    args.insert(args.end(), extra.begin(), extra.end());
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
      return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      std::vector<char*> argv;
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    input_ = in[1];
    output_ = out[0];
    errors_ = err[0];
  }
  ~GameProcess() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      wait();
    }
    for (int fd : {input_, output_, errors_}) {
      if (fd >= 0) close(fd);
    }
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  void send(const std::string& lines) {
    for (std::size_t done = 0; done < lines.size() && input_ >= 0;) {
      const ssize_t n = ::write(input_, lines.data() + done, lines.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
  // Ends the script: the game runs what it was sent and ends.
  void endInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
  }
  // Reads standard output until it holds `text` (true) or `timeout` passes or the game ends.
  bool waitForOutput(const std::string& text,
                     std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (out_.find(text) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          until - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !readSome(output_, out_, static_cast<int>(left.count())))
        return false;
    }
    return true;
  }
  // Waits for the end: the exit code, or 128 plus the signal that killed it (-1 if neither).
  int wait() {
    if (!status_) {
      int status = 0;
      status_ = waitpid(pid_, &status, 0) == pid_ ? status : -1;
    }
    drain();
    if (WIFEXITED(*status_)) return WEXITSTATUS(*status_);
    return WIFSIGNALED(*status_) ? 128 + WTERMSIG(*status_) : -1;
  }
  // As wait(), but gives up after `timeout` (nullopt: still running).
  std::optional<int> waitWithin(std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!status_) {
      int status = 0;
      const pid_t done = waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        status_ = status;
      } else if (done < 0) {
        status_ = -1;
      } else if (std::chrono::steady_clock::now() >= until) {
        return std::nullopt;
      } else {
        drain();
        usleep(10000);
      }
    }
    return wait();
  }
  // True when it ended by itself rather than being killed by a signal.
  bool exitedNormally() const { return status_ && WIFEXITED(*status_); }
  const std::string& output() const { return out_; }
  const std::string& errors() const { return err_; }

 private:
  static bool readSome(int fd, std::string& into, int timeoutMs) {
    pollfd watch{fd, POLLIN, 0};
    if (fd < 0 || poll(&watch, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  void drain() {
    while (readSome(output_, out_, 0)) {
    }
    while (readSome(errors_, err_, 0)) {
    }
  }

  pid_t pid_ = -1;
  int input_ = -1, output_ = -1, errors_ = -1;
  std::optional<int> status_;
  std::string out_, err_;
};

}  // namespace vx::testing
