#include "shell/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "shell/GameFolder.h"

namespace turvel {
namespace {

/// FNV-1a: a hash that stays the same across builds, so every copy of the
/// game finds the same lock file.
std::uint64_t StableHash(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
  return hash;
}

/// The user's runtime folder, or nothing when the environment names none. A
/// relative XDG_RUNTIME_DIR counts as unset: it would put the lock in whatever
/// folder the game is started from, and copies started elsewhere would miss it.
std::optional<std::filesystem::path> RuntimeFolder() { return AbsolutePathOf(std::getenv("XDG_RUNTIME_DIR")); }

std::string Describe(const std::string& path, const char* what) {
  return path + ": " + what + ": " + std::strerror(errno);
}

/// Why a folder is no safe place for the lock (not a real folder, another
/// user's, or writable by others), or an empty text when it is one.
std::string FolderFault(const std::string& folder) {
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return Describe(folder, "cannot examine the folder");
  if (!S_ISDIR(info.st_mode)) return folder + " is not a folder";
  if (info.st_uid != ::geteuid()) return folder + " belongs to another user";
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) return folder + " can be written by other users";
  return {};
}

}  // namespace

std::string SingleInstance::LockFolder() {
  if (const auto runtime = RuntimeFolder()) return runtime->string();
  // A relative TMPDIR is passed over for the same reason.
  const auto temporary = AbsolutePathOf(std::getenv("TMPDIR"));
  const std::string base = temporary ? temporary->string() : "/tmp";
  return base + "/turvel-" + std::to_string(::geteuid());
}

std::string SingleInstance::LockPath(const std::string& key) {
  char name[40];
  std::snprintf(name, sizeof name, "/turvel-%016llx.lock", static_cast<unsigned long long>(StableHash(key)));
  return LockFolder() + name;
}

SingleInstance::SingleInstance(const std::string& key) {
  outcome_ = TakeLock(key);
  if (outcome_ != Outcome::kFirst && fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

SingleInstance::Outcome SingleInstance::TakeLock(const std::string& key) {
  const std::string folder = LockFolder();
  if (!RuntimeFolder() && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    why_ = Describe(folder, "cannot make the folder");
    return Outcome::kCheckUnusable;
  }
  why_ = FolderFault(folder);
  if (!why_.empty()) return Outcome::kCheckUnusable;

  const std::string path = LockPath(key);
  // No link is followed and opening never waits, whatever stands at the name.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    why_ = errno == ELOOP ? path + " is a symbolic link" : Describe(path, "cannot open");
    return Outcome::kCheckUnusable;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    why_ = Describe(path, "cannot examine");
  } else if (!S_ISREG(info.st_mode)) {
    why_ = path + " is not a regular file";
  } else if (info.st_uid != ::geteuid()) {
    why_ = path + " belongs to another user";
  }
  if (!why_.empty()) return Outcome::kCheckUnusable;

  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return Outcome::kFirst;
  if (errno == EWOULDBLOCK) return Outcome::kAnotherCopy;
  why_ = Describe(path, "cannot lock");
  return Outcome::kCheckUnusable;
}

}  // namespace turvel
