// Keeps one running copy of the game per user: a lock the system releases
// when the process ends, however it ends.
#pragma once

#include <string>

namespace turvel {

class SingleInstance {
 public:
  /// Tries to take the lock named by `key` (the application title).
  explicit SingleInstance(const std::string& key);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  /// False when another running copy holds the lock.
  bool IsFirst() const { return first_; }
  /// The lock file's path (in the user's runtime folder, else the temp folder).
  static std::string LockPath(const std::string& key);

 private:
  int fd_ = -1;         // the open lock file, or -1
  bool first_ = false;  // no other running copy holds the lock
};

}  // namespace turvel
