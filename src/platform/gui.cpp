/*
 * Immediate-mode GUI: widgets are plain calls repeated in each pass, and each call both reacts to
 * the pointer and appends draw items. beginPass takes a snapshot of the mouse, the widget calls
 * fill the building list, and endPass sorts it and swaps it into the finished list that drawList
 * returns. One static State holds everything, including the pressed widget and the keyboard focus,
 * which have to outlive a pass. Rectangles come in as GUI units and are turned into screen pixels
 * at the moment of the call, using the matrix and group offset then in force.
 */
#include "platform/gui.h"

#include <algorithm>
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "platform/input.h"

namespace crease {

namespace {

struct GroupFrame {
  Vec2 offset;  // GUI units, before the matrix
  Rect clip;    // screen pixels
};

struct State {
  Mat4 matrix{1.0f};
  bool enabled = true;
  int depth = 0;
  Color color = Color::white();
  std::shared_ptr<GuiSkin> skin;
  std::vector<GroupFrame> groups;
  // Widgets write to building while finished still holds the last complete pass for readers.
  GuiDrawList building, finished;
  Vec2 screen{960, 640};
  // Id of the widget that took the current press, 0 for none; kept across passes until the
  // release.
  int hot = 0;
  // Id of the text field with the keyboard focus, 0 for none.
  int keyboard = 0;
  // Set once a widget has taken this pass's press, so that an overlapping later one does not take
  // it too.
  bool downUsed = false;
  Vec2 pointer{0, 0};  // screen pixels, top-left origin
  bool pressed = false, held = false, released = false;
  std::unordered_map<uint64_t, int> seen;  // widget key -> how often this pass
  bool warnedOpenGroup = false;
};

State& st() {
  static State s;
  return s;
}

// The group offset is added before the matrix applies. With a scale of 2 and an offset of (10,
// 20), the rectangle (5, 5, 30, 10) becomes (30, 50, 60, 20). Taking the minimum and the absolute
// difference of the two corners keeps the size positive under a mirroring matrix.
Rect screenRectOf(const Rect& r) {
  const State& s = st();
  Vec2 off(0);
  if (!s.groups.empty()) off = s.groups.back().offset;
  const Vec4 a = s.matrix * Vec4(r.x + off.x, r.y + off.y, 0, 1);
  const Vec4 b = s.matrix * Vec4(r.x + r.width + off.x, r.y + r.height + off.y, 0, 1);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The innermost clip is enough, because beginGroup has already cut it to the groups around it.
Rect currentClip() {
  const State& s = st();
  return s.groups.empty() ? Rect(0, 0, s.screen.x, s.screen.y) : s.groups.back().clip;
}

Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet give a size of zero, not a negative one.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Vec2 matrixScale() {
  const Mat4& m = st().matrix;
  // The lengths of the first two columns give the scale of each axis, whatever the rotation.
  return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1]))};
}

int controlId(GuiDrawItem::Kind kind, const Rect& sr) {
  // Keyed by kind and place, so an id survives between the press and the release even when other
  // widgets come and go; repeats of the same key in one pass are told apart by their order.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](int64_t v) {
    h ^= static_cast<uint64_t>(v);
    h *= 1099511628211ull;
  };
  mix(static_cast<int>(kind));
  // Places count in quarter pixels, so tiny rounding differences mostly keep the id: 10.1 and 10.2
  // both become 40.
  mix(static_cast<int64_t>(sr.x * 4));
  mix(static_cast<int64_t>(sr.y * 4));
  mix(static_cast<int64_t>(sr.width * 4));
  mix(static_cast<int64_t>(sr.height * 4));
  const int n = st().seen[h]++;
  mix(n);
  // The result lies between 1 and 0x40000000, so it can never be the 0 that means no widget in hot
  // and keyboard.
  return static_cast<int>(h & 0x3fffffff) + 1;
}

bool pointerOver(const Rect& sr) {
  const State& s = st();
  // The clip counts as well, so the part of a widget cut off by its group does not react.
  return sr.contains(s.pointer) && currentClip().contains(s.pointer);
}

