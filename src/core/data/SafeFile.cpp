#include "data/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>

namespace turvel {
namespace {

namespace fs = std::filesystem;

constexpr int kTemporaryNameTries = 100;  ///< fresh names tried before a save gives up

/// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  /// Closes now; false when closing reports an error (a write that failed late).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;  // the descriptor, or -1
};

std::string Reason(const fs::path& file, const char* what) {
  return file.string() + ": " + what + ": " + std::strerror(errno);
}

/// Refuses anything but a regular file behind an open descriptor.
std::optional<std::string> CheckRegular(const fs::path& file, int fd, struct stat& info) {
  if (::fstat(fd, &info) != 0) return Reason(file, "cannot examine");
  if (!S_ISREG(info.st_mode)) return file.string() + " is not a regular file";
  return std::nullopt;
}

/// Writes every byte, going on after partial writes; false on an error or a
/// write that makes no progress (a full disk, a file-size limit).
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

/// A name for a temporary file beside `file` that is unlikely to exist:
/// "~<name>.<six random letters>.tmp".
std::string TemporaryName(const fs::path& file) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string name = "~" + file.filename().string() + ".";
  for (int i = 0; i < 6; ++i) name += kLetters[pick(device)];
  return name + ".tmp";
}

/// Whether whatever stands at `file` in its open `folder` may be replaced:
/// nothing there, or a regular file its owner may write, whose permission bits
/// go to `mode`. Nothing when it may, else why not.
std::optional<std::string> CheckReplaceable(const fs::path& file, int folder, std::optional<mode_t>& mode) {
  struct stat info {};
  if (::fstatat(folder, file.filename().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? std::nullopt : std::optional(Reason(file, "cannot examine"));
  }
  if (S_ISLNK(info.st_mode)) return file.string() + " is a symbolic link";
  if (!S_ISREG(info.st_mode)) return file.string() + " is not a regular file";
  if ((info.st_mode & S_IWUSR) == 0) return file.string() + " is write-protected";
  mode = info.st_mode & 0777;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadFileStart(const fs::path& file, std::size_t limit, FileStart& start) {
  // O_NONBLOCK: opening a named pipe with no writer would otherwise wait for one.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.IsOpen()) return Reason(file, "cannot open");
  struct stat info {};
  if (auto refusal = CheckRegular(file, fd.Get(), info)) return refusal;
  start.Size = static_cast<std::uintmax_t>(info.st_size);
  start.Bytes.assign(std::min<std::uintmax_t>(limit, start.Size), 0);
  // The file may shrink or grow while it is read; it never yields more than `limit` bytes.
  std::size_t got = 0;
  while (got < start.Bytes.size()) {
    const ssize_t n = ::read(fd.Get(), start.Bytes.data() + got, start.Bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Reason(file, "cannot read");
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  start.Bytes.resize(got);
  return std::nullopt;
}

std::optional<std::string> ReplaceFile(const fs::path& file, std::span<const std::uint8_t> bytes) {
  const fs::path folderPath = file.has_parent_path() ? file.parent_path() : fs::path(".");
  Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.IsOpen()) return Reason(folderPath, "cannot open the folder");
  // A link here is refused rather than replaced: it was put there on purpose
  // and the file it names is not this program's to write.
  std::optional<mode_t> keptMode;
  if (auto refusal = CheckReplaceable(file, folder.Get(), keptMode)) return refusal;

  // O_EXCL with O_CREAT makes a new file or fails: a link or a file already
  // at the name is never followed, written or taken over.
  std::string name;
  int created = -1;
  for (int attempt = 0; attempt < kTemporaryNameTries && created < 0; ++attempt) {
    name = TemporaryName(file);
    created = ::openat(folder.Get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (created < 0 && errno != EEXIST) break;
  }
  Descriptor temporary(created);
  if (!temporary.IsOpen()) return Reason(folderPath / name, "cannot make a temporary file");

  auto fail = [&](const char* what) {
    const std::string reason = Reason(folderPath / name, what);
    ::unlinkat(folder.Get(), name.c_str(), 0);
    return reason;
  };
  if (keptMode && ::fchmod(temporary.Get(), *keptMode) != 0) return fail("cannot set the permissions");
  if (!WriteAll(temporary.Get(), bytes)) return fail("cannot write");
  if (::fsync(temporary.Get()) != 0) return fail("cannot sync");
  if (!temporary.Close()) return fail("cannot write");
  if (::renameat(folder.Get(), name.c_str(), folder.Get(), file.filename().c_str()) != 0) {
    return fail("cannot rename");
  }
  // EINVAL: the file system cannot sync a folder; there is nothing more to do.
  if (::fsync(folder.Get()) != 0 && errno != EINVAL) return Reason(folderPath, "cannot sync the folder");
  return std::nullopt;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace turvel
