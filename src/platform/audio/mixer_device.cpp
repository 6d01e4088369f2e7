#include "platform/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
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

// Writing a file: the disk driver writes into a pipe the game reads at the pace of its own clock. The
// driver's thread blocks on a full pipe, outside the mixer's lock, so the mix runs at most the pipe's and the
// driver's small buffers (about 60 ms) ahead of the game however loaded the machine is.
struct MixerDevice::Pacing {
  std::string wavFile, fifo;
  int readFd = -1;
  int rate = 0, channels = 0;
  std::vector<char> samples;  // the mix read so far
  int64_t paceFrames = 0;     // the game's time at the last keepPace, in frames
  size_t frameBytes() const { return static_cast<size_t>(channels) * 2; }
};

namespace {
// A WAV header in front of the bare samples makes the file one any tool reads.
bool writeWav(const std::string& wav, const std::vector<char>& data, int rate, int channels) {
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
  return static_cast<bool>(out);
}

// Reads up to `bytes` more of the mix (blocking until the mixer has written them); false at the pipe's end.
bool readMix(int fd, std::vector<char>& into, size_t bytes) {
  const size_t at = into.size();
  into.resize(at + bytes);
  size_t got = 0;
  while (got < bytes) {
    const ssize_t n = ::read(fd, into.data() + at + got, bytes - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  into.resize(at + got);
  return got == bytes;
}
}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::open(std::string& why) {
  return openWith(1024, why);
}

std::unique_ptr<MixerDevice> MixerDevice::openFile(const std::string& wavFile, std::string& why) {
  auto pacing = std::make_unique<Pacing>();
  pacing->wavFile = wavFile;
  pacing->fifo = wavFile + ".pipe";
  std::error_code ec;
  std::filesystem::remove(pacing->fifo, ec);
  if (::mkfifo(pacing->fifo.c_str(), 0600) != 0) {
    why = "no pipe for the mix at " + pacing->fifo;
    return nullptr;
  }
  // Opened for reading first (without waiting for a writer), so the driver's open for writing goes through.
  pacing->readFd = ::open(pacing->fifo.c_str(), O_RDONLY | O_NONBLOCK);
  if (pacing->readFd < 0) {
    why = "the pipe for the mix cannot be read";
    std::filesystem::remove(pacing->fifo, ec);
    return nullptr;
  }
  ::fcntl(pacing->readFd, F_SETFL, ::fcntl(pacing->readFd, F_GETFL) & ~O_NONBLOCK);
  ::fcntl(pacing->readFd, F_SETPIPE_SZ, 4096);  // the least a pipe holds: the mixer stays close behind
  // The disk driver is chosen and aimed by the environment, read when the audio subsystem starts; with no
  // delay of its own it writes as fast as the pipe takes it.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", pacing->fifo.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  // Small buffers: a sound started in a frame is heard soon after its time.
  auto d = openWith(512, why);
  if (!d) {
    ::close(pacing->readFd);
    std::filesystem::remove(pacing->fifo, ec);
    return nullptr;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&pacing->rate, &format, &pacing->channels);
  d->pacing_ = std::move(pacing);
  if (SDL_AUDIO_BITSIZE(format) != 16) {
    why = "the disk driver did not open as 16-bit sound";
    return nullptr;
  }
  return d;
}

void MixerDevice::keepPace(double seconds) {
  if (!pacing_) return;
  const auto target = static_cast<int64_t>(seconds * pacing_->rate);
  pacing_->paceFrames = target;
  const size_t want = static_cast<size_t>(std::max<int64_t>(0, target)) * pacing_->frameBytes();
  if (pacing_->samples.size() < want)
    readMix(pacing_->readFd, pacing_->samples, want - pacing_->samples.size());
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
  // The driver's thread may be waiting on a full pipe: it is read to its end meanwhile, so the close goes
  // through.
  std::thread drain;
  if (pacing_)
    drain = std::thread([p = pacing_.get()] {
      while (readMix(p->readFd, p->samples, 1 << 16)) {
      }
    });
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (!pacing_) return;
  drain.join();
  ::close(pacing_->readFd);
  std::error_code ec;
  std::filesystem::remove(pacing_->fifo, ec);
  if (pacing_->rate <= 0) return;
  // The file ends at the game's last frame, not at the moment the close took.
  auto& data = pacing_->samples;
  data.resize(std::min(
      data.size(), static_cast<size_t>(std::max<int64_t>(0, pacing_->paceFrames)) * pacing_->frameBytes()));
  if (!writeWav(pacing_->wavFile, data, pacing_->rate, pacing_->channels))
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