Color tinted(const Color& c, bool dimmed) {
  const Color g = st().color;
  Color out(c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a);
  if (dimmed) out.a *= 0.5f;
  return out;
}

void pushTexture(const Rect& sr, const std::shared_ptr<Texture>& tex, const RectOffset& border, bool dimmed) {
  if (!tex) return;
  GuiDrawItem it;
  it.kind = GuiDrawItem::Kind::Texture;
  it.rect = sr;
  it.clip = currentClip();
  it.depth = st().depth;
  it.color = tinted(Color::white(), dimmed);
  it.texture = tex;
  it.border = border;
  it.borderScale = matrixScale();
  it.texturePath = tex->path();
  st().building.items.push_back(std::move(it));
}

// The style's own size wins, then that of the skin's label, then 16.
int fontSizeOf(const GuiStyle& style) {
  if (style.fontSize > 0) return style.fontSize;
  if (GuiSkin* sk = st().skin.get(); sk && sk->label.fontSize > 0) return sk->label.fontSize;
  return 16;
}

void pushText(const Rect& sr, std::string_view text, const GuiStyle& style, const Color& textColor, bool dimmed) {
  if (text.empty()) return;
  State& s = st();
  const Vec2 scale = matrixScale();
  GuiDrawItem it;
  it.kind = GuiDrawItem::Kind::Text;
  it.clip = currentClip();
  it.depth = s.depth;
  it.color = tinted(textColor, dimmed);
  it.anchor = style.alignment;
  it.font = s.skin ? s.skin->font : nullptr;
  it.fontPixels = static_cast<float>(fontSizeOf(style)) * scale.y;
  // The font is sized by the vertical scale and the rest is a horizontal stretch. With a scale of
  // (3, 2) and size 16 the text has 32 pixels and a stretch of 1.5.
  it.textScaleX = scale.y > 0 ? scale.x / scale.y : 1.0f;
  it.rect = {sr.x + style.padding.left * scale.x, sr.y + style.padding.top * scale.y,
             std::max(0.0f, sr.width - (style.padding.left + style.padding.right) * scale.x),
             std::max(0.0f, sr.height - (style.padding.top + style.padding.bottom) * scale.y)};
  if (it.font && style.wordWrap && it.textScaleX > 0) {
    std::string wrapped;
    // The layout measures unstretched text, so the width is divided by the stretch first: 300
    // pixels at 1.5 wrap at 200.
    for (const auto& line : it.font->layout(text, it.fontPixels, it.rect.width / it.textScaleX)) {
      if (!wrapped.empty()) wrapped += '\n';
      wrapped += line.text;
    }
    it.text = std::move(wrapped);
  } else {
    it.text = std::string(text);
  }
  s.building.items.push_back(std::move(it));
}

// Records the widget itself, apart from its texture and text items. Use the returned reference
// before anything else is pushed, since a growing list may move its items.
GuiDrawItem& pushWidget(GuiDrawItem::Kind kind, const Rect& sr, int id, const GuiStyle& style,
                        std::string_view text) {
  GuiDrawItem it;
  it.kind = kind;
  it.rect = sr;
  it.clip = currentClip();
  it.depth = st().depth;
  it.controlId = id;
  it.enabled = st().enabled;
  it.text = std::string(text);
  if (style.normal.background) it.normalPicture = style.normal.background->path();
  if (style.active.background) it.pressedPicture = style.active.background->path();
  st().building.items.push_back(std::move(it));
  return st().building.items.back();
}

struct Interaction {
  int id = 0;
  bool over = false, held = false, clicked = false;
};

// The press and release rules, shared by every clickable widget.
Interaction interact(GuiDrawItem::Kind kind, const Rect& sr) {
  State& s = st();
  Interaction in;
  in.id = controlId(kind, sr);
  in.over = pointerOver(sr);
  // The first widget called under the pointer gets the press; a disabled one leaves it for those
  // after it.
  if (s.enabled && s.pressed && !s.downUsed && in.over) {
    s.hot = in.id;
    s.downUsed = true;
  }
  // A click needs the release over the same widget that took the press. Letting go elsewhere, or
  // after the widget was disabled, ends the press without a click. A press and release within one
  // frame still click, because the press was handled just above.
  if (s.released && s.hot == in.id) {
    in.clicked = s.enabled && in.over;
    s.hot = 0;
  }
  // Sliding off the widget only suspends the held look; hot stays set, so sliding back brings it
  // back.
  in.held = s.hot == in.id && (s.held || s.pressed) && in.over;
  return in;
}

}  // namespace

