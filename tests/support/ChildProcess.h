// Runs part of a test in a child process, so that a call which would hang,
// grow memory without end or end the process by a signal shows up as a
// failed check instead of stopping the whole test run.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace turvel {

/// How a child process ended.
struct ChildOutcome {
  bool InTime = false;  ///< it ended by itself before the time ran out
  int ExitCode = -1;    ///< its exit code, or -1 when a signal ended it
  int Signal = 0;       ///< the signal that ended it, or 0
};

/// Exit code of a child whose resident memory grew by more than allowed.
constexpr int kChildMemoryGrew = 98;

/// A size in bytes from /proc/self/status: "VmSize:" (the address space),
/// "VmRSS:" (resident memory) or "VmHWM:" (its peak).
inline std::size_t StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == field) {
      std::size_t kib = 0;
      status >> kib;
      return kib * 1024;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

/// Runs `body` in a child process and gives back how it ended; the exit
/// code is what `body` returned (99 if it threw). The child is killed when
/// it runs longer than `timeout`. Its resident memory may grow by at most
/// `memoryGrowth` bytes, else the exit code is `kChildMemoryGrew`; its
/// address space by at most four times that, so a read that would take all
/// memory stops early (AddressSanitizer's reserve makes that cap unusable,
/// so that build runs without it).
inline ChildOutcome RunInChild(const std::function<int()>& body,
                               std::chrono::milliseconds timeout = std::chrono::seconds(10),
                               std::size_t memoryGrowth = std::size_t{16} << 20) {
  const pid_t child = ::fork();
  if (child == 0) {
#ifndef __SANITIZE_ADDRESS__
    const rlimit cap{StatusBytes("VmSize:") + 4 * memoryGrowth, StatusBytes("VmSize:") + 4 * memoryGrowth};
    ::setrlimit(RLIMIT_AS, &cap);
#endif
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak of resident memory starts afresh
    const std::size_t resident = StatusBytes("VmRSS:");
    int code = 99;
    try {
      code = body();
    } catch (...) {
    }
    if (StatusBytes("VmHWM:") > resident + memoryGrowth) code = kChildMemoryGrew;
    ::_exit(code);
  }
  ChildOutcome outcome;
  if (child < 0) return outcome;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  outcome.InTime = true;
  if (WIFEXITED(status)) outcome.ExitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.Signal = WTERMSIG(status);
  return outcome;
}

}  // namespace turvel
