/*
 * Wraps the immediate-mode Gui so that screens place widgets in layout units and name images by
 * id. setGUIScale() installs the centred matrix, an Anchor switches it to an edge for a scope, and
 * widgets pass their rectangle to Gui through the shared State. Raw touches do not go through that
 * matrix, so they are compared with rectangles mapped by layout().toScreen() for the same edge.
 * Image buttons also deal with the pending back key, and text widgets share one skin loaded on
 * first need.
 */
#include "ui/ui.h"

#include "audio/my_sound_manager.h"
#include "platform/device.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/services.h"
#include "shell/game_manager.h"
#include "ui/coin_counter.h"
#include "ui/image_textures.h"
#include "ui/notice.h"

namespace crease {

namespace {
// The normal image id gives a button its back role; Button() asks here both to fire on the key and
// to consume it.
bool isBackId(IMAGE_TYPE id) {
  return id == IMAGE_TYPE::BTN_BACK_NORMAL || id == IMAGE_TYPE::BTN_BACK_RIGHT_NORMAL;
}
// YES and NO answer pop-ups, so they take clicks even while a back key is pending.
bool isAnswerId(IMAGE_TYPE id) {
  return id == IMAGE_TYPE::BTN_NO_NORMAL || id == IMAGE_TYPE::BTN_YES_NORMAL;
}
}  // namespace

// Handed out by reference, so each widget call overwrites the rectangle or style left by the one
// before. Copy whatever must outlast another ui call.
ui::State& ui::state() {
  static State s;
  return s;
}

// Replacing the State also drops the skin and the note that it was tried, so labelStyle() starts
// over. The back key, coin counter and notice are not part of State and need their own resets.
void ui::reset() {
  state() = State{};
  isBackKeyPressed = false;
  CoinCounter::reset();
  Notice::reset();
}

// Worked out from the current screen size on each call, so a resize needs no extra step.
UiLayout ui::layout() {
  return UiLayout::of(Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
}

Vec3 ui::vect3() {
  const float s = layout().scale;
  return {s, s, 0.1f};
}

// Sets the edge together with the matrix, because ScaleRect() reads the edge and Gui draws with
// the matrix; if they differed, touches would miss what is drawn. This call can switch the GUI off
// but does not switch it on again.
void ui::setGUIScale() {
  state().edge = UiEdge::Centre;
  Gui::setMatrix(layout().matrix(UiEdge::Centre));
  // Under a notice or a playing advert nothing else reacts, whichever component draws it.
  if (overlayUp()) Gui::setEnabled(false);
}

bool ui::overlayUp() {
  return Notice::showing() || Adverts::isVideoPlaying();
}

// Remembers the edge, not the matrix: the destructor rebuilds the matrix from the layout, so one
// set directly through Gui is not brought back. Nested anchors unwind correctly as scoped locals,
// in reverse order.
ui::Anchor::Anchor(UiEdge edge) : previous_(state().edge) {
  state().edge = edge;
  Gui::setMatrix(layout().matrix(edge));
}

ui::Anchor::~Anchor() {
  state().edge = previous_;
  Gui::setMatrix(layout().matrix(previous_));
}

void ui::setRect(float xPos, float yPos, float width, float height) {
  state().rect = Rect(xPos, yPos, width, height);
}

// Maps layout units to screen pixels for the edge in force at the time of the call, so it must run
// inside the same Anchor as the drawing.
Rect ui::ScaleRect(const Rect& r) {
  state().scalerect = layout().toScreen(r, state().edge);
  return state().scalerect;
}

// Looks at the first touch only. On a screen 640 pixels high, a touch 100 above the bottom is
// tested as y 540.
bool ui::touchInside(const Rect& r, bool anyPhase) {
  if (Input::touchCount() == 0) return false;
  const Touch t = Input::getTouch(0);
  // A tap counts on release and only with a tap count of 1, so holding a finger down or the second
  // tap of a double tap gives false.
  if (!anyPhase && (t.phase != TouchPhase::Ended || t.tapCount != 1)) return false;
  // Touches count from the bottom of the screen, GUI rectangles from the top.
  const Vec2 p(t.position.x, static_cast<float>(Screen::height()) - t.position.y);
  state().vect2 = p;
  return ScaleRect(r).contains(p);
}

bool ui::getTouch(const Rect& tempRect) {
  return touchInside(tempRect, false);
}

bool ui::Contains(float xPos, float yPos, float width, float height) {
  setRect(xPos, yPos, width, height);
  return getTouch(state().rect);
}

// Accepts every phase and tap count, so it stays true while the finger rests inside, unlike
// Contains().
bool ui::Contains_POS(const Rect& rectangle) {
  return touchInside(rectangle, true);
}

// Without a source the click plays from the game manager's object; if there is no manager either,
// null is passed on.
void ui::playClick(GameObject* audioSource) {
  if (!audioSource)
    if (GameManager* gm = GameManager::SharedInstance()) audioSource = &gm->gameObject();
  MySoundManager::playSound(SOUND_CLIP::BUTTON_CLICK, audioSource, false);
}

bool ui::Button(float xPos, float yPos, float width, float height, IMAGE_TYPE normalImage_Id,
                IMAGE_TYPE activeImage_Id, bool isTouchEnable, GameObject* audioSource,
                std::string_view caption) {
  setRect(xPos, yPos, width, height);
  State& s = state();
  s.style.normal.background = ImageTextures::getTexture(normalImage_Id);
  s.style.active.background = ImageTextures::getTexture(activeImage_Id);
  const bool clicked = Gui::button(s.rect, caption, s.style);
  // While a back key is pending, a click on an ordinary button is ignored, a click on YES or NO
  // still fires, and a back button fires without a click. The touch path tests Gui::enabled()
  // itself because getTouch() reads raw input.
  const bool fires = (clicked && (!isBackKeyPressed || isAnswerId(normalImage_Id))) ||
                     (isBackId(normalImage_Id) && isBackKeyPressed) ||
                     (isTouchEnable && Gui::enabled() && getTouch(s.rect));
  if (!fires) return false;
  // The first back button to fire uses up the key, so one drawn after it does not fire on the same
  // press.
  if (isBackId(normalImage_Id)) isBackKeyPressed = false;
  playClick(audioSource);
  return true;
}

bool ui::Button(float xPos, float yPos, float width, float height, std::string_view caption) {
  // Returns before Gui::button, so the button is not drawn either while a back key is pending.
  if (isBackKeyPressed) return false;
  labelStyle();  // the skin holds the default button look
  setRect(xPos, yPos, width, height);
  if (!Gui::button(state().rect, caption)) return false;
  playClick(nullptr);
  return true;
}

bool ui::Button(float xPos, float yPos, float width, float height, std::string_view caption,
                const GuiStyle& style) {
  if (isBackKeyPressed) return false;
  setRect(xPos, yPos, width, height);
  if (!Gui::button(state().rect, caption, style)) return false;
  playClick(nullptr);
  return true;
}

// Passes on what Gui::repeatButton reports, without the back key rule. There is no click sound,
// since a held button can report true on many passes in a row.
bool ui::RepeatButton(float xPos, float yPos, float width, float height, IMAGE_TYPE normalImage_Id,
                      IMAGE_TYPE activeImage_Id, std::string_view caption) {
  setRect(xPos, yPos, width, height);
  State& s = state();
  s.style.normal.background = ImageTextures::getTexture(normalImage_Id);
  s.style.active.background = ImageTextures::getTexture(activeImage_Id);
  return Gui::repeatButton(s.rect, caption, s.style);
}

bool ui::ToggleButton(float xPos, float yPos, float width, float height, IMAGE_TYPE offImage_Id,
                      IMAGE_TYPE onImage_Id, bool toggleFlag, GameObject* audioSource) {
  setRect(xPos, yPos, width, height);
  // A copy, because the shared rectangle may be overwritten by the calls below.
  const Rect r = state().rect;
  Gui::drawTexture(r, ImageTextures::getTexture(toggleFlag ? onImage_Id : offImage_Id));
  // The image above is the visible part; this toggle has an empty style and only takes the input.
  // The picture follows the flag passed in, so a change shows once the caller passes the returned
  // value back.
  const bool value = Gui::toggle(r, toggleFlag, "", GuiStyle::none());
  if (Gui::enabled() && Contains(r)) playClick(audioSource);
  return value;
}

bool ui::ToggleButton(float xPos, float yPos, float width, float height, std::string_view On_text,
                      std::string_view OFF_text, bool toggleFlag, GameObject* audioSource) {
  labelStyle();
  setRect(xPos, yPos, width, height);
  const Rect r = state().rect;
  const bool value = Gui::toggle(r, toggleFlag, toggleFlag ? On_text : OFF_text);
  // The sound follows the raw touch rather than a change of value, hence the separate enabled
  // check.
  if (Gui::enabled() && Contains(r)) playClick(audioSource);
  return value;
}

void ui::DrawTexture(float xPos, float yPos, float width, float height, IMAGE_TYPE Image_Id) {
  DrawTexture(xPos, yPos, width, height, ImageTextures::getTexture(Image_Id));
}

void ui::DrawTexture(float xPos, float yPos, float width, float height, const std::shared_ptr<Texture>& tex) {
  setRect(xPos, yPos, width, height);
  // A null texture draws nothing, yet the rectangle is still recorded.
  if (tex) Gui::drawTexture(state().rect, tex);
}

void ui::FillScreen(IMAGE_TYPE Image_Id) {
  const auto tex = ImageTextures::getTexture(Image_Id);
  if (!tex) return;
  const UiLayout l = layout();
  // Drawn in pixels: the cover rectangle reaches past the layout on every shape of screen.
  const Mat4 previous = Gui::matrix();
  Gui::setMatrix(Mat4(1.0f));
  Gui::drawTexture(l.cover(kVirtualWidth / kVirtualHeight), tex);
  // Puts back the matrix found on entry, so an Anchor around this call keeps its effect.
  Gui::setMatrix(previous);
}

void ui::DimScreen() {
  FillScreen(IMAGE_TYPE::WC_TEX_TRANSPERANCY);
}

// Returns the shared style itself, not a copy: colour, size and alignment set by one caller stay
// for the next. Widgets with a default look call this only to have the skin loaded and installed.
GuiStyle& ui::labelStyle() {
  State& s = state();
  if (!s.skin && !s.skinTried) {
    s.skinTried = true;  // a missing skin is reported once by the loader; labels then use a plain style
    s.skin = loadSkin("FontSkin/FontSkin");
    if (s.skin) Gui::setSkin(s.skin);
  }
  return s.skin ? s.skin->label : s.fallbackLabel;
}

void ui::Label(float xPos, float yPos, float width, float height, std::string_view caption, int FontSize,
               const Color& fontColor, TextAnchor alignment) {
  GuiStyle& style = labelStyle();
  style.normal.textColor = fontColor;
  style.fontSize = FontSize;
  style.alignment = alignment;
  drawLabel(xPos, yPos, width, height, caption, style);
}

void ui::drawLabel(float xPos, float yPos, float width, float height, std::string_view caption,
                   GuiStyle& style) {
  setRect(xPos, yPos, width, height);
  // Lines wrap between words. A single word ("1000") is never broken, and a rectangle too low for a second
  // line keeps its text on one: either may run a little past a narrow rectangle, never below it.
  const bool wrap = style.wordWrap;
  const GuiSkin* skin = state().skin.get();
  const bool oneWord = caption.find_first_of(" \n") == std::string_view::npos;
  // With a line height of 36, a rectangle lower than 72 cannot hold two lines, so wrapping goes
  // off unless the caption has its own line break. A font size of zero or less is measured as 20.
  // Without a skin font only the single word rule applies.
  const bool oneLineHigh =
      skin && skin->font && caption.find('\n') == std::string_view::npos &&
      height < 2 * skin->font->lineHeight(static_cast<float>(style.fontSize > 0 ? style.fontSize : 20));
  if (oneWord || oneLineHigh) style.wordWrap = false;
  Gui::label(state().rect, caption, style);
  // The style is usually the shared one, so leaving wrapping off would spread to later labels.
  style.wordWrap = wrap;
}

void ui::Label(float xPos, float yPos, float width, float height, std::string_view caption, int FontSize,
               const Color& fontColor) {
  Label(xPos, yPos, width, height, caption, FontSize, fontColor, TextAnchor::UpperLeft);
}

void ui::Label(float xPos, float yPos, float width, float height, std::string_view caption, int FontSize) {
  Label(xPos, yPos, width, height, caption, FontSize, Color::white(), TextAnchor::UpperLeft);
}

void ui::Label(float xPos, float yPos, float width, float height, std::string_view caption) {
  // No font size is set here, so the text takes the one last left in the shared style.
  GuiStyle& style = labelStyle();
  style.normal.textColor = Color::white();
  style.alignment = TextAnchor::UpperLeft;
  drawLabel(xPos, yPos, width, height, caption, style);
}

void ui::FittedLabel(float xPos, float yPos, float width, float height, std::string_view caption,
                     int FontSize, const Color& fontColor, TextAnchor alignment) {
  // Shrinks one step at a time until the caption fits the width. It stops at 8, where long text
  // may still be too wide, and a FontSize of 8 or less is used unchanged.
  int size = FontSize;
  while (size > 8 && Gui::textSize(caption, size).x > width) --size;
  Label(xPos, yPos, width, height, caption, size, fontColor, alignment);
}

// Needs a matching EndGroup().
void ui::BeginGroup(float xPos, float yPos, float width, float height, std::string_view caption) {
  setRect(xPos, yPos, width, height);
  Gui::beginGroup(state().rect, caption);
}

void ui::EndGroup() {
  Gui::endGroup();
}

Rect ui::Window(int id, float xPos, float yPos, float width, float height,
                const std::function<void(int)>& windFun, std::string_view caption, const GuiStyle& style) {
  setRect(xPos, yPos, width, height);
  return Gui::window(id, state().rect, windFun, caption, style);
}

std::string ui::TextField(float xPos, float yPos, float width, float height, std::string_view caption) {
  labelStyle();  // the skin holds the default field look
  const GuiSkin* skin = state().skin.get();
  // The skin pointer is null when loading failed, and a plain GuiStyle then stands in.
  return TextField(xPos, yPos, width, height, caption, skin ? skin->textField : GuiStyle{});
}

std::string ui::TextField(float xPos, float yPos, float width, float height, std::string_view caption,
                          const GuiStyle& style) {
  setRect(xPos, yPos, width, height);
  return Gui::textField(state().rect, caption, style);
}

std::string ui::PasswordField(float xPos, float yPos, float width, float height, std::string_view caption,
                              char32_t mask) {
  labelStyle();
  const GuiSkin* skin = state().skin.get();
  return PasswordField(xPos, yPos, width, height, caption, mask, skin ? skin->textField : GuiStyle{});
}

std::string ui::PasswordField(float xPos, float yPos, float width, float height, std::string_view caption,
                              char32_t mask, const GuiStyle& style) {
  setRect(xPos, yPos, width, height);
  return Gui::passwordField(state().rect, caption, mask, style);
}

Rect ScaleRect::scaledRect(float x, float y, float width, float height) {
  // Uses the centred layout whatever Anchor is alive, unlike ui::ScaleRect().
  returnRect_ = ui::layout().toScreen(Rect(x, y, width, height), UiEdge::Centre);
  return returnRect_;
}

// Width and height share one factor, so shapes keep their proportions.
float ScaleRect::scaleWidth(float width) {
  return ui::layout().scale * width;
}

float ScaleRect::scaleHeight(float height) {
  return ui::layout().scale * height;
}

// A negative limit gives an empty string, and text within the limit comes back whole.
std::string StringExt::Truncate(std::string_view value, int maxLength) {
  if (maxLength < 0) maxLength = 0;
  // Count characters, not bytes, so a name is never cut inside a letter.
  size_t i = 0;
  int count = 0;
  while (i < value.size() && count < maxLength) {
    // Takes a lead byte, then the UTF-8 continuation bytes (top bits 10) that belong to it. An "é"
    // is C3 A9: A9 masked with C0 gives 80, so both bytes count as one character.
    ++i;
    while (i < value.size() && (static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) ++i;
    ++count;
  }
  return std::string(value.substr(0, i));
}

}  // namespace crease
