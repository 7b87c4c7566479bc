// Keeps one running copy of the game per game folder: a lock on a file inside
// the folder the game keeps its saves and settings in, which the system
// releases when the process ends, however it ends. Every copy that uses the
// folder meets at that file, whatever its environment; copies that use other
// folders run side by side. When the lock cannot be taken for any reason but
// a running copy, the game starts without the check and says why.
#pragma once

#include <filesystem>
#include <string>

namespace turvel {

class SingleInstance {
 public:
  /// What the check found.
  enum class Outcome {
    kFirst,          ///< the lock is taken: no other copy runs on the folder
    kAnotherCopy,    ///< another running copy holds the folder's lock
    kCheckUnusable,  ///< the lock could not be used; `Why` says why
  };

  /// The lock file's name inside the game folder.
  static constexpr const char* kLockFileName = "Turvel.lock";

  /// Tries to take the lock of `gameFolder`, which must exist.
  explicit SingleInstance(const std::filesystem::path& gameFolder);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  Outcome Result() const { return outcome_; }
  /// Why the check could not be made; empty unless `kCheckUnusable`.
  const std::string& Why() const { return why_; }

  /// The lock file of a game folder.
  static std::filesystem::path LockPath(const std::filesystem::path& gameFolder);

 private:
  /// Takes the lock; on failure sets `why_` and says whether a running copy holds it.
  Outcome TakeLock(const std::filesystem::path& gameFolder);

  int fd_ = -1;                               // the open lock file, or -1
  Outcome outcome_ = Outcome::kCheckUnusable;  // what the check found
  std::string why_;                           // why the check could not be made
};

}  // namespace turvel
