// Keeps one running copy of the game per user: a lock the system releases
// when the process ends, however it ends. The lock file lives in a folder
// only the user can write, so nobody else can take it, plant it or point it
// elsewhere; when it cannot be taken for any reason but a running copy, the
// game starts without the check and says why.
#pragma once

#include <string>

namespace turvel {

class SingleInstance {
 public:
  /// What the check found.
  enum class Outcome {
    kFirst,          ///< the lock is taken: no other copy runs
    kAnotherCopy,    ///< another running copy holds the lock
    kCheckUnusable,  ///< the lock could not be used; `Why` says why
  };

  /// Tries to take the lock named by `key` (the application title).
  explicit SingleInstance(const std::string& key);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Outcome Result() const { return outcome_; }
  /// Why the check could not be made; empty unless `kCheckUnusable`.
  const std::string& Why() const { return why_; }

  /// The folder of the lock: the user's runtime folder (XDG_RUNTIME_DIR)
  /// when set to an absolute path, else "turvel-<uid>" in the temporary
  /// folder (TMPDIR when absolute, else /tmp), which the game makes with
  /// mode 0700. A relative path in either variable counts as unset.
  static std::string LockFolder();
  /// The lock file's path in `LockFolder`.
  static std::string LockPath(const std::string& key);

 private:
  /// Takes the lock; on failure sets `why_` and says whether a running copy holds it.
  Outcome TakeLock(const std::string& key);

  int fd_ = -1;                               // the open lock file, or -1
  Outcome outcome_ = Outcome::kCheckUnusable;  // what the check found
  std::string why_;                           // why the check could not be made
};

}  // namespace turvel
