/*
 * Turns a skin's JSON document into a GuiSkin. loadSkin reads the file and the font, then calls
 * readStyle for each widget style, which builds its looks and insets through readState and
 * readOffset. A style absent from the document keeps GuiStyle's defaults, and a missing picture or
 * font only logs a warning. A malformed style field throws a DataError, which loadSkin logs before
 * returning null, so callers never get a half-read skin.
 */
#include "platform/gui_style.h"

#include <spdlog/spdlog.h>

#include "platform/scene_data.h"

namespace crease {

namespace {

// The four numbers run left, right, top, bottom: [4, 4, 10, 2] gives top 10 and bottom 2. An
// absent field leaves every inset at zero.
RectOffset readOffset(const Json& j, const char* field) {
  RectOffset o;
  auto it = j.find(field);
  if (it == j.end()) return o;
  if (!it->is_array() || it->size() != 4) throw DataError(std::string("field '") + field + "' must be [l, r, t, b]");
  o.left = (*it)[0].get<float>();
  o.right = (*it)[1].get<float>();
  o.top = (*it)[2].get<float>();
  o.bottom = (*it)[3].get<float>();
  return o;
}

GuiStyleState readState(const Json& j, const char* pictureField, const Color& textColor) {
  GuiStyleState s;
  s.textColor = textColor;
  const std::string pic = data::getString(j, pictureField, "");
  if (!pic.empty()) {
    s.background = Resources::load<Texture>(pic);
    if (!s.background) spdlog::warn("skin picture {} is missing", pic);
  }
  return s;
}

GuiStyle readStyle(const Json& doc, const char* name) {
  GuiStyle st;
  auto it = doc.find(name);
  if (it == doc.end()) return st;
  const Json& j = *it;
  try {
    const Color text = data::getColor(j, "textColor", Color::white());
    st.normal = readState(j, "normal", text);
    st.active = readState(j, "active", data::getColor(j, "activeTextColor", text));
    st.onNormal = readState(j, "onNormal", text);
    st.onActive = readState(j, "onActive", text);
    // Without a loaded pressed picture the resting one shows while held. Only the background is
    // copied, so activeTextColor still applies.
    if (!st.active.background) st.active.background = st.normal.background;
    if (!st.onActive.background) st.onActive.background = st.onNormal.background;
    st.fontSize = data::getInt(j, "fontSize", 0);
    const int a = data::getInt(j, "alignment", 0);
    if (a < 0 || a > 8) throw DataError("field 'alignment' must be 0 to 8");
    st.alignment = static_cast<TextAnchor>(a);
    st.wordWrap = data::getBool(j, "wordWrap", true);
    st.border = readOffset(j, "border");
    st.padding = readOffset(j, "padding");
  } catch (const Json::exception& e) {
    // loadSkin catches DataError only, so a JSON type error has to be converted here or it would
    // escape to loadSkin's caller.
    throw DataError(std::string(name) + ": " + e.what());
  } catch (const DataError& e) {
    throw DataError(std::string(name) + ": " + e.what());
  }
  return st;
}

}  // namespace

std::shared_ptr<GuiSkin> loadSkin(const std::string& path) {
  try {
    const Json doc = data::loadFile(path);
    auto skin = std::make_shared<GuiSkin>();
    const std::string fontPath = data::getString(doc, "font", "");
    skin->font = Resources::load<Font>(fontPath);
    if (!skin->font) spdlog::warn("skin {}: font {} is missing; texts are not drawn", path, fontPath);
    skin->label = readStyle(doc, "label");
    skin->button = readStyle(doc, "button");
    skin->toggle = readStyle(doc, "toggle");
    skin->textField = readStyle(doc, "textField");
    skin->window = readStyle(doc, "window");
    skin->box = readStyle(doc, "box");
    return skin;
  } catch (const DataError& e) {
    spdlog::error("skin {} not loaded: {}", path, e.what());
    return nullptr;
  }
}

}  // namespace crease
