// turvel-pitchshot: writes the live match's pitch surface with the 22 players
// at kick-off as a PNG, to look at the picture and the sprites.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "data/Random.h"
#include "match/PitchModel.h"
#include "match/PitchSurface.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Computes the standard CRC-32 that PNG puts after each chunk, one bit at a time with no lookup
// table. A non-zero crc argument continues an earlier checksum, because the complement at entry
// undoes the one at exit.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // The mask 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
    // polynomial is XORed in only on a set bit.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  Bytes typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  // The CRC covers the four type bytes and the data, but not the length field, as PNG requires.
  PutBigEndian(out, Crc32(typed.data(), typed.size()));
}

/// A zlib stream of stored (uncompressed) deflate blocks.
Bytes StoredZlib(const Bytes& raw) {
  // Two-byte zlib header. No compression follows: every block is stored, so only the framing and
  // the Adler-32 trailer are needed.
  Bytes out{0x78, 0x01};
  // Adler-32 of the raw bytes, mod 65521, with a starting at 1 and b at 0.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  std::size_t pos = 0;
  // The do-while still writes one empty final block when raw is empty. Example: 70000 bytes give a
  // 65535-byte block and then a last block of 4465 bytes.
  do {
    const std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
    const bool last = pos + len == raw.size();
    out.push_back(last ? 1 : 0);
    // Stored-block length is little-endian, followed by its ones' complement.
    out.push_back(static_cast<std::uint8_t>(len));
    out.push_back(static_cast<std::uint8_t>(len >> 8));
    out.push_back(static_cast<std::uint8_t>(~len));
    out.push_back(static_cast<std::uint8_t>(~len >> 8));
    out.insert(out.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + len));
    pos += len;
  } while (pos < raw.size());
  // The trailer is big-endian, b in the high half.
  PutBigEndian(out, (b << 16) | a);
  return out;
}

Bytes EncodePng(const turvel::PitchImage& image) {
  Bytes raw;
  const auto bytes = image.Bytes();
  for (int y = 0; y < turvel::kPitchHeight; ++y) {
    // Every PNG scanline must start with a filter-type byte.
    raw.push_back(0);  // no filter
    const auto row = bytes.subspan(static_cast<std::size_t>(y * turvel::PitchImage::kBytesPerLine),
                                   turvel::PitchImage::kBytesPerLine);
    raw.insert(raw.end(), row.begin(), row.end());
  }
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBigEndian(header, turvel::kPitchWidth);
  PutBigEndian(header, turvel::kPitchHeight);
  // Bit depth 8, colour type 2 (truecolour RGB), then compression, filter and interlace methods 0.
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: turvel-pitchshot OUTPUT.png\n", stderr);
    return 2;
  }
  // A fixed seed makes InitMatch give the same kick-off on every run, so images can be compared.
  turvel::SetFixedSeed(1);
  turvel::MatchState match;
  turvel::InitMatch(match);
  // The phase is overridden after InitMatch and before the surface is drawn.
  match.PlayPhase = turvel::kPhaseOpenPlay;
  turvel::PitchImage surface;
  turvel::RedrawPitch(match, surface);
  const Bytes png = EncodePng(surface);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // The stream's fail state covers both a failed open and a failed write.
  if (!out) {
    std::fprintf(stderr, "turvel-pitchshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
