#include "data/SafeFile.h"

#include <dirent.h>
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
constexpr std::size_t kTemporaryLetters = 6;  ///< random letters in a temporary file's name
constexpr std::string_view kTemporaryEnd = ".tmp";  ///< how a temporary file's name ends
constexpr std::string_view kTemporaryLetterSet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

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

/// A failure the system reported through errno.
FileFault SystemFault(const fs::path& file, const char* what) {
  const int error = errno;
  return {ProblemOfErrno(error), error, Reason(file, what)};
}

/// A failure found by the game itself.
FileFault FoundFault(FileProblem problem, std::string detail) { return {problem, 0, std::move(detail)}; }

/// What stands at a name when it is no regular file.
FileFault NotRegular(const fs::path& file, mode_t mode) {
  if (S_ISLNK(mode)) return FoundFault(FileProblem::kLink, file.string() + " is a symbolic link");
  if (S_ISDIR(mode)) return FoundFault(FileProblem::kFolder, file.string() + " is not a regular file but a folder");
  return FoundFault(FileProblem::kNotRegular, file.string() + " is not a regular file");
}

/// Hands a fault to the caller: its line as the result, the whole to `fault` when asked.
std::optional<std::string> Report(FileFault found, FileFault* fault) {
  std::string detail = found.Detail;
  if (fault != nullptr) *fault = std::move(found);
  return detail;
}

/// Refuses anything but a regular file behind an open descriptor.
std::optional<FileFault> CheckRegular(const fs::path& file, int fd, struct stat& info) {
  if (::fstat(fd, &info) != 0) return SystemFault(file, "cannot examine");
  if (!S_ISREG(info.st_mode)) return NotRegular(file, info.st_mode);
  return std::nullopt;
}

/// Writes every byte, going on after partial writes; false on an error or a
/// write that makes no progress (a full disk, a file-size limit).
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = ENOSPC;  // no progress and no error: nothing more fits
    if (written <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

/// A name for a temporary file beside `file` that is unlikely to exist:
/// "~<name>.<six random letters>.tmp".
std::string TemporaryName(const fs::path& file) {
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, kTemporaryLetterSet.size() - 1);
  std::string name = "~" + file.filename().string() + ".";
  for (std::size_t i = 0; i < kTemporaryLetters; ++i) name += kTemporaryLetterSet[pick(device)];
  return name + std::string(kTemporaryEnd);
}

/// Whether whatever stands at `file` in its open `folder` may be replaced:
/// nothing there, or a regular file its owner may write, whose permission bits
/// go to `mode`. Nothing when it may, else why not.
std::optional<FileFault> CheckReplaceable(const fs::path& file, int folder, std::optional<mode_t>& mode) {
  struct stat info {};
  if (::fstatat(folder, file.filename().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? std::nullopt : std::optional(SystemFault(file, "cannot examine"));
  }
  if (!S_ISREG(info.st_mode)) return NotRegular(file, info.st_mode);
  if ((info.st_mode & S_IWUSR) == 0) return FoundFault(FileProblem::kWriteProtected, file.string() + " is write-protected");
  mode = info.st_mode & 0777;
  return std::nullopt;
}

}  // namespace

FileProblem ProblemOfErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return FileProblem::kNoSpace;
    case EROFS: return FileProblem::kReadOnlyDisk;
    case EACCES:
    case EPERM: return FileProblem::kNoPermission;
    case ENOENT: return FileProblem::kMissing;
    case ENOTDIR: return FileProblem::kNotAFolder;
    case EISDIR: return FileProblem::kFolder;
    case ELOOP: return FileProblem::kLink;
    case EFBIG: return FileProblem::kTooLarge;
    default: return FileProblem::kOther;
  }
}

