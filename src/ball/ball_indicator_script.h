#pragma once
// The delivery set-up: BallIndicatorScript makes the bowling side's three choices (the length cursor, the
// speed meter that also decides a no-ball, and the spin) and draws their gauge; BallCursor drags the
// cursor; Ball_Cursor_Animate plays the cursor marker's sprite sheet.

#include <array>

#include "platform/component.h"
#include "platform/enum_table.h"
#include "platform/math.h"
#include "platform/scene_link.h"
#include "platform/shared_instance.h"

namespace crease {

#define CREASE_BALL_LENGTH_TYPES(X) \
  X(YORKER, 0)                      \
  X(FULL_PITCHED, 1)                \
  X(GOOD_LENGTH, 2)                 \
  X(SHORT_PITCHED, 3)               \
  X(BOUNCER, 4)
CREASE_ENUM(BALL_LENGTH_TYPES, CREASE_BALL_LENGTH_TYPES)

class BallIndicatorScript : public Component, public HasSharedInstance<BallIndicatorScript> {
 public:
  // Below this meter reading the delivery is a no-ball.
  static constexpr float kNoBallBelow = 0.14f;

  // The cursor at a random length for this bowler (entering the pitch view; the computer bowling).
  void initCursorPos();
  // The per-pass routines of SET_BALL_CURSOR, SET_BOWLING_SPEED and SET_SPIN_DIR.
  void setBallCursor();
  void setBowlingSpeed();
  void SetSpinDirection();
  // The length marker nearest the cursor.
  BALL_LENGTH_TYPES GetBallLengthType() const;
  // The gauge, at the start of the head-up display.
  void DisplayIndicator();

  std::array<SceneLink, 5> BallLengthTypes;
  SceneLink BallCursorTrans;
  BALL_LENGTH_TYPES ballLenghtType = BALL_LENGTH_TYPES::GOOD_LENGTH;
  int ballSpinDirection = 0;
  float indicatorCurrentValue = 0;
  float maxValue = 0;
  float indicatorSpeed = 0.5f;
  bool isNoBall = false;
  int bowlingMaxSpeed = 100;
  int bowlingMinSpeed = 60;
  int bowlingSpeedConstant = 40;
  Vec2 pos{0, 304};
  Vec2 size{40, 1};
  int indicatorLength = 150;

  void configure(const nlohmann::json& fields) override;
  void awake() override;

 private:
  Vec3 cursorPosition() const;
};

class BallCursor : public Component, public HasSharedInstance<BallCursor> {
 public:
  // One pass of dragging the cursor (only while the computer bats and the cursor is being set).
  void BallCursorUpdate();

  float xLimit = 4;
  float yLimit = 27;
  int mousecount = -1;
  bool checkTap = false;
  int lastFingerId = -1;
  Vec2 position{0};

  void configure(const nlohmann::json& fields) override;
  void start() override;

 private:
  Vec3 worldUnderPointer(Vec2 screen, float depth) const;
  Vec3 screenPoint_{0}, offset_{0}, Temp_{0};
};

class Ball_Cursor_Animate : public Component {
 public:
  int colCount = 5, rowCount = 5, totalCells = 25, fps = 5, rowNumber = 0, colNumber = 0;
  void start() override;
  void update() override;

 private:
  void showCell();
};

}  // namespace crease
