#include "overlays/scene_props.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/anim/animation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace crease {

void CheerGirls::StartCheerGirls() {
  cheerGirls = Scene::current().findGameObjectsWithTag("CheerGirls");
  for (GameObject* g : cheerGirls)
    if (Animation* a = g->getComponent<Animation>()) {
      a->stop();
      a->play();
    }
}

void FadeIN::start() {
  if (auto* r = gameObject().getComponent<MeshRenderer>()) {
    color = r->material().color();
    color.a = 25;
  }
}

namespace {
// An alpha beyond 1 is no colour the screen can show (blending with it would brighten what lies behind);
// the fade's target is 25, so what is written is held at 1.
Color shown(Color c) {
  c.a = std::clamp(c.a, 0.0f, 1.0f);
  return c;
}
}  // namespace

void FadeIN::update() {
  auto* r = gameObject().getComponent<MeshRenderer>();
  if (!r) return;
  Material& m = r->material();
  Color c = m.color();
  if (c.a >= 0.56f) return;
  const float t = std::clamp(fadeSpeed * Time::deltaTime(), 0.0f, 1.0f);
  c = Color(c.r + (color.r - c.r) * t, c.g + (color.g - c.g) * t, c.b + (color.b - c.b) * t,
            c.a + (color.a - c.a) * t);
  m.setColor(shown(c));
}

void CubeRotate::start() {
  if (GameObject* v = Scene::current().find("Value")) val_.reset(v);
}

void CubeRotate::update() {
  if (roundedrestseconds < 0) return;
  // The engine draws no 3D text: the count shown is the `text` field.
  i += 0.01f;
  restseconds = static_cast<float>(Starttime) - i;
  roundedrestseconds = static_cast<int>(std::ceil(restseconds));
  text = fmt::format("{}", roundedrestseconds);
  if (roundedrestseconds == 0)
    if (GameObject* v = val_.get()) Scene::current().destroy(v);
}

void Toss_Coin::start() {
  if (auto* r = gameObject().getComponent<MeshRenderer>()) r->setEnabled(false);
}

void Toss_Coin::update() {
  const Animation* a = gameObject().getComponent<Animation>();
  auto* r = gameObject().getComponent<MeshRenderer>();
  if (!a || !r) return;
  float t = 0;
  for (const AnimationState* s : a->states())
    if (s->enabled()) t = s->normalizedTime();
  if (t > 0.336f) r->setEnabled(true);
  if (t > 0.769f) r->setEnabled(false);
}

}  // namespace crease
