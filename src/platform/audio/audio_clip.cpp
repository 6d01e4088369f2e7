/*
 * Creates a clip from its file's header alone, using the Ogg reader for ".ogg" and the WAV reader
 * otherwise; an unreadable header is logged and gives nullptr, and no samples are decoded here.
 */
#include "platform/audio/audio_clip.h"

#include <spdlog/spdlog.h>

#include "platform/audio/clip_header.h"

namespace crease {

std::shared_ptr<AudioClip> AudioClip::loadFile(const std::filesystem::path& file) {
  std::string error;
  const auto header =
      file.extension() == ".ogg" ? audio::readOggHeader(file, error) : audio::readWavHeader(file, error);
  if (!header) {
    spdlog::warn("sound {} is not readable: {}", file.filename().string(), error);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->file_ = file;
  clip->seconds_ = header->seconds;
  clip->sampleRate_ = header->sampleRate;
  clip->channels_ = header->channels;
  return clip;
}

}  // namespace crease
