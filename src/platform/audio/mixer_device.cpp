#include "platform/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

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

int mixerVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// Writing a file: the samples the mixer has produced so far, counted after each buffer it mixes.
struct MixerDevice::Pacing {
  std::string wavFile, rawFile;
  SDL_AudioDeviceID id = 0;
  int rate = 0, channels = 0;
  std::atomic<int64_t> mixedFrames{0};
  int64_t paceFrames = 0;  // the game's time at the last keepPace, in frames
  bool locked = false;
};

namespace {
std::atomic<int64_t>* g_mixedFrames = nullptr;
int g_bytesPerFrame = 4;

void countMixed(void*, Uint8*, int bytes) {
  if (g_mixedFrames) g_mixedFrames->fetch_add(bytes / g_bytesPerFrame);
}

// SDL_mixer keeps the id of the device it opened to itself; ours is the one device that is open.
SDL_AudioDeviceID openDeviceId() {
  for (SDL_AudioDeviceID id = 1; id < 16; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
  return 0;
}

// The disk driver writes bare samples; a WAV header in front makes the file one any tool reads. The driver
// runs free for a moment before the game first holds it (samples not counted, all silence): those are cut,
// and of the rest the file keeps `keepFrames`, the game's own time (not the moment the close takes).
bool finishWav(const std::string& raw, const std::string& wav, int rate, int channels, int64_t countedFrames,
               int64_t keepFrames) {
  std::ifstream in(raw, std::ios::binary);
  std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto frameBytes = static_cast<int64_t>(channels) * 2;
  const int64_t before = std::clamp(static_cast<int64_t>(data.size()) / frameBytes - countedFrames,
                                    int64_t{0}, static_cast<int64_t>(data.size()) / frameBytes);
  data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(before * frameBytes));
  data.resize(static_cast<size_t>(
      std::min(static_cast<int64_t>(data.size()), std::max<int64_t>(0, keepFrames) * frameBytes)));
  std::ofstream out(wav, std::ios::binary | std::ios::trunc);
  auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const auto bytes = static_cast<uint32_t>(data.size());
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(static_cast<uint16_t>(channels));
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * channels * 2));
  u16(static_cast<uint16_t>(channels * 2));
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  std::error_code ec;
  std::filesystem::remove(raw, ec);
  return static_cast<bool>(out);
}
}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open(std::string& why) {
  return openWith(1024, why);
}

std::unique_ptr<MixerDevice> MixerDevice::openFile(const std::string& wavFile, std::string& why) {
  auto pacing = std::make_unique<Pacing>();
  pacing->wavFile = wavFile;
  pacing->rawFile = wavFile + ".raw";
  // The disk driver is chosen and aimed by the environment, read when the audio subsystem starts; with no
  // delay of its own it writes as fast as the pacing lets it.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", pacing->rawFile.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  g_mixedFrames = &pacing->mixedFrames;
  // Small buffers: a sound started in a frame is heard within 12 ms of its time.
  auto d = openWith(512, why);
  if (!d) {
    g_mixedFrames = nullptr;
    return nullptr;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&pacing->rate, &format, &pacing->channels);
  g_bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * pacing->channels;
  pacing->id = openDeviceId();
  if (SDL_AUDIO_BITSIZE(format) != 16 || !pacing->id) {
    why = "the disk driver did not open as 16-bit sound";
    g_mixedFrames = nullptr;
    return nullptr;
  }
  SDL_LockAudioDevice(pacing->id);
  pacing->locked = true;
  Mix_SetPostMix(countMixed, nullptr);
  d->pacing_ = std::move(pacing);
  return d;
}

void MixerDevice::keepPace(double seconds) {
  if (!pacing_) return;
  const auto target = static_cast<int64_t>(seconds * pacing_->rate);
  pacing_->paceFrames = target;
  if (pacing_->mixedFrames.load() >= target) return;
  SDL_UnlockAudioDevice(pacing_->id);
  while (pacing_->mixedFrames.load() < target) std::this_thread::yield();
  SDL_LockAudioDevice(pacing_->id);
}

std::unique_ptr<MixerDevice> MixerDevice::openWith(int chunkSamples, std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // without it Ogg files fail to decode and play silently, logged per clip
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, chunkSamples) != 0) {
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
  // The mixer thread must be free to stop; it counts what it mixes until it does.
  if (pacing_ && pacing_->locked) SDL_UnlockAudioDevice(pacing_->id);
  Mix_CloseAudio();
  if (pacing_) g_mixedFrames = nullptr;
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (pacing_ && !finishWav(pacing_->rawFile, pacing_->wavFile, pacing_->rate, pacing_->channels,
                            pacing_->mixedFrames.load(), pacing_->paceFrames))
    spdlog::warn("the sound mix could not be written to {}", pacing_->wavFile);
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

bool MixerDevice::sounding(int channel) const {
  return Mix_Playing(channel) != 0;
}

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
  if (paused)
    Mix_Pause(channel);
  else
    Mix_Resume(channel);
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
