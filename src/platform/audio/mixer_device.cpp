#include "platform/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace crease::audio {

struct DeviceSamples {
  Mix_Chunk* chunk = nullptr;
  uint64_t generation = 0;
  DeviceSamples(Mix_Chunk* c, uint64_t g) : chunk(c), generation(g) {}
  DeviceSamples(const DeviceSamples&) = delete;
  DeviceSamples& operator=(const DeviceSamples&) = delete;
  // Safe after the device closed too; a channel playing these holds a reference, so none is.
  ~DeviceSamples() { Mix_FreeChunk(chunk); }
};

namespace {
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
uint64_t g_generation = 0;

int mixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // without it Ogg files fail to decode and play silently, logged per clip
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    why = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerDevice> d(new MixerDevice());
  d->generation_ = ++g_generation;
  d->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
  return d;
}

MixerDevice::~MixerDevice() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<DeviceSamples> MixerDevice::samplesOf(const AudioClip& clip) {
  if (clip.samples_ && clip.samples_->generation == generation_) return clip.samples_;
  clip.samples_.reset();
  if (clip.decodeFailed_) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.file().string().c_str());
  if (!chunk) {
    clip.decodeFailed_ = true;
    spdlog::warn("sound {} cannot be decoded ({}); it plays silently", clip.file().filename().string(),
                 Mix_GetError());
    return nullptr;
  }
  clip.samples_ = std::make_shared<DeviceSamples>(chunk, generation_);
  return clip.samples_;
}

int MixerDevice::play(const DeviceSamples& samples, bool loop, float volume, bool paused) {
  auto free = std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.taken; });
  if (free == channels_.end()) {
    if (channels_.size() >= kMaxChannels) return -1;
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2)));
    free = std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.taken; });
    if (free == channels_.end()) return -1;
  }
  const int ch = static_cast<int>(free - channels_.begin());
  // A voice started while paused must not sound for the moment between the start and the pause.
  Mix_Volume(ch, 0);
  free->volume = 0;
  if (Mix_PlayChannel(ch, samples.chunk, loop ? -1 : 0) < 0) {
    spdlog::warn("sound channel {} did not start: {}", ch, Mix_GetError());
    return -1;
  }
  free->taken = true;
  free->paused = false;
  setPaused(ch, paused);
  setVolume(ch, volume);
  return ch;
}

void MixerDevice::replay(int channel, const DeviceSamples& samples, bool loop) {
  Channel& c = channels_[static_cast<size_t>(channel)];
  if (Mix_PlayChannel(channel, samples.chunk, loop ? -1 : 0) >= 0) c.paused = false;
}

bool MixerDevice::sounding(int channel) const { return Mix_Playing(channel) != 0; }

void MixerDevice::setVolume(int channel, float volume) {
  Channel& c = channels_[static_cast<size_t>(channel)];
  const int v = mixerVolume(volume);
  if (v == c.volume) return;
  c.volume = v;
  Mix_Volume(channel, v);
}

void MixerDevice::setPaused(int channel, bool paused) {
  Channel& c = channels_[static_cast<size_t>(channel)];
  if (paused == c.paused) return;
  c.paused = paused;
  if (paused) Mix_Pause(channel);
  else Mix_Resume(channel);
}

void MixerDevice::setLooping(int channel, bool loop, double secondsLeft) {
  const int ms = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0) * 1000.0));
  Mix_ExpireChannel(channel, loop ? -1 : std::max(ms, 1));
}

void MixerDevice::release(int channel) {
  Mix_HaltChannel(channel);
  channels_[static_cast<size_t>(channel)] = Channel{};
}

}  // namespace crease::audio
