/*
 * Holds one pending text whose emptiness is the whole open or closed state: show() fills it,
 * draw() empties it.
 */
#include "ui/notice.h"

#include <utility>

#include "ui/pop_up.h"
#include "ui/ui.h"

namespace crease {

namespace {
std::string& pending() {
  static std::string text;
  return text;
}
}  // namespace

void Notice::show(std::string text) {
  pending() = std::move(text);
}

bool Notice::showing() {
  return !pending().empty();
}

const std::string& Notice::text() {
  return pending();
}

void Notice::draw() {
  if (!showing()) return;
  const PopUp p;
  p.message(pending(), 30);
  if (p.button(0, 1, IMAGE_TYPE::WC_BTN_OK_NORMAL, IMAGE_TYPE::WC_BTN_OK_ACTIVE, PopUp::kOkSize) ||
      ui::isBackKeyPressed) {
    // Taking the key here keeps a back button drawn later from firing on it too.
    ui::isBackKeyPressed = false;
    pending().clear();
  }
}

void Notice::reset() {
  pending().clear();
}

}  // namespace crease
