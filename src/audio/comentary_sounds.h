#pragma once
// comentarysounds: the commentary player. It speaks a line at the start of the match, at the toss and for
// every score or decision effect, from clip slots filled by the scene (single clips, or sets from which one
// line is drawn). A line is never interrupted and never queued: a request while one plays is dropped.

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace crease {

class AudioClip;
class AudioSource;

class comentarysounds : public Component {
 public:
  // The live player, registered at creation and at start.
  static comentarysounds* source() { return source_.get(); }

  void MatchStartftn() { playFrom(MatchStart, 1.0f); }
  void tossftn() { playOne(toss, 1.0f); }
  void oneRunsftn() { playFrom(oneRuns, 1.0f); }
  void twoRunsftn() { playFrom(twoRuns, 1.0f); }
  void threerunsftn() { playFrom(threeruns, 1.0f); }
  void fourftn() { playFrom(four, 1.0f); }
  void sixftn() { playFrom(six, 1.0f); }
  void fiftyftn() { playOne(fifty, 1.0f); }
  void hundredftn() { playOne(hundred, 0.9f); }
  void freehitftn() { playOne(freehit, 0.9f); }
  void noftn() { playOne(noball, 0.9f); }
  void notoutftn() { playOne(notout, 0.9f); }
  void Outftn() { playFrom(Out, 1.0f); }
  void runoutftn() { playOne(runOut, 0.9f); }
  void wideftn() { playOne(wide, 0.9f); }
  void dotBallftn() { playFrom(dotBall, 1.0f); }
  void catoutftn() { playFrom(catchOut, 1.0f); }
  void Bowledftn() { playFrom(Bowled, 1.0f); }
  void Endftn() { playFrom(End, 1.0f); }
  // The dismissed batsman's disappointment: he is given the `batsdisapointing` line.
  void disftn() { playOne(batsdisapointing, 0.9f); }
  // A line is being spoken.
  bool isSpeaking() const;

  using Clip = std::shared_ptr<AudioClip>;
  std::vector<Clip> dotBall, catchOut, Bowled, four, six, oneRuns, twoRuns, threeruns, Out, MatchStart, End;
  Clip toss, batsdisapointing, freehit, fifty, hundred, notout, wide, noball, runOut;

  void configure(const nlohmann::json& fields) override;
  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  void ensureSource();
  static bool switchedOff();
  void playFrom(const std::vector<Clip>& set, float volumeScale);
  void playOne(const Clip& clip, float volumeScale);
  AudioSource* cSound = nullptr;
  static inline Ref<comentarysounds> source_;
};

}  // namespace crease
