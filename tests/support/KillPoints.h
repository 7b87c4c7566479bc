// Kills a child process at a chosen system call, so that a test can see what
// a write leaves behind when the process dies between any two of its steps:
// the child runs under ptrace and stops on entering and on leaving every
// system call; at the chosen stop it gets SIGKILL, which no handler can catch
// or delay.
#pragma once

#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace turvel {

/// One stop of a traced child at a system call.
struct CallStop {
  long Number = -1;      ///< the call's number (SYS_write, SYS_fsync, ...)
  bool Entering = true;  ///< stopped before the call ran; false: after it returned
};

/// What a traced child did before it ended.
struct TracedRun {
  std::vector<CallStop> Stops;  ///< every stop it passed, the one it was killed at last
  bool Killed = false;          ///< it was killed at the chosen stop
  bool Traced = false;          ///< tracing worked: the child stopped where it was meant to
};

/// Whether `number` is one of the system calls that rename a file.
inline bool IsRenameCall(long number) {
#ifdef SYS_rename
  if (number == SYS_rename) return true;
#endif
  return number == SYS_renameat || number == SYS_renameat2;
}

/// Whether `number` is one of the system calls that sync a file to disk.
inline bool IsSyncCall(long number) { return number == SYS_fsync || number == SYS_fdatasync; }

/// Runs `body` in a traced child process and kills it at its `killAt`-th stop
/// (counted from 1 over the stops of `body` and of the child's exit); a child
/// that ends sooner is not killed.
inline TracedRun RunKilledAt(const std::function<void()>& body, std::size_t killAt) {
  TracedRun run;
  const pid_t child = ::fork();
  if (child < 0) return run;
  if (child == 0) {
    ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    ::kill(::getpid(), SIGSTOP);  // waits here for the tracer
    body();
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status) || WSTOPSIG(status) != SIGSTOP) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return run;
  }
  run.Traced = ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) == 0;
  int passOn = 0;  // a signal the child got, handed on when it goes on
  long lastCall = -1;
  bool ended = false;  // the child is gone and reaped
  while (run.Traced && ::ptrace(PTRACE_SYSCALL, child, nullptr, passOn) == 0) {
    ended = ::waitpid(child, &status, 0) != child || !WIFSTOPPED(status);
    if (ended) break;
    passOn = 0;
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      passOn = WSTOPSIG(status);
      continue;
    }
    __ptrace_syscall_info info{};
    if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof info, &info) <= 0) {
      run.Traced = false;
      break;
    }
    const bool entering = info.op == PTRACE_SYSCALL_INFO_ENTRY;
    if (entering) lastCall = static_cast<long>(info.entry.nr);
    run.Stops.push_back({lastCall, entering});
    if (run.Stops.size() == killAt) {
      run.Killed = true;
      break;
    }
  }
  if (!ended) {
    // Killed at the chosen stop, or a child whose tracing failed midway.
    ::kill(child, SIGKILL);
    while (::waitpid(child, &status, 0) == child && !WIFEXITED(status) && !WIFSIGNALED(status)) {
    }
  }
  return run;
}

/// How far a write killed during `run` got: the last of its steps that had
/// returned when the kill came. The steps of a replacing write are the
/// temporary file's write, its sync, the rename and the folder's sync.
inline std::string StepReached(const TracedRun& run) {
  std::string reached = "before the write";
  for (const CallStop& stop : run.Stops) {
    if (stop.Entering) continue;
    if (stop.Number == SYS_write && reached == "before the write") reached = "after the write";
    if (IsSyncCall(stop.Number) && reached == "after the write") reached = "after the file's sync";
    if (IsRenameCall(stop.Number)) reached = "after the rename";
    if (IsSyncCall(stop.Number) && reached == "after the rename") reached = "after the folder's sync";
  }
  return reached;
}

/// Whether a write killed at `step` had renamed its temporary file into place.
inline bool RenameMade(const std::string& step) {
  return step == "after the rename" || step == "after the folder's sync";
}

/// The step names `StepReached` gives, in their order.
inline const std::vector<std::string> kWriteSteps = {"before the write", "after the write",
                                                     "after the file's sync", "after the rename",
                                                     "after the folder's sync"};

/// Runs `body` in a traced child killed at each of its stops in turn, from
/// the first to its exit, with `prepare` before each run and `check` after
/// each killed one. Gives back how many runs were killed: 0 when tracing
/// does not work here.
inline std::size_t KillAtEveryStop(const std::function<void()>& prepare, const std::function<void()>& body,
                                   const std::function<void(const TracedRun&)>& check) {
  std::size_t killed = 0;
  for (std::size_t stop = 1;; ++stop) {
    prepare();
    const TracedRun run = RunKilledAt(body, stop);
    if (!run.Traced || !run.Killed) break;
    check(run);
    ++killed;
  }
  return killed;
}

}  // namespace turvel
