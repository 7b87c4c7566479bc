#include "shell/SingleInstance.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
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

const std::string kKey = "\"ФК Турвель\" single-instance test";
using Outcome = SingleInstance::Outcome;

/// Sets or clears an environment variable for one test and puts it back after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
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

/// A runtime folder of the test's own, as the session manager makes it (mode 0700).
struct RuntimeFolder {
  TempDir dir;
  ScopedEnv runtime{"XDG_RUNTIME_DIR", dir.Path().string()};
};

/// Whether another process holds a lock on the file at `path`.
bool LockHeld(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (fd >= 0) ::close(fd);
  return held;
}

/// Starts `flock` on `path`, holding the lock for 30 s as another process
/// would; returns once it holds it (0 if it could not be started).
pid_t HoldLock(const std::string& path) {
  const char* argv[] = {"flock", "--nonblock", "--no-fork", path.c_str(), "sleep", "30", nullptr};
  pid_t holder = 0;
  if (posix_spawnp(&holder, "flock", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return 0;
  for (int i = 0; i < 500 && !LockHeld(path); ++i) usleep(10000);
  return holder;
}

void Release(pid_t holder) {
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
}

TEST(SingleInstance, SecondCopyIsRefusedUntilTheFirstEnds) {
  RuntimeFolder folder;
  {
    SingleInstance first(kKey);
    EXPECT_EQ(first.Result(), Outcome::kFirst) << first.Why();
    SingleInstance second(kKey);
    EXPECT_EQ(second.Result(), Outcome::kAnotherCopy);
    SingleInstance otherGame("another title");
    EXPECT_EQ(otherGame.Result(), Outcome::kFirst);
  }
  SingleInstance later(kKey);
  EXPECT_EQ(later.Result(), Outcome::kFirst);
  EXPECT_EQ(fs::path(SingleInstance::LockPath(kKey)).parent_path(), folder.dir.Path());
}

TEST(SingleInstance, LockDiesWithAKilledProcess) {
  RuntimeFolder folder;
  const pid_t holder = HoldLock(SingleInstance::LockPath(kKey));
  ASSERT_NE(holder, 0);
  EXPECT_EQ(SingleInstance(kKey).Result(), Outcome::kAnotherCopy);
  Release(holder);
  EXPECT_EQ(SingleInstance(kKey).Result(), Outcome::kFirst);
}

TEST(SingleInstance, WithoutARuntimeFolderTheLockIsKeptInAFolderOfTheUsersOwn) {
  TempDir temporary;
  const ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
  const ScopedEnv tmpdir("TMPDIR", temporary.Path().string());
  const fs::path own = temporary.Path() / ("turvel-" + std::to_string(::geteuid()));
  EXPECT_EQ(SingleInstance::LockFolder(), own.string());
  {
    SingleInstance first(kKey);
    EXPECT_EQ(first.Result(), Outcome::kFirst) << first.Why();
    EXPECT_EQ(SingleInstance(kKey).Result(), Outcome::kAnotherCopy);
  }
  struct stat info {};
  ASSERT_EQ(::lstat(own.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, ::geteuid());
  EXPECT_EQ(fs::path(SingleInstance::LockPath(kKey)).parent_path(), own);
}

TEST(SingleInstance, ARelativeRuntimeFolderCountsAsUnsetWhereverTheGameStarts) {
  TempDir temporary, firstStart, secondStart;
  const ScopedEnv tmpdir("TMPDIR", temporary.Path().string());
  const fs::path own = temporary.Path() / ("turvel-" + std::to_string(::geteuid()));
  const fs::path startedIn = fs::current_path();
  for (const char* relative : {"run", "./run", "run/user"}) {
    const ScopedEnv runtime("XDG_RUNTIME_DIR", relative);
    // Two copies started from different folders meet at one lock.
    fs::current_path(firstStart.Path());
    SingleInstance first(kKey);
    EXPECT_EQ(first.Result(), Outcome::kFirst) << relative << ": " << first.Why();
    EXPECT_EQ(SingleInstance::LockFolder(), own.string()) << relative;
    fs::current_path(secondStart.Path());
    EXPECT_EQ(SingleInstance(kKey).Result(), Outcome::kAnotherCopy) << relative;
    fs::current_path(startedIn);
    EXPECT_TRUE(fs::is_empty(firstStart.Path())) << relative;
    EXPECT_TRUE(fs::is_empty(secondStart.Path())) << relative;
  }
  // A relative TMPDIR is passed over too.
  const ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
  const ScopedEnv relativeTmp("TMPDIR", "tmp");
  EXPECT_EQ(SingleInstance::LockFolder(), "/tmp/turvel-" + std::to_string(::geteuid()));
}

TEST(SingleInstance, AnUnusableLockStartsTheGameAndSaysWhy) {
  const passwd* nobody = ::getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  const uid_t other = nobody->pw_uid;
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder, const fs::path& lock)> spoil;
    bool needsRoot;        // only root can give a file to another user
    bool heldByItsOwner;   // another process holds a lock on the planted file
  } cases[] = {
      {"a symbolic link at the lock's name",
       [](const fs::path& folder, const fs::path& lock) {
         std::ofstream(folder / "target");
         fs::create_symlink(folder / "target", lock);
       },
       false, false},
      {"a named pipe at the lock's name",
       [](const fs::path&, const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }, false, false},
      {"a folder at the lock's name", [](const fs::path&, const fs::path& lock) { fs::create_directory(lock); }, false,
       false},
      {"a runtime folder others can write",
       [](const fs::path& folder, const fs::path&) { fs::permissions(folder, fs::perms::all); }, false, false},
      {"a runtime folder its group can write, others not",
       [](const fs::path& folder, const fs::path&) { fs::permissions(folder, fs::perms(0770)); }, false, false},
      {"a runtime folder others can write, its group not",
       [](const fs::path& folder, const fs::path&) { fs::permissions(folder, fs::perms(0707)); }, false, false},
      {"a runtime folder of another user",
       [other](const fs::path& folder, const fs::path&) { ASSERT_EQ(::chown(folder.c_str(), other, other), 0); }, true,
       false},
      {"a lock file of another user, held by that user",
       [other](const fs::path&, const fs::path& lock) {
         std::ofstream(lock.string());
         ASSERT_EQ(::chown(lock.c_str(), other, other), 0);
         fs::permissions(lock, fs::perms(0666));
       },
       true, true},
  };
  std::string notTried;  // the cases this user cannot set up
  for (const Case& c : cases) {
    if (c.needsRoot && ::geteuid() != 0) {
      notTried += notTried.empty() ? c.what : std::string("; ") + c.what;
      continue;
    }
    RuntimeFolder folder;
    const fs::path lock = SingleInstance::LockPath(kKey);
    c.spoil(folder.dir.Path(), lock);
    const pid_t holder = c.heldByItsOwner ? HoldLock(lock.string()) : 0;
    {
      // Both copies start: the check is off, and each says why.
      SingleInstance first(kKey);
      SingleInstance second(kKey);
      EXPECT_EQ(first.Result(), Outcome::kCheckUnusable) << c.what;
      EXPECT_EQ(second.Result(), Outcome::kCheckUnusable) << c.what;
      EXPECT_FALSE(first.Why().empty()) << c.what;
      EXPECT_EQ(first.Why().find('\n'), std::string::npos) << c.what;
    }
    if (holder != 0) Release(holder);
    ::chown(folder.dir.Path().c_str(), ::geteuid(), ::getegid());  // so the folder can go
  }
  if (!notTried.empty()) GTEST_SKIP() << "only root can give a file to another user; not tried: " << notTried;
}

}  // namespace
}  // namespace turvel
