#pragma once
// UIManager: the frame dispatcher. Every frame it notes a back-key press; every GUI pass it scales the GUI,
// runs the routine of the current menu-level state, draws a playing advert or a notice over it, applies
// the back-key rules and draws the exit pop-up and the loading overlay on top.

#include "platform/component.h"
#include "platform/object.h"

namespace crease {

class UIManager : public Component {
 public:
  static UIManager* SharedInstance();

  void update() override;
  void onGUI() override;

  bool store_popup_exit = false;
  int backkeypresscount = 0;

 private:
  void drawExitPopUp();
  void setTimeScale(float value);
  static inline Ref<UIManager> shared_;
};

}  // namespace crease
