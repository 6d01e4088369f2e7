#pragma once
// A sound emitter on a scene object: one clip played (or looped) at a time, plus overlapping one-shots.

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/component.h"

namespace crease {

namespace audio {
class World;
// One sound under way on a source: its main clip or a one-shot.
struct Voice {
  std::shared_ptr<const AudioClip> clip;   // keeps the clip loaded while it plays
  std::shared_ptr<DeviceSamples> samples;  // what the channel reads; null when timed only
  float volumeScale = 1;
  double position = 0;  // seconds into the clip
  int channel = -1;     // mixer channel; -1: timed by `position` alone
  bool oneShot = false;
  bool channelLoops = false;  // the loop setting the channel was last given
};
}  // namespace audio

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  // Read at every play and every audio update, so changes apply to what is playing.
  bool loop = false;
  float volume = 1;          // 0..1 (clamped where it is used)
  bool playOnAwake = false;  // plays the clip whenever the source becomes active and enabled
  bool ignoreListenerPause = false;
  bool ignoreListenerVolume = false;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Another clip stops the one playing.
  void setClip(std::shared_ptr<AudioClip> clip);

  // Starts the clip from its beginning (a paused source resumes its one-shots too). Nothing happens
  // without a clip or while the source is disabled or its object inactive.
  void play();
  // Plays a clip over whatever is playing, at volume * volumeScale; it never loops.
  void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  void stop();  // the clip and every one-shot
  void pause();
  void unPause();
  // The clip or a one-shot is under way and the source is not paused.
  bool isPlaying() const { return !voices_.empty() && !paused_; }
  // Seconds into the clip (0 when it is not playing).
  float time() const;
  // The volume it is heard at: volume times the listener's volume unless it ignores that (one-shots are
  // scaled further by their own factor).
  float heardVolume() const;

  void configure(const nlohmann::json& fields) override;
  void copyFrom(const Component& other) override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class audio::World;

  std::shared_ptr<AudioClip> clip_;
  std::vector<audio::Voice> voices_;
  bool paused_ = false;
};

}  // namespace crease
