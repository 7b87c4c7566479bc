/*
 * Takes an exclusive, non-blocking flock on a lock file in the game folder and keeps the
 * descriptor open while the object lives. The constructor closes the file at once unless the lock
 * was won, so only a kFirst outcome holds it.
 */
#include "shell/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace turvel {
namespace {

std::string Describe(const std::string& path, const char* what) {
  return path + ": " + what + ": " + std::strerror(errno);
}

}  // namespace

std::filesystem::path SingleInstance::LockPath(const std::filesystem::path& gameFolder) {
  return gameFolder / kLockFileName;
}

SingleInstance::SingleInstance(const std::filesystem::path& gameFolder) {
  outcome_ = TakeLock(gameFolder);
  if (outcome_ != Outcome::kFirst && fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

SingleInstance::Outcome SingleInstance::TakeLock(const std::filesystem::path& gameFolder) {
  const std::string path = LockPath(gameFolder).string();
  // No link is followed and opening never waits, whatever stands at the name.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    // With O_NOFOLLOW, ELOOP means the name is a symbolic link.
    why_ = errno == ELOOP ? path + " is a symbolic link" : Describe(path, "cannot open");
    return Outcome::kCheckUnusable;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    why_ = Describe(path, "cannot examine");
  } else if (!S_ISREG(info.st_mode)) {
    why_ = path + " is not a regular file";
  }
  // Only a regular file is locked; a failed fstat, or any other kind of file, gives kCheckUnusable
  // with the file closed.
  if (!why_.empty()) return Outcome::kCheckUnusable;

  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return Outcome::kFirst;
  // EWOULDBLOCK means another descriptor holds the lock, which is reported as another copy; any
  // other failure is reported with its error.
  if (errno == EWOULDBLOCK) return Outcome::kAnotherCopy;
  why_ = Describe(path, "cannot lock");
  return Outcome::kCheckUnusable;
}

}  // namespace turvel
