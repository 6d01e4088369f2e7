/*
 * Converts between float samples and WAV bytes, building or parsing the whole file in memory.
 * Numbers are put together byte by byte in little-endian order, as the format demands, so the
 * host's byte order does not matter. The writer emits one fixed 44-byte header, while the reader
 * walks the chunks and skips those it does not know.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace crease::soundgen {

namespace {

void putU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void putU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void putTag(std::vector<uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

uint32_t getU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint16_t getU16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

bool writeWav(const std::filesystem::path& path, const Samples& samples, std::string& error) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  putTag(bytes, "RIFF");
  // The RIFF size leaves out its own tag and size field: 4 bytes for WAVE, 24 for the fmt chunk
  // and 8 for the data header make 36.
  putU32(bytes, 36 + dataBytes);
  putTag(bytes, "WAVE");
  putTag(bytes, "fmt ");
  putU32(bytes, 16);
  putU16(bytes, 1);  // PCM
  putU16(bytes, 1);  // mono
  putU32(bytes, kSampleRate);
  putU32(bytes, kSampleRate * 2);
  putU16(bytes, 2);
  putU16(bytes, 16);
  putTag(bytes, "data");
  putU32(bytes, dataBytes);
  for (float s : samples) {
    // Clamping comes first because a larger value would not fit 16 bits. Full scale is symmetric:
    // -1 becomes -32767.
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    putU16(bytes, static_cast<uint16_t>(v));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

std::optional<PcmClip> readWav(const std::filesystem::path& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot open " + path.string();
    return std::nullopt;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = path.string() + " is not a RIFF/WAVE file";
    return std::nullopt;
  }
  PcmClip clip;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    const size_t size = getU32(chunk + 4);
    // The loop condition guarantees body <= bytes.size(), so the subtraction below cannot wrap.
    const size_t body = at + 8;
    // Streaming writers leave a huge size in the data chunk: take what the file holds.
    const size_t available = std::min(size, bytes.size() - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 16) {
      const uint16_t format = getU16(bytes.data() + body);
      clip.channels = getU16(bytes.data() + body + 2);
      clip.sampleRate = static_cast<int>(getU32(bytes.data() + body + 4));
      const uint16_t bits = getU16(bytes.data() + body + 14);
      if (format != 1 || bits != 16 || clip.channels < 1 || clip.sampleRate <= 0) {
        error = path.string() + " is not 16-bit PCM";
        return std::nullopt;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // Without a format the samples cannot be interpreted, so a data chunk that comes first ends
      // in the error below.
      if (!haveFormat) break;
      // An odd last byte is dropped.
      clip.samples.resize(available / 2);
      for (size_t i = 0; i < clip.samples.size(); ++i) {
        const auto v = static_cast<int16_t>(getU16(bytes.data() + body + 2 * i));
        // Dividing by 32768 maps the lowest value, -32768, to exactly -1; the highest, 32767,
        // comes out just under 1.
        clip.samples[i] = static_cast<float>(v) / 32768.0f;
      }
      return clip;
    }
    // Chunks are padded to an even length: a body of 5 bytes is followed by one pad byte, which
    // the size does not count.
    at = body + size + (size & 1);
  }
  error = path.string() + " has no PCM data";
  return std::nullopt;
}

}  // namespace crease::soundgen
