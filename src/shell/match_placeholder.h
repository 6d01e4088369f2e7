#pragma once
// MatchPlaceholder: stands in for the match in the match scene until the match itself is built. It takes
// the loading overlay away after a moment and offers the way back to the main menu (OK or the back key).

#include "platform/component.h"

namespace crease {

class MatchPlaceholder : public Component {
 public:
  void start() override;
  void onGUI() override;
  void configure(const nlohmann::json& fields) override;

  float loadingSeconds = 1.0f;
};

}  // namespace crease
