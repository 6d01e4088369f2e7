/*
 * Takes the match through the choices of a delivery: the length cursor, then the speed meter, then
 * the spin. When the player bats, these passes draw the computer's choices and move the match
 * state on by themselves; otherwise they follow the player's pointer until a tap settles the step.
 * BallCursor drags the same cursor object that initCursorPos places and GetBallLengthType measures
 * from. The results stay in public fields that the ball reads later, so they must not be changed
 * once the run-up has begun.
 */
#include "ball/ball_indicator_script.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "input/swipe_control.h"
#include "match/in_game_controller.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene_data.h"
#include "platform/time.h"
#include "players/bowler_script.h"
#include "shell/game_manager.h"
#include "ui/ui.h"

namespace crease {

namespace {
using I = IMAGE_TYPE;

InGamecontroller* match() {
  return InGamecontroller::SharedInstance();
}

// A wave between 0 and 1 that rises for `period` seconds and falls for as long.
float triangle(float t, float period) {
  // With a period of 1, t = 2.25 leaves 0.25 on the way up, while t = 1.5 leaves 1.5, which the
  // next line folds back to 0.5.
  const float phase = std::fmod(t, 2 * period) / period;
  return phase <= 1 ? phase : 2 - phase;
}

// The pointer, in the 960 by 640 layout (as the head-up display is drawn on a screen of any shape).
Vec2 pointerVirtual() {
  // The mouse is measured from the bottom of the screen and the layout from the top, so y is
  // turned over before the scaling.
  const Vec2 p = Input::mousePosition();
  return ui::layout().toLayout({p.x, static_cast<float>(Screen::height()) - p.y});
}

// The head-up display's buttons: a press on them is never the tap that confirms the cursor.
constexpr Rect kHudButtons[] = {
    {0, 20, 100, 100}, {768, 403, 110, 130}, {785, 550, 350, 100}, {0, 0, 150, 150},    {893, 533, 150, 150},
    {10, 228, 83, 66}, {135, 575, 100, 100}, {0, 562, 181, 79},    {700, 581, 250, 52}, {26, 20, 41, 41},
    {122, 27, 26, 31}, {120, 560, 100, 200}, {0, 560, 100, 200}};
}  // namespace

void BallIndicatorScript::configure(const nlohmann::json& f) {
  if (auto it = f.find("BallLengthTypes"); it != f.end()) {
    // The links are filled by position and later indexed by BALL_LENGTH_TYPES, so the list must
    // follow the order of the enum, yorker first. If the field is absent the present links stay; a
    // list of another length throws.
    if (!it->is_array() || it->size() != BallLengthTypes.size())
      throw DataError("field 'BallLengthTypes' must name the five length markers");
    for (size_t i = 0; i < BallLengthTypes.size(); ++i)
      BallLengthTypes[i] = SceneLink((*it)[i].get<std::string>());
  }
  bowlingMaxSpeed = data::getInt(f, "bowlingMaxSpeed", bowlingMaxSpeed);
  bowlingMinSpeed = data::getInt(f, "bowlingMinSpeed", bowlingMinSpeed);
  indicatorLength = data::getInt(f, "indicatorLength", indicatorLength);
  indicatorSpeed = data::getFloat(f, "indicatorSpeed", indicatorSpeed);
}

void BallIndicatorScript::awake() {
  // Derived from the configured speeds, so configure has to run first. With the defaults it is 100
  // - 60 = 40, the span the meter covers.
  bowlingSpeedConstant = bowlingMaxSpeed - bowlingMinSpeed;
  size = Vec2(40, static_cast<float>(indicatorLength));
  if (GameObject* cursor = Scene::current().findWithTag("Ball_Cursor")) BallCursorTrans.set(cursor);
}

Vec3 BallIndicatorScript::cursorPosition() const {
  const GameObject* cursor = BallCursorTrans.get(*this);
  return cursor ? cursor->transform().position() : Vec3(0);
}

void BallIndicatorScript::initCursorPos() {
  const GameManager* gm = GameManager::SharedInstance();
  const BowlerScript* bowler = BowlerScript::SharedInstance();
  // Spin bowlers and the two simpler modes draw from the first three lengths, so they get no
  // short-pitched ball or bouncer.
  const bool narrow = (gm && (gm->isButtonMode || gm->isFunMode)) ||
                      (bowler && bowler->bowlerType == BOWLER_TYPE::SPIN_BOWLER);
  ballLenghtType = static_cast<BALL_LENGTH_TYPES>(Random::range(0, narrow ? 3 : 5));
  GameObject* cursor = BallCursorTrans.get(*this);
  const GameObject* marker = BallLengthTypes[static_cast<size_t>(ballLenghtType)].get(*this);
  if (!cursor || !marker) return;
  const bool yorker = ballLenghtType == BALL_LENGTH_TYPES::YORKER;
  // A yorker is scattered less than the other lengths, which keeps the cursor close to its marker.
  const float dx = yorker ? Random::range(-2.0f, 2.0f) : Random::range(-3.0f, 3.0f);
  const float dz = yorker ? Random::range(-1.0f, 1.0f) : Random::range(-2.0f, 2.0f);
  const Vec3 m = marker->transform().position();
  cursor->transform().setPosition({m.x + dx, 0, m.z + dz});
}

void BallIndicatorScript::setBallCursor() {
  ballSpinDirection = 0;
  InGamecontroller* m = match();
  if (!m) return;
  // The computer bowls here: its length is drawn and the state moves on in the same pass, with no
  // dragging.
  if (m->isPlayerBatting) {
    initCursorPos();
    m->setCurrentInGameStateTo(INGAME_STATES::SET_BOWLING_SPEED);
    return;
  }
  // Dragging runs before the checks below, so the back key and the buttons hold back the
  // confirming tap but not the drag.
  if (BallCursor* cursor = BallCursor::SharedInstance()) cursor->BallCursorUpdate();
  if (ui::isBackKeyPressed) return;
  const Vec2 p = pointerVirtual();
  for (const Rect& r : kHudButtons)
    if (r.contains(p)) return;
  if (TapControl* tap = TapControl::SharedInstance()) tap->UpdateTap();
}

void BallIndicatorScript::setBowlingSpeed() {
  InGamecontroller* m = match();
  if (!m) return;
  const GameManager* gm = GameManager::SharedInstance();
  if (m->isPlayerBatting) {
    // Zero means the meter has not started for this delivery, so the target is drawn once and kept
    // for the later passes. Since it is at least 0.4, the computer's finished reading stays clear
    // of the no-ball limit of 0.14.
    if (indicatorCurrentValue == 0) {
      const bool rare = Random::range(1, 100) >= 95 && !(gm && gm->isFunMode);
      maxValue = rare ? Random::range(0.4f, 0.92f) : Random::range(0.4f, 0.84f);
    }
    indicatorCurrentValue =
        glm::mix(indicatorCurrentValue, maxValue, std::clamp(indicatorSpeed * 2 * Time::time(), 0.0f, 1.0f));
    if (indicatorCurrentValue >= maxValue) m->setCurrentInGameStateTo(INGAME_STATES::SET_SPIN_DIR);
  } else {
    indicatorCurrentValue = triangle(Time::time(), 1);
    // Two invisible buttons make up the tap area. They leave a strip free at the upper right,
    // beyond x = 865 and above y = 475, where a tap does not stop the meter.
    if (ui::Button(0, 0, 865, 479, "", GuiStyle::none()) ||
        ui::Button(0, 475, 960, 166, "", GuiStyle::none()))
      m->setCurrentInGameStateTo(INGAME_STATES::SET_SPIN_DIR);
  }
  // Worked out again on each pass, so the value that counts is the one from the pass that ended
  // the step. A low reading means a fast ball, so the no-ball is the price of bowling too near the
  // top speed.
  isNoBall = indicatorCurrentValue < kNoBallBelow;
}

void BallIndicatorScript::SetSpinDirection() {
  InGamecontroller* m = match();
  if (!m) return;
  if (m->isPlayerBatting) {
    ballSpinDirection = ballLenghtType == BALL_LENGTH_TYPES::YORKER ? 0 : Random::range(-2, 3);
    m->setCurrentInGameStateTo(INGAME_STATES::START_BOWLING);
    return;
  }
  // Twice the time, between 0 and 5: a step every half second (3 only at the wave's very top).
  ballSpinDirection = static_cast<int>(5 * triangle(2 * Time::time(), 5)) - 2;
  if (ui::Button(0, 0, 960, 640, "", GuiStyle::none()))
    m->setCurrentInGameStateTo(INGAME_STATES::START_BOWLING);
}

BALL_LENGTH_TYPES BallIndicatorScript::GetBallLengthType() const {
  const Vec3 at = cursorPosition();
  // If no marker can be found, the length chosen earlier is returned. On equal distances the
  // strict comparison below keeps the marker with the lower index.
  int best = static_cast<int>(ballLenghtType);
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < BallLengthTypes.size(); ++i) {
    const GameObject* marker = BallLengthTypes[i].get(*this);
    if (!marker) continue;
    const float d = glm::distance(marker->transform().position(), at);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return static_cast<BALL_LENGTH_TYPES>(best);
}

void BallIndicatorScript::DisplayIndicator() {
  const InGamecontroller* m = match();
  // The zero also tells setBowlingSpeed to draw a new target for the computer's next delivery.
  if (m && m->currentState == INGAME_STATES::SHOW_PITCH) indicatorCurrentValue = 0;
  ui::BeginGroup(pos.x, pos.y, 123, 205);
  ui::DrawTexture(0, 0, 123, 205, I::WC_TEX_BALL_INDICATOR_BG);
  // The window slides down by the reading while the texture inside slides up by the same amount,
  // so the picture stands still and its top is cut away. At a reading of 0.4 and a height of 150,
  // the top 60 units are hidden.
  ui::BeginGroup(0.85f, size.y * indicatorCurrentValue + 25.75f, size.x, size.y);
  ui::DrawTexture(0, -size.y * indicatorCurrentValue, size.x, size.y, I::WC_TEX_BALL_INDICATOR_LEVEL);
  ui::EndGroup();
  ui::DrawTexture(3.25f, 29, 31, 7, I::WC_TEX_BALL_INDICATOR_RED_LINE);
  ui::BeginGroup(33, 83, 89, 89);
  // The strip holds five arrows, each 89 wide, and the group shows one of them. Spin -2 shows the
  // first at offset 0; spin 1 shifts the strip by -267 to the fourth.
  ui::DrawTexture(-89.0f * static_cast<float>(ballSpinDirection + 2), 0, 445, 89, I::WC_TEX_BALL_SPIN_ARROWS);
  ui::EndGroup();
  ui::EndGroup();
}

// --- dragging the cursor
// ----------------------------------------------------------------------------------------

void BallCursor::configure(const nlohmann::json& f) {
  xLimit = data::getFloat(f, "xLimit", xLimit);
  yLimit = data::getFloat(f, "yLimit", yLimit);
}

void BallCursor::start() {
  if (auto* rb = gameObject().getComponent<Rigidbody>()) rb->setFreezeRotation(true);
}

Vec3 BallCursor::worldUnderPointer(Vec2 screen, float depth) const {
  const Camera* cam = Camera::main();
  return cam ? cam->screenToWorldPoint(Vec3(screen, depth)) : Vec3(0);
}

void BallCursor::BallCursorUpdate() {
  const Camera* cam = Camera::main();
  const InGamecontroller* m = InGamecontroller::SharedInstance();
  if (!cam || !cam->isActiveAndEnabled() || !m || m->isPlayerBatting ||
      m->currentState != INGAME_STATES::SET_BALL_CURSOR)
    return;
  const Vec2 pointer = Input::mousePosition();
  // mousecount is -1 while idle and 0 during a drag. checkTap is true from the press until the
  // first pass that finds the button still held.
  if (Input::getMouseButtonDown(0) && mousecount == -1) {
    mousecount = 0;
    checkTap = true;
    Temp_ = transform().position();
    screenPoint_ = cam->worldToScreenPoint(Temp_);
    // Keeping the gap between the cursor and the pointer stops the cursor from jumping when it is
    // grabbed off its centre.
    offset_ = Temp_ - worldUnderPointer(pointer, screenPoint_.z);
  } else if (Input::getMouseButton(0) && mousecount == 0) {
    checkTap = false;
    // The depth is the one saved at the press, so the pointer keeps moving in one plane. If the
    // cursor was at z = 10 and height 0, and the pointer has since risen by 2 in the world, the
    // new z is 12, held within 3 and yLimit.
    const Vec3 w = worldUnderPointer(pointer, screenPoint_.z);
    const float x = std::clamp(w.x + offset_.x, -xLimit, xLimit);
    // Upward pointer motion moves the cursor along the pitch (the view looks down the pitch).
    const float z = std::clamp(w.y + offset_.y + Temp_.z, 3.0f, yLimit);
    transform().setPosition({x, 0, z});
  }
  // A separate test, not another else, so a press and release seen in one pass still end the drag.
  if (Input::getMouseButtonUp(0) && mousecount == 0) {
    mousecount = -1;
    lastFingerId = -1;
    position = Vec2(0);
  }
}

// --- the cursor's sprite
// --------------------------------------------------------------------------------------

void Ball_Cursor_Animate::start() {
  showCell();
}

void Ball_Cursor_Animate::update() {
  const InGamecontroller* m = InGamecontroller::SharedInstance();
  if (m && m->currentState == INGAME_STATES::SET_BALL_CURSOR) showCell();
}

void Ball_Cursor_Animate::showCell() {
  auto* r = gameObject().getComponent<MeshRenderer>();
  // The counts are used as divisors below, so zero or negative values must stop here.
  if (!r || colCount <= 0 || rowCount <= 0 || totalCells <= 0) return;
  // At 5 cells a second, 2.4 seconds gives cell 12, which in a sheet of five columns is column 2,
  // row 2.
  const int cell = static_cast<int>(Time::time() * static_cast<float>(fps)) % totalCells;
  const int u = cell % colCount, v = cell / colCount;
  Material& mat = r->material();
  mat.setTiling({1.0f / static_cast<float>(colCount), 1.0f / static_cast<float>(rowCount)});
  // Texture v runs up from the bottom while rows are counted from the top. For column 2, row 2 of
  // a five by five sheet the offset is 0.4 and 1 - 0.2 - 0.4 = 0.4.
  mat.setOffset({static_cast<float>(colNumber + u) / static_cast<float>(colCount),
                 1.0f - 1.0f / static_cast<float>(rowCount) -
                     static_cast<float>(rowNumber + v) / static_cast<float>(rowCount)});
}

}  // namespace crease
