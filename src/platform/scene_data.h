#pragma once
// Scene and template files: the component registry, data errors, and reading common field types.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/math.h"

namespace crease {

class Component;
using Json = nlohmann::json;

// A data file with an error; the message names the file and the field.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ComponentRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Component>()>;
  static void add(std::string typeName, Factory factory);
  template <class T>
  static void add(std::string typeName) {
    add(std::move(typeName), [] { return Component::make<T>(); });
  }
  static std::shared_ptr<Component> create(std::string_view typeName);
  static bool has(std::string_view typeName);
};

// Field readers for configure(): absent fields keep `fallback`; a present field of the wrong shape throws
// DataError naming the field.
namespace data {
float getFloat(const Json& j, const char* field, float fallback);
int getInt(const Json& j, const char* field, int fallback);
bool getBool(const Json& j, const char* field, bool fallback);
std::string getString(const Json& j, const char* field, const std::string& fallback);
Vec3 getVec3(const Json& j, const char* field, const Vec3& fallback);
Color getColor(const Json& j, const char* field, const Color& fallback);
Vec3 toVec3(const Json& j, const std::string& what);
Json loadFile(const std::string& resourcePath);  // throws DataError
}  // namespace data

}  // namespace crease
