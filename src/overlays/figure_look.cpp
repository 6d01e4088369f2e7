/*
 * Gives a figure its face by moving the texture rectangles of the parts drawn with the shared
 * atlas material. start() collects those parts with the rectangles they had at that moment, and
 * show() offsets from these stored values, so changing tile repeatedly does not add up. update()
 * then watches which player the figure stands for and picks a new tile when that changes, unless
 * `look` fixes it.
 */
#include "overlays/figure_look.h"

#include <nlohmann/json.hpp>

#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources.h"
#include "platform/scene_data.h"
#include "players/batsman_script.h"
#include "players/bowler_script.h"
#include "shell/player_details.h"

namespace crease {

int FigureLook::tileFor(const std::string& name, int tiles) {
  // FNV-1a: stable across runs and builds, unlike std::hash.
  uint32_t h = 2166136261u;
  // The unsigned char keeps bytes above 127 from being sign-extended into the hash; the
  // multiplication wraps modulo 2^32, as FNV-1a needs.
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return tiles > 0 ? static_cast<int>(h % static_cast<uint32_t>(tiles)) : 0;
}

void FigureLook::configure(const nlohmann::json& f) {
  if (auto it = f.find("atlas"); it != f.end()) {
    if (!it->is_string()) throw DataError("field 'atlas' must be a material's path");
    atlas_ = Resources::load<Material>(it->get<std::string>());
  }
  // Both stay at 1 or more because show() divides by them and start() takes a remainder by their
  // product.
  columns = std::max(1, data::getInt(f, "columns", columns));
  rows = std::max(1, data::getInt(f, "rows", rows));
  look = data::getInt(f, "look", look);
}

void FigureLook::start() {
  if (!atlas_) return;  // no heads picture: the parts keep what they show
  for (MeshRenderer* r : gameObject().getComponentsInChildren<MeshRenderer>(true))
    if (r->sharedMaterial() == atlas_) parts_.push_back({r, r->uvRect()});
  shownFor_ = player();
  const int tiles = columns * rows;
  // A fixed look beyond the grid wraps round: 18 in a 4 by 4 grid shows tile 2.
  show(look >= 0 ? look % tiles : tileFor(shownFor_ ? shownFor_->Name : gameObject().name(), tiles));
}

void FigureLook::update() {
  if (look >= 0 || parts_.empty()) return;
  const Player_Details* now = player();
  // While no player is set, the last face stays.
  if (now == shownFor_ || !now) return;  // a new man comes in with his own face
  shownFor_ = now;
  show(tileFor(now->Name, columns * rows));
}

const Player_Details* FigureLook::player() const {
  if (const auto* b = gameObject().getComponent<BatsmanScript>()) return b->BatsmanObject.get();
  if (const auto* b = gameObject().getComponent<BowlerScript>()) return b->BowlerObject.get();
  return nullptr;
}

void FigureLook::show(int tile) {
  tile_ = tile;
  const float w = 1.0f / static_cast<float>(columns), h = 1.0f / static_cast<float>(rows);
  // Tiles count along the rows: tile 13 of a 4 by 4 grid is column 1, row 3, an offset of (0.25,
  // 0.75).
  const Vec2 offset(static_cast<float>(tile % columns) * w, static_cast<float>(tile / columns) * h);
  for (const Part& p : parts_)
    p.renderer->setUvRect(
        Rect(p.firstTile.x + offset.x, p.firstTile.y + offset.y, p.firstTile.width, p.firstTile.height));
}

}  // namespace crease
