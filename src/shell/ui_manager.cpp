#include "shell/ui_manager.h"

#include "platform/device.h"
#include "platform/game_object.h"
#include "platform/gui.h"
#include "platform/input.h"
#include "platform/shared_instance.h"
#include "shell/game_manager.h"
#include "shell/game_state_handler.h"
#include "store/video_overlay.h"
#include "ui/notice.h"
#include "ui/pop_up.h"
#include "ui/ui.h"

namespace crease {

namespace {
using S = GAME_STATE;
bool isOneOf(S s, std::initializer_list<S> list) {
  for (S x : list)
    if (x == s) return true;
  return false;
}
}  // namespace

UIManager* UIManager::SharedInstance() {
  return sharedInstanceOf(shared_);
}

void UIManager::setTimeScale(float value) {
  if (GameManager* gm = GameManager::SharedInstance()) gm->setTimeScale(value);
}

void UIManager::update() {
  if (Input::backKeyDown() && !isOneOf(GameStateHandler::currentState(), {S::LOADING, S::HELP, S::SETTINGS}))
    ui::isBackKeyPressed = true;
  // The spinner turns while the loading overlay shows.
  if (GameManager* gm = GameManager::SharedInstance())
    if (Transform* spinner = gm->transform().find("LoadingSpinner"))
      if (spinner->gameObject().activeSelf() != gm->isLoading) spinner->gameObject().setActive(gm->isLoading);
}

void UIManager::onGUI() {
  ui::setGUIScale();
  // A playing advert or a notice is answered before anything beneath: the screen shows but does not
  // react (setGUIScale disabled it), and the back key is the notice's (an advert cannot be skipped).
  const bool video = VideoOverlay::showing(), notice = !video && Notice::showing();
  const bool heldBack = ui::isBackKeyPressed && notice;
  if (video || notice) ui::isBackKeyPressed = false;
  if (store_popup_exit) Gui::setEnabled(false);  // the screen shows underneath
  // A copy: the routine may switch the state, and the new routine runs from the next pass on.
  if (const CurrentState routine = GameStateHandler::currentRoutine()) routine();
  if (video || notice) {
    Gui::setEnabled(true);
    ui::isBackKeyPressed = heldBack;
    if (video)
      VideoOverlay::draw();
    else
      Notice::draw();
  }

  const S state = GameStateHandler::currentState();
  bool keepPopUpHidden = false;
  if (ui::isBackKeyPressed) {
    if (isOneOf(state, {S::SETTINGS, S::LOADING})) {
      store_popup_exit = false;
      keepPopUpHidden = true;
    } else if (state == S::MAIN_MENU) {
      store_popup_exit = true;
      ++backkeypresscount;
      ui::isBackKeyPressed = false;
      setTimeScale(0);
    } else if (!isOneOf(state, {S::HELP, S::PAUSE_TO_MAIN_MENU})) {
      setTimeScale(0);  // the flag stays for the state's routine to take in a later pass
    }
  }
  if (!keepPopUpHidden && store_popup_exit) {
    Gui::setEnabled(true);
    drawExitPopUp();
    if (store_popup_exit && backkeypresscount >= 2) {
      store_popup_exit = false;
      backkeypresscount = 0;
      setTimeScale(1);
    }
  }
  GameManager* gm = GameManager::SharedInstance();
  if (gm && gm->isLoading) gm->Loading();
}

void UIManager::drawExitPopUp() {
  const PopUp p;
  p.message("Do you want to exit from the game ?", 36);
  if (p.button(0, 2, IMAGE_TYPE::WC_BTN_YES_NORMAL, IMAGE_TYPE::WC_BTN_YES_ACTIVE, PopUp::kYesNoSize))
    Device::quit();
  if (p.button(1, 2, IMAGE_TYPE::WC_BTN_NO_NORMAL, IMAGE_TYPE::WC_BTN_NO_ACTIVE, PopUp::kYesNoSize)) {
    store_popup_exit = false;
    backkeypresscount = 0;
    setTimeScale(1);
  }
}

}  // namespace crease
