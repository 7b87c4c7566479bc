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
#include <vector>

namespace turvel {

/// The start of a regular file, as `ReadFileStart` found it.
struct FileStart {
  std::vector<std::uint8_t> Bytes;  ///< the first bytes of the file, at most the limit asked for
  std::uintmax_t Size = 0;          ///< the file's size when it was opened
};

/// Reads the first `limit` bytes of `file` (fewer when it is shorter) if it
/// is a regular file; a link to one is followed. Opening never waits: a named
/// pipe, a device or a folder is refused before a byte is read. Nothing on
/// success, else a one-line reason.
std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t limit, FileStart& start);

/// Replaces `file` by a file holding `bytes` so that the old one stays whole
/// until the new one is on disk: the bytes go to a temporary file of a fresh
/// name made in the same folder (never an existing name, never through a
/// link), which is synced and renamed over `file`; then the folder is synced
/// so the rename survives a power loss. Whatever already stands at `file`
/// must be a regular file its owner may write, whose permissions the new file
/// keeps; a link, a folder, a named pipe or a device there is refused and left
/// as it is, never written through. A failure leaves the old file whole and no
/// temporary file. Nothing on success, else a one-line reason.
std::optional<std::string> ReplaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);

/// Makes a write past the process's file-size limit a short write, which the
/// writers above report, instead of a signal that ends the process. Called
/// once at start by every program that writes the game's files.
void IgnoreFileSizeSignal();

}  // namespace turvel
