/*
 * Turns JSON into materials by three routes that meet in fromJson. fromField sends a string to
 * Resources and an object to sharedInline, which builds only when no living material has the same
 * text. Errors part ways here: loadFile logs them and returns nullptr, while an inline entry's
 * DataError travels on to the caller.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/scene_data.h"

namespace crease {

namespace {
Vec2 readPair(const nlohmann::json& j, const char* field, Vec2 fallback) {
  auto t = j.find(field);
  if (t == j.end()) return fallback;
  if (!t->is_array() || t->size() != 2 || !(*t)[0].is_number() || !(*t)[1].is_number())
    throw DataError(std::string("field '") + field + "' must be [u, v]");
  return {(*t)[0].get<float>(), (*t)[1].get<float>()};
}
}  // namespace

std::shared_ptr<Material> Material::loadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream ss;
  // A file that cannot be opened leaves the text empty; parsing that throws, so it ends in the
  // same log line and nullptr as malformed JSON.
  ss << in.rdbuf();
  try {
    return fromJson(nlohmann::json::parse(ss.str()));
  } catch (const std::exception& e) {
    spdlog::error("material {}: {}", file.filename().string(), e.what());
    return nullptr;
  }
}

std::shared_ptr<Material> Material::fromJson(const nlohmann::json& j) {
  if (!j.is_object()) throw DataError("a material must be a JSON object");
  auto m = std::make_shared<Material>();
  const std::string shader = data::getString(j, "shader", "lit");
  if (shader == "lit")
    m->shader_ = ShaderKind::Lit;
  else if (shader == "unlit")
    m->shader_ = ShaderKind::Unlit;
  else if (shader == "transparent")
    m->shader_ = ShaderKind::Transparent;
  else if (shader == "additive")
    m->shader_ = ShaderKind::Additive;
  else
    throw DataError("field 'shader': unknown shader '" + shader + "' (lit, unlit, transparent, additive)");
  m->color_ = data::getColor(j, "color", Color::white());
  m->tiling_ = readPair(j, "tiling", m->tiling_);
  m->offset_ = readPair(j, "offset", m->offset_);
  // Must follow the reading of "color", which is its default.
  m->below_ = data::getColor(j, "below", m->color_);
  m->belowFrom_ = std::clamp(data::getFloat(j, "belowFrom", m->belowFrom_), 0.0f, 90.0f);
  m->compact_ = data::getBool(j, "compact", false);
  const std::string texture = data::getString(j, "texture", "");
  if (!texture.empty()) m->setMainTexture(texture);
  return m;
}

std::shared_ptr<Material> Material::sharedInline(const nlohmann::json& j) {
  // Weak pointers, so the table keeps no material alive; an expired entry is rebuilt when next
  // asked for.
  static std::unordered_map<std::string, std::weak_ptr<Material>> live;
  // Objects dump with their keys sorted, so field order does not matter, but spelling out a
  // default does make a different key.
  const std::string key = j.dump();
  if (auto m = live[key].lock()) return m;
  auto m = fromJson(j);
  live[key] = m;
  return m;
}

std::shared_ptr<Material> Material::clone() const {
  // The copy has its own colour, shader and tiling but points at the same texture.
  auto m = std::make_shared<Material>(*this);
  return m;
}

void Material::setMainTexture(const std::string& resourcePath) {
  // Assigned before the check, so a failed load also drops the previous picture.
  mainTexture_ = Resources::load<Texture>(resourcePath);
  if (!mainTexture_)
    spdlog::warn("material{}{}: picture '{}' not found; drawn in its colour", path().empty() ? "" : " ",
                 path(), resourcePath);
}

std::shared_ptr<Material> Material::fromField(const nlohmann::json& field) {
  if (field.is_string()) {
    auto shared = Resources::load<Material>(field.get<std::string>());
    if (!shared) spdlog::error("material '{}' not found; drawn plain", field.get<std::string>());
    return shared;
  }
  if (field.is_object()) {
    try {
      return sharedInline(field);
    } catch (const DataError& e) {
      // The prefixes chain: a bad shader reads "field 'material': field 'shader': unknown shader
      // ...".
      throw DataError(std::string("field 'material': ") + e.what());
    }
  }
  throw DataError("field 'material' must be a material path or a material object");
}

}  // namespace crease
