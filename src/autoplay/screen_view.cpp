/*
 * Turns a GUI draw list into SeenItems, converting pixel rectangles to layout units and resource
 * paths to bare picture names. The constructor fills items_ in drawing order, and the queries scan
 * that list from the front, so the earliest match wins. The pointers they return point into items_
 * and last no longer than the view's own list.
 */
#include "autoplay/screen_view.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/ui_layout.h"

namespace crease {

namespace {

// Pictures and texts are never live, even though their enabled flag may be true.
bool live(const SeenItem& it) {
  return (it.kind == SeenItem::Kind::Button || it.kind == SeenItem::Kind::Toggle) && it.enabled;
}

// Swaps each line break for one space, so a phrase is found wherever the text was wrapped.
std::string joinLines(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// One decimal is kept: 12.34 becomes 12.3.
nlohmann::json rounded(const Rect& r) {
  auto one = [](float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; };
  return {one(r.x), one(r.y), one(r.width), one(r.height)};
}

}  // namespace

std::string pictureName(const std::string& resourcePath) {
  const std::string prefix = "TEXTURES/";
  // rfind from position 0 can match only at the start, so a path with the prefix further in stays
  // whole.
  return resourcePath.rfind(prefix, 0) == 0 ? resourcePath.substr(prefix.size()) : resourcePath;
}

ScreenView::ScreenView(const GuiDrawList& list, Vec2 screenPixels) {
  const UiLayout layout = UiLayout::of(screenPixels);
  auto toLayout = [&](const Rect& r) {
    const Vec2 at = layout.toLayout(Vec2(r.x, r.y));
    // A position goes through the layout's own mapping, while a size only needs dividing by the
    // scale: at scale 2, a width of 300 becomes 150.
    return Rect(at.x, at.y, r.width / layout.scale, r.height / layout.scale);
  };
  for (const GuiDrawItem& it : list.items) {
    SeenItem s;
    switch (it.kind) {
      case GuiDrawItem::Kind::Texture:
        s.kind = SeenItem::Kind::Picture;
        s.picture = pictureName(it.texturePath);
        break;
      case GuiDrawItem::Kind::Text:
        s.kind = SeenItem::Kind::Text;
        s.text = it.text;
        break;
      case GuiDrawItem::Kind::Button:
      case GuiDrawItem::Kind::RepeatButton:
        s.kind = SeenItem::Kind::Button;
        s.picture = pictureName(it.normalPicture);
        s.text = it.text;
        break;
      case GuiDrawItem::Kind::Toggle:
        s.kind = SeenItem::Kind::Toggle;
        s.picture = pictureName(it.normalPicture);
        s.text = it.text;
        s.on = it.on;
        break;
      default:
        // Leaves the switch and goes on to the next draw item, so other kinds never reach items_.
        continue;
    }
    s.rect = toLayout(it.rect);
    s.clip = toLayout(it.clip);
    s.enabled = it.enabled;
    items_.push_back(std::move(s));
  }
}

const SeenItem* ScreenView::button(IMAGE_TYPE look) const {
  const std::string_view name = imageTypeName(look);
  for (const SeenItem& it : items_)
    if (live(it) && it.picture == name) return &it;
  return nullptr;
}

// Unlike button(), this also finds disabled widgets, so it tells what is drawn and not what can be
// pressed.
const SeenItem* ScreenView::picture(IMAGE_TYPE id) const {
  const std::string_view name = imageTypeName(id);
  for (const SeenItem& it : items_)
    if (it.kind != SeenItem::Kind::Text && it.picture == name) return &it;
  return nullptr;
}

const SeenItem* ScreenView::text(std::string_view part) const {
  for (const SeenItem& it : items_)
    if (it.kind == SeenItem::Kind::Text && joinLines(it.text).find(part) != std::string::npos) return &it;
  return nullptr;
}

std::vector<const SeenItem*> ScreenView::hitAreas() const {
  std::vector<const SeenItem*> out;
  for (const SeenItem& it : items_)
    if (live(it) && it.picture.empty() && it.text.empty()) out.push_back(&it);
  return out;
}

// The slack of one unit absorbs rounding: for a rectangle from x 100 to 200, an area from 101 to
// 199 still covers it.
const SeenItem* ScreenView::hitAreaCovering(const Rect& r) const {
  for (const SeenItem* it : hitAreas())
    if (it->rect.x <= r.x + 1 && it->rect.y <= r.y + 1 && it->rect.xMax() >= r.xMax() - 1 &&
        it->rect.yMax() >= r.yMax() - 1)
      return it;
  return nullptr;
}

bool ScreenView::anyLiveWidget() const {
  return std::any_of(items_.begin(), items_.end(), live);
}

// A live widget adds its picture and "*|", other items end in "|", so a button that becomes
// disabled changes the signature. Widget captions and a toggle's on state are left out; a changed
// text item does count.
std::string ScreenView::signature() const {
  std::string s;
  for (const SeenItem& it : items_) {
    s += it.kind == SeenItem::Kind::Text ? it.text : it.picture;
    s += live(it) ? "*|" : "|";
  }
  return s;
}

nlohmann::json ScreenView::describe() const {
  nlohmann::json labels = nlohmann::json::array(), pictures = nlohmann::json::array(),
                 buttons = nlohmann::json::array();
  for (const SeenItem& it : items_) {
    switch (it.kind) {
      case SeenItem::Kind::Text:
        labels.push_back({{"text", it.text}, {"rect", rounded(it.rect)}});
        break;
      case SeenItem::Kind::Picture:
        pictures.push_back({{"name", it.picture}, {"rect", rounded(it.rect)}});
        break;
      case SeenItem::Kind::Button:
      case SeenItem::Kind::Toggle:
        // Toggles are listed among the buttons, and disabled widgets stay in with their flag.
        buttons.push_back({{"picture", it.picture}, {"rect", rounded(it.rect)}, {"enabled", it.enabled}});
        break;
    }
  }
  return {{"labels", labels}, {"pictures", pictures}, {"buttons", buttons}};
}

}  // namespace crease