const Mat4& Gui::matrix() { return st().matrix; }
void Gui::setMatrix(const Mat4& m) { st().matrix = m; }
bool Gui::enabled() { return st().enabled; }
void Gui::setEnabled(bool on) { st().enabled = on; }
int Gui::depth() { return st().depth; }
void Gui::setDepth(int d) { st().depth = d; }
Color Gui::color() { return st().color; }
void Gui::setColor(const Color& c) { st().color = c; }
GuiSkin* Gui::skin() { return st().skin.get(); }
// Unlike the matrix, the enabled flag, the depth and the colour, the skin is not put back by
// beginCall.
void Gui::setSkin(std::shared_ptr<GuiSkin> skin) { st().skin = std::move(skin); }

bool Gui::button(const Rect& r, std::string_view text, const GuiStyle& style) {
  const Rect sr = screenRectOf(r);
  // Has to come before the drawing, because the held state picks the look. The result is true only
  // in the pass of the release.
  const Interaction in = interact(GuiDrawItem::Kind::Button, sr);
  const bool dim = !st().enabled;
  pushTexture(sr, in.held ? style.active.background : style.normal.background, style.border, dim);
  GuiDrawItem& w = pushWidget(GuiDrawItem::Kind::Button, sr, in.id, style, text);
  w.pressed = in.held;
  pushText(sr, text, style, in.held ? style.active.textColor : style.normal.textColor, dim);
  return in.clicked;
}

bool Gui::button(const Rect& r, std::string_view text) {
  static const GuiStyle fallback;
  return button(r, text, st().skin ? st().skin->button : fallback);
}

// Returns true in each pass while the press is held over the widget, starting with the pass of the
// press; the pass of the release returns false.
bool Gui::repeatButton(const Rect& r, std::string_view text, const GuiStyle& style) {
  const Rect sr = screenRectOf(r);
  const Interaction in = interact(GuiDrawItem::Kind::RepeatButton, sr);
  const bool dim = !st().enabled;
  pushTexture(sr, in.held ? style.active.background : style.normal.background, style.border, dim);
  GuiDrawItem& w = pushWidget(GuiDrawItem::Kind::RepeatButton, sr, in.id, style, text);
  w.pressed = in.held;
  pushText(sr, text, style, style.normal.textColor, dim);
  return in.held;
}

bool Gui::toggle(const Rect& r, bool value, std::string_view text, const GuiStyle& style) {
  const Rect sr = screenRectOf(r);
  const Interaction in = interact(GuiDrawItem::Kind::Toggle, sr);
  // The caller owns the value and must store the result. This pass still draws the old value, so
  // the flip shows in the next one.
  const bool result = in.clicked ? !value : value;
  const bool dim = !st().enabled;
  const GuiStyleState& look = value ? (in.held ? style.onActive : style.onNormal)
                                    : (in.held ? style.active : style.normal);
  // A missing on-look falls back to the plain look, so an empty style still shows its caption.
  pushTexture(sr, look.background ? look.background : style.normal.background, style.border, dim);
  GuiDrawItem& w = pushWidget(GuiDrawItem::Kind::Toggle, sr, in.id, style, text);
  w.pressed = in.held;
  w.on = value;
  pushText(sr, text, style, look.background ? look.textColor : style.normal.textColor, dim);
  return result;
}

bool Gui::toggle(const Rect& r, bool value, std::string_view text) {
  static const GuiStyle fallback;
  return toggle(r, value, text, st().skin ? st().skin->toggle : fallback);
}