std::optional<std::string> ReadFileStart(const fs::path& file, std::size_t limit, FileStart& start, FileFault* fault) {
  // O_NONBLOCK: opening a named pipe with no writer would otherwise wait for one.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.IsOpen()) return Report(SystemFault(file, "cannot open"), fault);
  struct stat info {};
  if (auto refusal = CheckRegular(file, fd.Get(), info)) return Report(std::move(*refusal), fault);
  start.Size = static_cast<std::uintmax_t>(info.st_size);
  start.Bytes.assign(std::min<std::uintmax_t>(limit, start.Size), 0);
  // The file may shrink or grow while it is read; it never yields more than `limit` bytes.
  std::size_t got = 0;
  while (got < start.Bytes.size()) {
    const ssize_t n = ::read(fd.Get(), start.Bytes.data() + got, start.Bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Report(SystemFault(file, "cannot read"), fault);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  start.Bytes.resize(got);
  return std::nullopt;
}

std::optional<std::string> ReplaceFile(const fs::path& file, std::span<const std::uint8_t> bytes, FileFault* fault) {
  const fs::path folderPath = file.has_parent_path() ? file.parent_path() : fs::path(".");
  Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.IsOpen()) return Report(SystemFault(folderPath, "cannot open the folder"), fault);
  // A link here is refused rather than replaced: it was put there on purpose
  // and the file it names is not this program's to write.
  std::optional<mode_t> keptMode;
  if (auto refusal = CheckReplaceable(file, folder.Get(), keptMode)) return Report(std::move(*refusal), fault);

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
  if (!temporary.IsOpen()) return Report(SystemFault(folderPath / name, "cannot make a temporary file"), fault);

  auto fail = [&](const char* what) {
    FileFault found = SystemFault(folderPath / name, what);
    ::unlinkat(folder.Get(), name.c_str(), 0);
    return Report(std::move(found), fault);
  };
  if (keptMode && ::fchmod(temporary.Get(), *keptMode) != 0) return fail("cannot set the permissions");
  if (!WriteAll(temporary.Get(), bytes)) return fail("cannot write");
  if (::fsync(temporary.Get()) != 0) return fail("cannot sync");
  if (!temporary.Close()) return fail("cannot write");
  if (::renameat(folder.Get(), name.c_str(), folder.Get(), file.filename().c_str()) != 0) {
    return fail("cannot rename");
  }
  // EINVAL: the file system cannot sync a folder; there is nothing more to do.
  if (::fsync(folder.Get()) != 0 && errno != EINVAL) return Report(SystemFault(folderPath, "cannot sync the folder"), fault);
  return std::nullopt;
}

bool IsTemporaryNameFor(std::string_view entry, std::string_view file) {
  const std::size_t length = 1 + file.size() + 1 + kTemporaryLetters + kTemporaryEnd.size();
  if (file.empty() || entry.size() != length || entry[0] != '~' || entry.substr(1, file.size()) != file ||
      entry[1 + file.size()] != '.' || !entry.ends_with(kTemporaryEnd)) {
    return false;
  }
  const std::string_view letters = entry.substr(2 + file.size(), kTemporaryLetters);
  return letters.find_first_not_of(kTemporaryLetterSet) == std::string_view::npos;
}

std::vector<std::string> RemoveStaleTemporaries(const fs::path& folder, std::span<const std::string> files) {
  std::vector<std::string> removed;
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.IsOpen()) return removed;
  const int folderFd = fd.Get();
  // The listing gets a descriptor of its own; `fd` stays for the removals.
  const int copy = ::dup(folderFd);
  DIR* listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
  if (listing == nullptr) {
    if (copy >= 0) ::close(copy);
    return removed;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    const bool ours = std::any_of(files.begin(), files.end(),
                                  [name](const std::string& file) { return IsTemporaryNameFor(name, file); });
    if (!ours) continue;
    struct stat info {};
    if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
    if (::unlinkat(folderFd, entry->d_name, 0) == 0) removed.emplace_back(name);
  }
  ::closedir(listing);
  return removed;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace turvel
