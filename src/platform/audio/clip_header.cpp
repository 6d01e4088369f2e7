/*
 * Works out rate, channel count and length in seconds from the headers of WAV and Ogg Vorbis
 * files. Both readers fetch small pieces by absolute offset through readAt and build little-endian
 * numbers byte by byte, whatever the host's byte order. The WAV reader walks the chunks up to the
 * samples, while the Ogg reader takes the format from the first page and the length from the last.
 * On failure they set error and return nullopt; on success error stays untouched.
 */
#include "platform/audio/clip_header.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace crease::audio {

namespace {

uint32_t le32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

bool readAt(std::ifstream& in, uint64_t offset, uint8_t* out, size_t n) {
  // An earlier short read leaves the stream's fail bits set, and seekg would then do nothing.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
  return static_cast<size_t>(in.gcount()) == n;
}

// Also catches a 32-bit rate too large for int, which the callers' casts turn negative, and keeps
// zero out of their divisions by rate.
bool plausible(int rate, int channels) {
  return rate > 0 && rate <= 768000 && channels > 0 && channels <= 16;
}

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

}  // namespace

std::optional<ClipHeader> readWavHeader(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  const uint64_t size = std::filesystem::file_size(file, ec);
  std::array<uint8_t, 12> riff{};
  if (!in || ec || !readAt(in, 0, riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
      std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF WAVE file";
    return std::nullopt;
  }
  uint16_t format = 0, channels = 0, blockAlign = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  // Stays empty without a "fact" chunk, so a missing count differs from a count of zero.
  std::optional<uint32_t> factFrames;
  // Chunks follow one another, each padded to an even size; the samples are in "data".
  for (uint64_t pos = 12; pos + 8 <= size;) {
    std::array<uint8_t, 8> head{};
    if (!readAt(in, pos, head.data(), head.size())) break;
    const uint32_t chunkSize = le32(head.data() + 4);
    const uint64_t body = pos + 8;
    if (std::memcmp(head.data(), "fmt ", 4) == 0) {
      std::array<uint8_t, 26> fmt{};
      const size_t n = std::min<size_t>(chunkSize, fmt.size());
      if (n < 16 || !readAt(in, body, fmt.data(), n)) break;
      format = le16(fmt.data());
      channels = le16(fmt.data() + 2);
      rate = le32(fmt.data() + 4);
      blockAlign = le16(fmt.data() + 12);
      // A shorter chunk has no sub-format to read, so the tag stays kExtensible and the length
      // then needs a "fact" count.
      if (format == kExtensible && n >= 26) format = le16(fmt.data() + 24);  // the sub-format's tag
      haveFormat = true;
    } else if (std::memcmp(head.data(), "fact", 4) == 0 && chunkSize >= 4) {
      std::array<uint8_t, 4> frames{};
      if (readAt(in, body, frames.data(), frames.size())) factFrames = le32(frames.data());
    } else if (std::memcmp(head.data(), "data", 4) == 0) {
      // The format has to come before the samples; blockAlign is the divisor below, so zero is
      // refused here.
      if (!haveFormat || !plausible(static_cast<int>(rate), channels) || blockAlign == 0) {
        error = "no usable format before the samples";
        return std::nullopt;
      }
      // A streamed or truncated file may claim more samples than it holds: count what is there.
      const uint64_t bytes = std::min<uint64_t>(chunkSize, size - body);
      double frames = 0;
      if (format == kPcm || format == kFloat) {
        // Whole frames only: 176400 bytes at 4 bytes a frame give 44100 frames, one second at
        // 44100 Hz.
        frames = static_cast<double>(bytes / blockAlign);
      } else if (factFrames) {
        frames = static_cast<double>(*factFrames);
      } else {
        error = "compressed samples without a sample count";
        return std::nullopt;
      }
      return ClipHeader{static_cast<int>(rate), channels, frames / rate};
    }
    // The 64-bit sum cannot wrap on a huge chunkSize. An odd size skips one pad byte: a 5-byte
    // body at 20 puts the next chunk at 26.
    pos = body + chunkSize + (chunkSize & 1u);
  }
  error = haveFormat ? "no sample data" : "no format chunk";
  return std::nullopt;
}

std::optional<ClipHeader> readOggHeader(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  const uint64_t size = std::filesystem::file_size(file, ec);
  // First page: 27 header bytes, the segment table, then the identification packet.
  std::array<uint8_t, 27 + 255 + 16> first{};
  const size_t got = ec ? 0 : static_cast<size_t>(std::min<uint64_t>(size, first.size()));
  if (!in || got < 28 || !readAt(in, 0, first.data(), got) || std::memcmp(first.data(), "OggS", 4) != 0) {
    error = "not an Ogg file";
    return std::nullopt;
  }
  // Byte 26 counts the segment table's entries, one byte each; with a single entry the packet
  // starts at 28.
  const size_t packet = 27 + first[26];
  // The length test comes first, since the channel count and rate read below lie within these 16
  // bytes.
  if (packet + 16 > got || first[packet] != 1 || std::memcmp(first.data() + packet + 1, "vorbis", 6) != 0) {
    error = "not an Ogg Vorbis stream";
    return std::nullopt;
  }
  const uint32_t serial = le32(first.data() + 14);
  const int channels = first[packet + 11];
  const uint32_t rate = le32(first.data() + packet + 12);
  if (!plausible(static_cast<int>(rate), channels)) {
    error = "implausible rate or channel count";
    return std::nullopt;
  }
  // The last page of the stream carries the position of its last sample; pages are at most 64 KiB.
  const uint64_t tail = std::min<uint64_t>(size, 65307);
  std::vector<uint8_t> buf(static_cast<size_t>(tail));
  if (!readAt(in, size - tail, buf.data(), buf.size())) {
    error = "unreadable end of file";
    return std::nullopt;
  }
  // Searches backwards, so the first match is the last page. It starts where a whole 27-byte page
  // header still fits: in 100 bytes the first i tested is 73.
  for (size_t i = buf.size() >= 27 ? buf.size() - 27 + 1 : 0; i-- > 0;) {
    // The serial number passes over pages of other streams in the same file.
    if (std::memcmp(buf.data() + i, "OggS", 4) != 0 || le32(buf.data() + i + 14) != serial) continue;
    const uint64_t granule = le32(buf.data() + i + 6) | static_cast<uint64_t>(le32(buf.data() + i + 10))
                                                            << 32;
    // -1: a page on which no packet ends; 0: the header pages, before any sample.
    if (granule == ~uint64_t{0} || granule == 0) continue;
    return ClipHeader{static_cast<int>(rate), channels, static_cast<double>(granule) / rate};
  }
  error = "no audio pages";
  return std::nullopt;
}

}  // namespace crease::audio
