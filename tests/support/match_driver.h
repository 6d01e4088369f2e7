#pragma once
// Plays the real match in this process: the engine's own frame loop, and a player who acts only through
// taps, drags and swipes as a person at the screen would. He sees the screen (the buttons of the last GUI
// pass) and the ball (where it is and where its cursor lies), never changes game state himself, and keeps
// his own random source, so the game's draws are the game's. Scenario tests and the innings figures use it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math.h"
#include "players/batsman_states.h"

namespace crease {

class Engine;

namespace testing {

// How the player plays. The defaults are a fair club cricketer.
struct PlayerStyle {
  // Batting: the swipe ends when the ball is this far along the pitch (z), with this spread.
  float swipeAtZ = 11;
  float swipeSpread = 4.5f;
  // Leaves this share of the balls alone, and lofts this share (the loft button before the ball is bowled).
  float leaveShare = 0.08f;
  float loftShare = 0.25f;
  // Runs when a struck ball is this far from him and the nearest fielder this far from it; again while
  // the nearest fielder is this far from the ball; never more than this many.
  float runWhenBallBeyond = 30;
  float runWhenFielderFarther = 12;
  float againWhenFielderFarther = 45;
  int maxRuns = 3;
  // Bowling: the share of each length he aims at, yorker to bouncer, and the spread of his line.
  std::vector<float> lengthShares{0.1f, 0.3f, 0.38f, 0.17f, 0.05f};
  float lineSpread = 1.2f;
  // One meter stop in this many is in the no-ball band.
  int noBallOneIn = 80;
};

// One delivery as the player saw it.
struct DeliverySeen {
  bool playerBatting = false;
  int length = -1;      // BALL_LENGTH_TYPES of the delivery
  int bowlerType = -1;  // BOWLER_TYPE
  Vec3 pitchedAt{0};    // where the ball was in the first frame after its aimed flight
  float cursorX = 0, cursorZ = 0;
  float bounceTopY = 0;       // the highest the ball rose after pitching, before the striker's crease
  float heightAtStumps = -1;  // the ball's height as it passed the striker's stumps (z = 29.5), if it did
  float lateralAtStumps = 0;  // and its x there
  BATSMAN_STATES stroke = BATSMAN_STATES::NONE;  // the stroke played
  int timing = -1;                               // its SHOT_ACCURACY
  bool hit = false;                              // the bat met the ball
  float hitSpeed = 0;                            // the ball's speed just after the stroke
  float carry = 0;                               // how far from the striker it first landed after the stroke
  float farthest = 0;                            // how far from the striker it went
  int runs = 0;                                  // runs of the ball (the score's change)
  bool wicket = false;
  double startedAt = 0;              // unscaled game seconds when the ball was let go
  std::vector<std::string> effects;  // the pictures shown over the match, in order
  std::vector<std::string> sounds;   // every sound started from the ball's release to the next one's
};

class MatchDriver {
 public:
  struct Plan {
    int overIndex = 0;  // 0..3: 3, 5, 10, 20 overs
    int difficulty = 0;
    int team = 0;
    // When the player wins the toss: bat (true) or bowl.
    bool batWhenWinningToss = true;
    bool buttonMode = false;
    uint64_t seed = 1;
    int screenWidth = 960, screenHeight = 640;
    std::string mixFile;  // the real sound mix written here (a WAV)
  };

  // A fresh profile in `dataDir`; the engine starts headless (offscreen when screenshots are wanted).
  MatchDriver(const std::filesystem::path& dataDir, Plan plan, PlayerStyle style = {},
              const std::filesystem::path& screenshotDir = {});
  ~MatchDriver();

  // Plays matches until `matches` have ended or `maxFrames` frames passed; false on a stall.
  bool playMatches(int matches, int64_t maxFrames);
  // Plays until `until` holds (checked every frame) or `maxFrames` passed.
  bool playUntil(const std::function<bool()>& until, int64_t maxFrames);

  // Overrides of the player's own choices for the next deliveries (scenario tests).
  std::function<std::optional<float>()> swipeAtZ;                      // when to end the swipe
  std::function<std::optional<BATSMAN_STATES>(int length)> strokeFor;  // which stroke (NONE: leave)
  void screenshot(const std::string& name) { shotsDue_.push_back(name); }
  // With a screenshot folder: a picture of each moment a follower watches, once per delivery from the
  // `fromDelivery`th on: the run-up, the ball in flight, the stroke meeting the ball, the batsmen running,
  // each view the director cuts to and each picture over the match. Pictures are named by the deliveries
  // let go so far: d000 holds the match's start and the first run-up, dNNN what follows the Nth release.
  void photographMoments(int fromDelivery) { photographFrom_ = fromDelivery; }

  // Every delivery seen; the sounds of the last are filled in when the next is let go or the matches end.
  const std::vector<DeliverySeen>& deliveries() const { return deliveries_; }
  nlohmann::json matches() const;
  int64_t frames() const;
  // Where the game stands and what the screen offers, for messages.
  std::string describe() const;
  Engine& engine() { return *engine_; }

 private:
  struct Gesture;
  void act();
  void menus();
  void inMatch();
  void bowl();
  void bat();
  void run();
  void watchBall();
  void photographViewsAndPictures();
  void noteSoundsOfLastDelivery();
  void photograph(const std::string& moment, bool now);
  void tap(Vec2 virtualPoint);
  void swipe(Vec2 from, Vec2 to, int frames);
  bool tapButton(const std::string& picture);
  bool busy() const;
  Vec2 screenOf(const Vec3& world) const;  // pixels, top-left
  float uniform(float a, float b);
  BATSMAN_STATES chooseStroke(int length, float line);

  Plan plan_;
  PlayerStyle style_;
  std::unique_ptr<Engine> engine_;
  std::mt19937_64 rng_;
  std::vector<std::unique_ptr<Gesture>> gestures_;
  std::vector<std::string> shotsDue_;
  std::vector<DeliverySeen> deliveries_;
  int matchesEnded_ = 0;
  int64_t lastStateFrame_ = 0;
  int64_t notBefore_ = 0;
  int photographFrom_ = -1;
  int lastCamera_ = -1, lastEffect_ = -1;
  int64_t cameraCutFrame_ = 0, effectFrame_ = 0;
  std::set<std::string> photographed_;  // moments of this delivery already taken
  int lastState_ = -1, lastInGame_ = -1;
  // This ball: what the player decided and saw.
  bool ballDecided_ = false;
  float swipeZ_ = 0;
  BATSMAN_STATES stroke_ = BATSMAN_STATES::NONE;
  bool swiped_ = false;
  bool loftDecided_ = false;
  bool cursorPlaced_ = false, cursorConfirmed_ = false;
  Vec3 cursorAim_{0};
  float meterAim_ = 0;
  int spinAim_ = 0;
  int runsTapped_ = 0;
  int runsAtBallStart_ = 0;
  bool watching_ = false;
  bool wasHit_ = false;
};

}  // namespace testing
}  // namespace crease
