#include "shell/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstdint>

namespace turvel {
namespace {

/// FNV-1a: a hash that stays the same across builds, so every copy of the
/// game finds the same lock file.
std::uint64_t StableHash(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ull;
  return hash;
}

}  // namespace

std::string SingleInstance::LockPath(const std::string& key) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string folder = runtime && *runtime ? runtime : "/tmp";
  char name[64];
  std::snprintf(name, sizeof name, "/turvel-%u-%016llx.lock", static_cast<unsigned>(getuid()),
                static_cast<unsigned long long>(StableHash(key)));
  return folder + name;
}

SingleInstance::SingleInstance(const std::string& key) {
  fd_ = open(LockPath(key).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  // Without a lock file no check is possible; the game then simply starts.
  first_ = fd_ < 0 || flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

SingleInstance::~SingleInstance() {
  if (fd_ >= 0) close(fd_);  // closing releases the lock
}

}  // namespace turvel
