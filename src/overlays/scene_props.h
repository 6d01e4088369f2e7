#pragma once
// Small props of the match scene: the cheerleaders, a fading plane, a 3-2-1 countdown and the toss coin.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/shared_instance.h"

namespace crease {

class GameObject;

class CheerGirls : public Component, public HasSharedInstance<CheerGirls> {
 public:
  // Every object tagged "CheerGirls" plays its default clip from the start.
  void StartCheerGirls();
  std::vector<GameObject*> cheerGirls;
};

class FadeIN : public Component {
 public:
  float fadeSpeed = 32.5f;
  Color color;
  void start() override;
  void update() override;
};

class CubeRotate : public Component {
 public:
  int Starttime = 3;
  int roundedrestseconds = 3;
  float restseconds = 0;
  float i = 0;
  std::string text;
  void start() override;
  void update() override;

 private:
  Ref<GameObject> val_;
};

class Toss_Coin : public Component {
 public:
  void start() override;
  void update() override;
};

}  // namespace crease
