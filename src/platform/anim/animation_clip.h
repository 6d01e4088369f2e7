#pragma once
// A keyframed clip: transform curves of an object and its children, its length, wrap mode and events.
//
// File format (data/clips/NAME.json). All times are normalised (0 = start, 1 = end of `length`):
//   { "name": "bat_drive",              optional; the file's name by default
//     "length": 1.2,                    seconds
//     "wrapMode": "Once",               Once | Loop | PingPong | ClampForever (default Once)
//     "interpolation": "smooth",        smooth (Catmull-Rom) | linear (default smooth)
//     "use": ["clips/lib/cricketer"],   libraries of shared "bones" aliases and "poses"
//     "bones": {"Hand_R": "Hips/Spine/Chest/Shoulder_R/UpperArm_R/LowerArm_R/Hand_R"},
//     "poses": {"lift": {"from": "stance", "Hand_R": {"rotation": [-40, 0, 0]}}},
//     "keys": [{"time": 0, "pose": "stance"}, {"time": 0.5, "pose": "lift", "Head": {"rotation": [0, -70, 0]}}],
//     "curves": [{"path": "", "property": "localPosition", "interpolation": "linear",
//                 "keys": [{"time": 0, "value": [0, 0, -90]}, {"time": 1, "value": [0, 0, -30]}]}],
//     "events": [{"time": 0.62, "function": "ReleaseBall"}] }
// A pose maps bones (an alias or a path of child names; "" is the animated object itself) to any of
// "position", "rotation" (Euler degrees) and "scale"; "from" starts it as a copy of another pose. Each key
// of "keys" keys every bone property its pose names at that time. "curves" key single properties
// directly (camera paths, props). Rotations are interpolated as quaternions.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/math.h"
#include "platform/resources.h"

namespace crease {

enum class WrapMode { Once, Loop, PingPong, ClampForever };
enum class ClipProperty { LocalPosition, LocalRotation, LocalScale };

// One animated property of one object: keys in seconds, values as (x, y, z, 0) or a quaternion (x, y, z, w).
struct ClipCurve {
  std::string path;
  ClipProperty property = ClipProperty::LocalPosition;
  bool smooth = true;
  std::vector<float> times;
  std::vector<Vec4> values;
  std::vector<Vec4> tangents;  // per key, per second (smooth curves)

  Vec4 evaluate(float seconds) const;
};

struct ClipEvent {
  float time = 0;  // normalised
  std::string function;
};

class AnimationClip : public Resource {
 public:
  static std::vector<std::string> extensions() { return {".json"}; }
  // Logs the reason and gives nullptr for a malformed file.
  static std::shared_ptr<AnimationClip> loadFile(const std::filesystem::path& file);
  // Throws DataError naming `source` and the field.
  static std::shared_ptr<AnimationClip> parse(const nlohmann::json& doc, const std::string& source,
                                              const std::string& defaultName);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  WrapMode wrapMode() const { return wrapMode_; }
  const std::vector<ClipCurve>& curves() const { return curves_; }
  // Sorted by time.
  const std::vector<ClipEvent>& events() const { return events_; }

 private:
  friend struct ClipReader;
  void finishCurves();  // aligns quaternion signs and computes the tangents

  std::string name_;
  float length_ = 1;
  WrapMode wrapMode_ = WrapMode::Once;
  std::vector<ClipCurve> curves_;
  std::vector<ClipEvent> events_;
};

const char* wrapModeName(WrapMode mode);

}  // namespace crease
