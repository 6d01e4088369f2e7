/*
 * Shows one match effect at a time, either a still picture with a spoken line or a duck walking
 * across the screen. DisplayEffect records the effect and sets routine_, and EffectsGUI then draws
 * by routine_ on each pass, so an effect stays up until DisplayEffect is called with another or
 * with NONE. NONE is the common way out: it also resets the scene objects held by EffectHandler
 * and stops the routines still waiting.
 */
#include "overlays/effects.h"

#include <nlohmann/json.hpp>

#include "audio/comentary_sounds.h"
#include "audio/crowd_swell.h"
#include "match/in_game_controller.h"
#include "platform/anim/animation.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "ui/image_textures.h"
#include "ui/ui.h"

namespace crease {

namespace {
using E = EFFECTS;

// The line is a pointer to a member function, called on the commentary source; a null one means
// the picture is shown without speech.
struct Picture {
  Rect rect;
  void (comentarysounds::*line)();
};
// Effects 0 to 13: the picture IMAGE_TYPE 168 + value at its rectangle, and its commentary line.
const Picture kPictures[14] = {{{335, 175, 256, 224}, &comentarysounds::oneRunsftn},
                               {{335, 175, 256, 224}, &comentarysounds::twoRunsftn},
                               {{335, 175, 256, 224}, &comentarysounds::threerunsftn},
                               {{470, 320, 256, 140}, &comentarysounds::fourftn},
                               {{470, 320, 256, 140}, &comentarysounds::sixftn},
                               {{470, 320, 256, 140}, &comentarysounds::fiftyftn},
                               {{470, 320, 256, 140}, &comentarysounds::hundredftn},
                               {{470, 320, 276, 140}, &comentarysounds::freehitftn},
                               {{470, 320, 276, 140}, &comentarysounds::noftn},
                               {{470, 320, 276, 140}, &comentarysounds::notoutftn},
                               {{470, 320, 276, 140}, &comentarysounds::Outftn},
                               {{470, 320, 276, 140}, nullptr},
                               {{470, 320, 276, 140}, &comentarysounds::runoutftn},
                               {{470, 320, 276, 140}, &comentarysounds::wideftn}};

bool isFunRuns(E e) {
  return e == E::EFFECT_1_RUN || e == E::EFFECT_2_RUNS || e == E::EFFECT_3_RUNS;
}
}  // namespace

void Effects::DisplayEffect(EFFECTS effect) {
  currentEffect = effect;
  showEffect = true;
  CrowdSwell::react(effect);
  if (effect == E::DUCK_ANIMATION) {
    routine_ = Bound::Duck;
    totalcell = rowCount * colCount;
    if (auto tex = ImageTextures::getTexture(IMAGE_TYPE::WC_TEX_DUCK_SPRITE)) {
      width = static_cast<float>(tex->width());
      height = static_cast<float>(tex->height());
    }
    size = Vec2(width / static_cast<float>(colCount), height / static_cast<float>(rowCount));
    waitTime = 0;
    // Together with waitTime this restarts the walk at the left edge with the first cell of the
    // sheet.
    duck_X = 0;
    return;
  }
  if (effect == E::NONE) {
    showEffect = false;
    routine_ = Bound::None;
    if (EffectHandler* h = EffectHandler::SharedInstance()) h->resetEffectVariables();
    // Cancels an effect still waiting in showAfter, which shows nothing once this is false.
    stopcoroutine = false;
    stopAllRoutines();
    return;
  }
  routine_ = Bound::Picture;
  commentaryAsked_ = false;
  const GameManager* gm = GameManager::SharedInstance();
  if (gm && gm->isFunMode && InGamecontroller::SharedInstance() && isFunRuns(effect))
    startRoutine(funRunsEnd());
}

Routine Effects::funRunsEnd() {
  co_await WaitForSeconds{1.5f};
  showEffect = false;
  // Another effect may have replaced the run picture during the wait; the match is moved on to
  // SHOW_PITCH only if a run picture is still current.
  if (isFunRuns(currentEffect))
    if (InGamecontroller* m = InGamecontroller::SharedInstance())
      m->setCurrentInGameStateTo(INGAME_STATES::SHOW_PITCH);
  DisplayEffect(E::NONE);
}

void Effects::DisplayEffectAfter(EFFECTS effect, float seconds) {
  // True here means that the delayed effect may go ahead, whatever the name suggests;
  // DisplayEffect with NONE sets it to false.
  stopcoroutine = true;
  startRoutine(showAfter(effect, seconds));
}

Routine Effects::showAfter(EFFECTS effect, float seconds) {
  co_await WaitForSeconds{seconds};
  if (stopcoroutine) DisplayEffect(effect);
}

void Effects::EffectsGUI() {
  if (routine_ == Bound::Picture)
    pictureRoutine();
  else if (routine_ == Bound::Duck)
    duckRoutine();
}

void Effects::requestCommentary() {
  // An effect asks on its first pass only: a picture still up when the window closes does not ask again,
  // nor does one shown within the window of the one before.
  if (commentaryAsked_) return;
  commentaryAsked_ = true;
  // An effect that first asks while the window is open stays silent for good, as commentaryAsked_
  // is already set.
  if (soundbreak) return;
  const int v = static_cast<int>(currentEffect);
  // An effect without a line returns before soundbreak is set, so it does not silence the one
  // after it.
  if (v < 0 || v >= 14 || !kPictures[v].line) return;
  if (comentarysounds* c = comentarysounds::source()) (c->*kPictures[v].line)();
  soundbreak = true;
  invoke("reseSt", kCommentaryWindow, [this] { soundbreak = false; });
}

void Effects::pictureRoutine() {
  const int v = static_cast<int>(currentEffect);
  if (v < 0 || v >= 14) return;
  if (currentEffect != E::EFFECT_POWER_PLAY) requestCommentary();
  if (currentEffect == E::EFFECT_6_RUNS) {
    is6 = true;
    invoke("reset", 3, [] { is6 = false; });
  }
  const Rect& r = kPictures[v].rect;
  // Effect 3 draws image 171 at (470, 320), 256 by 140. The effect values, kPictures and the
  // images from 168 on must keep the same order.
  ui::DrawTexture(r.x, r.y, r.width, r.height, static_cast<IMAGE_TYPE>(168 + v));
}

void Effects::duckRoutine() {
  // Its steps are per GUI pass at 60 a second, so the duck walks as fast on every display.
  const auto passes = static_cast<float>(Time::passTicks());
  waitTime += 0.01f * passes;
  // At 2 units a pass the duck needs 480 passes to reach 960, which is 8 seconds at 60 passes a
  // second.
  duck_X += 2 * passes;
  // The frame number wraps round the sheet: with 8 cells, frame 12 shows cell 4. The std::max
  // keeps the second remainder from dividing by zero when totalcell is 0.
  index = (static_cast<int>(static_cast<float>(framePerSeconds) * waitTime) % (rowCount * colCount)) %
          std::max(1, totalcell);
  const int row = index / colCount, column = index % colCount;
  // The whole sheet is drawn shifted left and up inside a group one cell in size, so that only the
  // wanted cell shows. With 4 columns, index 5 is row 1, column 1, and the sheet moves by one cell
  // each way.
  offset = Vec2(-size.x * static_cast<float>(column), -size.y * static_cast<float>(row));
  ui::BeginGroup(duck_X, 532, size.x, size.y);
  ui::DrawTexture(offset.x, offset.y, width, height, IMAGE_TYPE::WC_TEX_DUCK_SPRITE);
  ui::EndGroup();
  InGamecontroller* m = InGamecontroller::SharedInstance();
  const bool exiting = m && m->currentState == INGAME_STATES::BATSMAN_EXIT_GROUND;
  if (duck_X >= 960 && exiting) {  // the layout's width, the same on every screen
    GameStateHandler::SetCurrent_State_TO(GAME_STATE::BATSMAN_SELECT_SCREEN);
    const GameManager* gm = GameManager::SharedInstance();
    // m needs no test here, because exiting is true only when the controller exists.
    if (!(gm && gm->OverChange) && !m->inningsOver()) {
      DisplayEffect(E::NONE);
    } else {
      // With the target reached, lowering MatchEnd lets CheckGameDecision run past its guard
      // again.
      if (m->inningChange && m->CurrentMatchRuns >= m->TargetRuns) m->MatchEnd = false;
      DisplayEffect(E::NONE);
    }
  } else if (!exiting) {
    // The duck goes at once when the match leaves BATSMAN_EXIT_GROUND, however far it has walked,
    // and also when there is no controller.
    DisplayEffect(E::NONE);
  }
}

void EffectHandler::configure(const nlohmann::json& f) {
  glowRight.read(f, "glowRight");
  glowLeft.read(f, "glowLeft");
  EffectType.read(f, "EffectType");
  Yellow_Patch.read(f, "Yellow_Patch");
  BlurEffect.read(f, "BlurEffect");
  effectCamera.read(f, "effectCamera");
}

// Switches off the renderers and the camera but leaves their objects in place. Each link or
// component that is not found is skipped, so a scene with only some of them still resets.
void EffectHandler::resetEffectVariables() {
  for (const SceneLink* link : {&glowRight, &glowLeft, &EffectType, &Yellow_Patch, &BlurEffect})
    if (GameObject* o = link->get(*this))
      for (MeshRenderer* r : o->getComponentsInChildren<MeshRenderer>(true)) r->setEnabled(false);
  // The camera stands apart from the loop above because its Camera component is what gets
  // disabled, not mesh renderers.
  if (GameObject* cam = effectCamera.get(*this))
    if (Camera* c = cam->getComponent<Camera>()) c->setEnabled(false);
  if (GameObject* type = EffectType.get(*this)) {
    if (MeshRenderer* r = type->getComponent<MeshRenderer>())
      r->material().setMainTexture(std::shared_ptr<Texture>());
    if (Animation* a = type->getComponent<Animation>()) {
      a->stop();  // rewound: it plays from its start
      a->play();
    }
  }
}

}  // namespace crease