// Takes no id and no press, and is not dimmed while the GUI is disabled.
void Gui::label(const Rect& r, std::string_view text, const GuiStyle& style) {
  pushText(screenRectOf(r), text, style, style.normal.textColor, false);
}

void Gui::label(const Rect& r, std::string_view text) {
  static const GuiStyle fallback;
  label(r, text, st().skin ? st().skin->label : fallback);
}

void Gui::box(const Rect& r, std::string_view text, const GuiStyle& style) {
  const Rect sr = screenRectOf(r);
  pushTexture(sr, style.normal.background, style.border, false);
  pushText(sr, text, style, style.normal.textColor, false);
}

void Gui::drawTexture(const Rect& r, const std::shared_ptr<Texture>& texture) {
  pushTexture(screenRectOf(r), texture, {}, false);
}

void Gui::beginGroup(const Rect& r, std::string_view text, const GuiStyle* style) {
  const Rect sr = screenRectOf(r);
  // Drawn before the group is pushed, otherwise the group's own offset would be added to r a
  // second time.
  if (style) box(r, text, *style);
  GroupFrame g;
  // Offsets add up in GUI units: a group at (10, 10) inside one at (100, 50) gives (110, 60). The
  // clip is in screen pixels and can only shrink with nesting.
  g.offset = (st().groups.empty() ? Vec2(0) : st().groups.back().offset) + Vec2(r.x, r.y);
  g.clip = intersect(currentClip(), sr);
  st().groups.push_back(g);
  GuiDrawItem it;
  it.kind = GuiDrawItem::Kind::Group;
  it.rect = sr;
  it.clip = g.clip;
  it.depth = st().depth;
  st().building.items.push_back(std::move(it));
}

void Gui::endGroup() {
  if (st().groups.empty()) {
    spdlog::error("GUI: endGroup without beginGroup");
    return;
  }
  st().groups.pop_back();
}

// The id is the caller's own, not one from controlId. The contents run at once inside a group, so
// their coordinates start at the window's top-left corner. The rectangle comes back unchanged.
Rect Gui::window(int id, const Rect& r, const std::function<void(int)>& contents, std::string_view title,
                 const GuiStyle& style) {
  const Rect sr = screenRectOf(r);
  pushTexture(sr, style.normal.background, style.border, !st().enabled);
  GuiDrawItem& w = pushWidget(GuiDrawItem::Kind::Window, sr, id, style, title);
  w.controlId = id;
  pushText(sr, title, style, style.normal.textColor, false);
  beginGroup(r);
  if (contents) contents(id);
  endGroup();
  return r;
}

