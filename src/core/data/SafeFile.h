// Reading and writing the game's files so that whatever stands at their
// names (a named pipe, a device, a huge file, a planted link) can neither
// block the game, grow its memory without bound, nor make it write anything
// but the file it means.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace turvel {

/// Why a file could not be read or written, in terms the game can tell its
/// player in his own language (the system's words are English).
enum class FileProblem {
  kOther,           ///< another failure of the system; the error number says which
  kNoSpace,         ///< the disk, or the user's share of it, is full
  kReadOnlyDisk,    ///< the file system can only be read
  kNoPermission,    ///< the user may not read or write there
  kWriteProtected,  ///< the file itself may not be written
  kLink,            ///< a symbolic link stands at the file's name
  kFolder,          ///< a folder stands at the file's name
  kNotRegular,      ///< a named pipe, a device or a socket stands at the file's name
  kMissing,         ///< nothing stands at the file's name
  kNotAFolder,      ///< what should be the file's folder is no folder
  kTooLarge,        ///< the file-size limit stops the write
  kShort,           ///< the file is shorter than what it should hold
  kDamaged,         ///< the file's content fails its check
};

/// A failure of a file's reading or writing: what went wrong, and the line for stderr.
struct FileFault {
  FileProblem Problem = FileProblem::kOther;  ///< what went wrong
  int Errno = 0;                              ///< the system's error number, 0 when the system reported none
  std::string Detail;                         ///< one line in English: the file, what failed, the system's words
};

/// What a system error number (errno) means for a file.
FileProblem ProblemOfErrno(int error);

/// The start of a regular file, as `ReadFileStart` found it.
struct FileStart {
  std::vector<std::uint8_t> Bytes;  ///< the first bytes of the file, at most the limit asked for
  std::uintmax_t Size = 0;          ///< the file's size when it was opened
};

/// Reads the first `limit` bytes of `file` (fewer when it is shorter) if it
/// is a regular file; a link to one is followed. Opening never waits: a named
/// pipe, a device or a folder is refused before a byte is read. Nothing on
/// success, else a one-line reason, which `fault` (when given) gets too, with
/// what went wrong.
std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t limit, FileStart& start,
                                         FileFault* fault = nullptr);

/// Replaces `file` by a file holding `bytes` so that the old one stays whole
/// until the new one is on disk: the bytes go to a temporary file of a fresh
/// name made in the same folder (never an existing name, never through a
/// link), which is synced and renamed over `file`; then the folder is synced
/// so the rename survives a power loss. Whatever already stands at `file`
/// must be a regular file its owner may write, whose permissions the new file
/// keeps; a link, a folder, a named pipe or a device there is refused and left
/// as it is, never written through. A failure leaves the old file whole and no
/// temporary file. Nothing on success, else a one-line reason, which `fault`
/// (when given) gets too, with what went wrong.
std::optional<std::string> ReplaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                                       FileFault* fault = nullptr);

/// Whether `entry` has the shape of the temporary file `ReplaceFile` makes
/// for `file`: "~", the file's name, ".", six letters or digits, ".tmp".
bool IsTemporaryNameFor(std::string_view entry, std::string_view file);

/// Removes from `folder` what a `ReplaceFile` of one of `files` (names in
/// that folder) left behind when it was cut short, a killed process for
/// instance: the regular files whose names have the temporary file's shape.
/// A link, a folder or anything else of that shape, and every other entry,
/// stay. Call it only while no other writer of these files can be running.
/// The names removed, in the folder's order; none when the folder is missing.
std::vector<std::string> RemoveStaleTemporaries(const std::filesystem::path& folder,
                                                std::span<const std::string> files);

/// Makes a write past the process's file-size limit a short write, which the
/// writers above report, instead of a signal that ends the process. Called
/// once at start by every program that writes the game's files.
void IgnoreFileSizeSignal();

}  // namespace turvel
