/*
 * Tests that SingleInstance lets only one copy run per game folder, through a lock file inside
 * that folder. The tests cover refusing a second copy and freeing the folder when the first ends,
 * ignoring XDG_RUNTIME_DIR and TMPDIR, freeing the lock when its holder is killed, and starting
 * anyway when something at the lock's name cannot be locked. The helpers restore environment
 * variables after a test, check a lock from this process, and start an outside flock process that
 * holds the lock like another copy would.
 */
#include "shell/SingleInstance.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "TempDir.h"

namespace turvel {
namespace {

namespace fs = std::filesystem;

using Outcome = SingleInstance::Outcome;

/// Sets or clears an environment variable for one test and puts it back after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is saved before the change so that the destructor can put it back, or unset
    // the variable if it had none.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;  // the value before the test, if any
};

/// Whether another process holds a lock on the file at `path`.
bool LockHeld(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // flock locks belong to each open file, so this new descriptor is refused with EWOULDBLOCK while
  // anyone else holds the lock. A missing file counts as not held, and a lock this probe takes is
  // dropped at close.
  const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (fd >= 0) ::close(fd);
  return held;
}

/// Starts `flock` on `path`, holding the lock for 30 s as another process
/// would; returns once it holds it (0 if it could not be started).
pid_t HoldLock(const std::string& path) {
  // With --no-fork, flock replaces itself with sleep, so the returned pid is the process holding
  // the lock and killing it releases the lock.
  const char* argv[] = {"flock", "--nonblock", "--no-fork", path.c_str(), "sleep", "30", nullptr};
  pid_t holder = 0;
  if (posix_spawnp(&holder, "flock", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return 0;
  // Polls every 10 ms for up to 500 tries, about 5 s, then returns the pid whether or not the lock
  // appeared.
  for (int i = 0; i < 500 && !LockHeld(path); ++i) usleep(10000);
  return holder;
}

void Release(pid_t holder) {
  // SIGKILL gives the holder no chance to clean up, and waitpid makes sure it has exited before
  // the caller checks the lock again.
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
}

TEST(SingleInstance, SecondCopyOnTheFolderIsRefusedUntilTheFirstEnds) {
  TempDir game, otherGame;
  {
    SingleInstance first(game.Path());
    EXPECT_EQ(first.Result(), Outcome::kFirst) << first.Why();
    // The temporary is destroyed within this statement, so it leaves first's lock in place.
    EXPECT_EQ(SingleInstance(game.Path()).Result(), Outcome::kAnotherCopy);
    SingleInstance onAnotherFolder(otherGame.Path());
    EXPECT_EQ(onAnotherFolder.Result(), Outcome::kFirst) << onAnotherFolder.Why();
  }
  // Every instance from the block has been destroyed by now, so the folder is free again.
  EXPECT_EQ(SingleInstance(game.Path()).Result(), Outcome::kFirst);
  EXPECT_EQ(SingleInstance::LockPath(game.Path()), game.Path() / "Turvel.lock");
}

// The lock is the folder's: copies meet at it whatever their runtime and
// temporary folders say.
TEST(SingleInstance, TheEnvironmentDoesNotMoveTheLock) {
  TempDir game, runtimeA, runtimeB, tmpA;
  // Held in an optional so each case can reset it, restoring the original value, before emplacing
  // a new one that saves that original.
  std::optional<ScopedEnv> runtime(std::in_place, "XDG_RUNTIME_DIR", runtimeA.Path().string());
  SingleInstance first(game.Path());
  ASSERT_EQ(first.Result(), Outcome::kFirst) << first.Why();
  // Another absolute folder, no value at all, and a relative path.
  const std::optional<std::string> elsewhere[] = {runtimeB.Path().string(), std::nullopt, "relative"};
  for (const auto& value : elsewhere) {
    runtime.reset();
    runtime.emplace("XDG_RUNTIME_DIR", value);
    const ScopedEnv tmpdir("TMPDIR", tmpA.Path().string());
    EXPECT_EQ(SingleInstance(game.Path()).Result(), Outcome::kAnotherCopy) << value.value_or("unset");
  }
  // Neither folder named by the environment received any file.
  EXPECT_TRUE(fs::is_empty(runtimeA.Path()));
  EXPECT_TRUE(fs::is_empty(tmpA.Path()));
}

TEST(SingleInstance, LockDiesWithAKilledProcess) {
  TempDir game;
  const pid_t holder = HoldLock(SingleInstance::LockPath(game.Path()).string());
  ASSERT_NE(holder, 0);
  EXPECT_EQ(SingleInstance(game.Path()).Result(), Outcome::kAnotherCopy);
  Release(holder);
  EXPECT_EQ(SingleInstance(game.Path()).Result(), Outcome::kFirst);
}

TEST(SingleInstance, AnUnusableLockStartsTheGameAndSaysWhy) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder, const fs::path& lock)> spoil;
  } cases[] = {
      {"a symbolic link at the lock's name",
       [](const fs::path& folder, const fs::path& lock) {
         std::ofstream(folder / "target");
         fs::create_symlink(folder / "target", lock);
       }},
      {"a named pipe at the lock's name",
       [](const fs::path&, const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
      {"a folder at the lock's name", [](const fs::path&, const fs::path& lock) { fs::create_directory(lock); }},
  };
  for (const Case& c : cases) {
    TempDir game;
    const fs::path lock = SingleInstance::LockPath(game.Path());
    // Puts something that cannot serve as a lock file at the lock's name before either instance
    // starts.
    c.spoil(game.Path(), lock);
    // Both copies start: the check is off, and each says why.
    SingleInstance first(game.Path());
    SingleInstance second(game.Path());
    EXPECT_EQ(first.Result(), Outcome::kCheckUnusable) << c.what;
    EXPECT_EQ(second.Result(), Outcome::kCheckUnusable) << c.what;
    EXPECT_FALSE(first.Why().empty()) << c.what;
    // Why() must fit on a single line.
    EXPECT_EQ(first.Why().find('\n'), std::string::npos) << c.what;
  }
}

}  // namespace
}  // namespace turvel