static std::string editField(const Rect& r, std::string_view text, const GuiStyle& style, int maxLength,
                             char32_t mask) {
  State& s = st();
  const Rect sr = screenRectOf(r);
  const Interaction in = interact(GuiDrawItem::Kind::TextField, sr);
  // A completed click gives the field the focus, and a press anywhere else takes it away.
  if (in.clicked) s.keyboard = in.id;
  else if (s.pressed && !in.over && s.keyboard == in.id) s.keyboard = 0;
  std::string value(text);
  if (s.keyboard == in.id && s.enabled) {
    // Backspaces are applied before the text typed in the same frame.
    for (int i = 0; i < Input::backspaces() && !value.empty(); ++i) {
      // Remove one whole UTF-8 character.
      size_t cut = value.size() - 1;
      while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
      value.erase(cut);
    }
    value += Input::textInput();
    // The limit counts characters, not bytes, and a negative one means no limit.
    if (maxLength >= 0) {
      auto cps = Font::decodeUtf8(value);
      if (static_cast<int>(cps.size()) > maxLength) {
        std::string cut;
        size_t count = 0, i = 0;
        // Steps over whole characters to find the byte to cut at. For "aéb" and a limit of 2, i
        // goes to 1 and then 3, which leaves "aé".
        for (; i < value.size() && count < static_cast<size_t>(maxLength); ++count) {
          ++i;
          while (i < value.size() && (static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) ++i;
        }
        value.erase(i);
      }
    }
  }
  pushTexture(sr, style.normal.background, style.border, !s.enabled);
  GuiDrawItem& w = pushWidget(GuiDrawItem::Kind::TextField, sr, in.id, style, value);
  w.on = s.keyboard == in.id;
  std::string shown = value;
  if (mask) {
    // One mask character for each character of the value, however many bytes it takes; a mask
    // outside ASCII is shown as a star.
    const size_t n = Font::decodeUtf8(value).size();
    shown.clear();
    for (size_t i = 0; i < n; ++i) shown += mask < 0x80 ? std::string(1, static_cast<char>(mask)) : "*";
  }
  // The caret is part of the shown text only and never reaches the returned value.
  if (s.keyboard == in.id) shown += "|";
  GuiStyle single = style;
  single.wordWrap = false;
  pushText(sr, shown, single, style.normal.textColor, !s.enabled);
  return value;
}

std::string Gui::textField(const Rect& r, std::string_view text, const GuiStyle& style, int maxLength) {
  return editField(r, text, style, maxLength, 0);
}

std::string Gui::passwordField(const Rect& r, std::string_view text, char32_t mask, const GuiStyle& style,
                               int maxLength) {
  // A zero mask would tell editField to show the plain text, so it becomes a star here.
  return editField(r, text, style, maxLength, mask ? mask : U'*');
}

// Measures at the plain font size, without the current matrix. The width is that of the widest
// line, and empty text still counts as one line high. Without a skin or font the size is zero.
Vec2 Gui::textSize(std::string_view text, int fontSize, float wrapWidth) {
  GuiSkin* sk = st().skin.get();
  if (!sk || !sk->font) return {0, 0};
  const auto lines = sk->font->layout(text, static_cast<float>(fontSize), wrapWidth);
  float w = 0;
  for (const auto& l : lines) w = std::max(w, l.width);
  return {w, sk->font->lineHeight(static_cast<float>(fontSize)) * static_cast<float>(lines.size())};
}

void Gui::beginPass(Vec2 screenPixels) {
  State& s = st();
  s.screen = screenPixels;
  s.building.clear();
  // The repeat counts start again at 0, so that widgets sharing a place get the same ids as in the
  // last pass.
  s.seen.clear();
  s.groups.clear();
  s.downUsed = false;
  s.pressed = Input::getMouseButtonDown(0);
  s.held = Input::getMouseButton(0);
  s.released = Input::getMouseButtonUp(0);
  const Vec2 p = Input::mousePosition();
  // Input counts y from the bottom and the GUI from the top: on a 640-pixel screen, 600 becomes
  // 40.
  s.pointer = Vec2(p.x, screenPixels.y - p.y);
  beginCall();
}

// Puts the drawing settings back to their defaults, so those of an earlier call do not carry over.
void Gui::beginCall() {
  State& s = st();
  s.matrix = Mat4(1.0f);
  s.enabled = true;
  s.depth = 0;
  s.color = Color::white();
}

void Gui::endCall() {
  State& s = st();
  if (!s.groups.empty()) {
    // Logged once until reset, as the same mistake would otherwise repeat in each frame.
    if (!s.warnedOpenGroup) spdlog::error("GUI: a group was left open at the end of a GUI call");
    s.warnedOpenGroup = true;
    s.groups.clear();
  }
}

void Gui::endPass() {
  State& s = st();
  endCall();
  if (s.released) s.hot = 0;  // a release that no widget took ends the press
  // Lower depth draws on top: draw the higher depths first, keeping call order within a depth.
  std::stable_sort(s.building.items.begin(), s.building.items.end(),
                   [](const GuiDrawItem& a, const GuiDrawItem& b) { return a.depth > b.depth; });
  // The swap comes after the sort, so readers of the finished list see whole passes in drawing
  // order.
  std::swap(s.building, s.finished);
  s.building.clear();
}

const GuiDrawList& Gui::drawList() { return st().finished; }
int Gui::hotControl() { return st().hot; }

void Gui::reset() {
  // Held here across the assignment, which would otherwise drop the skin with the rest of the
  // state.
  auto skin = st().skin;
  st() = State{};
  st().skin = std::move(skin);
}

}  // namespace crease
