// Reads a clip file: libraries, bone aliases, named poses, pose keys, direct curves and events.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/anim/animation_clip.h"
#include "platform/scene_data.h"

namespace crease {

namespace {

// An unset optional means the property was not mentioned. Overlaying one pose on another relies on
// this to replace only what was given.
struct BoneKey {
  std::optional<Vec3> position, rotation, scale;  // rotation in Euler degrees
};
using Pose = std::map<std::string, BoneKey>;  // by path

// Points into JSON owned by the reader's libraries or by the clip document, so both must outlive
// the lookups in pose().
struct PoseDoc {
  const Json* doc;
  std::string where;  // the file that holds it, for messages
};

// readHeader refuses any top-level field not listed here, so a new field must be added to this
// list as well as read.
constexpr std::array kClipFields{"name", "length", "wrapMode", "interpolation", "use",
                                 "bones", "poses", "keys", "curves", "events"};

}  // namespace

// Working state for parsing one clip. Pose documents and aliases are gathered first, poses are
// resolved from them on demand, and every key lands in tracks, which holds one curve per path and
// property. Being an ordered map, tracks also fixes the order of the finished curves: by path,
// then by property.
struct ClipReader {
  const std::string& source;
  AnimationClip& clip;
  bool smooth = true;
  std::vector<Json> libraries;
  std::map<std::string, std::string> aliases;
  std::map<std::string, PoseDoc> poseDocs;
  std::map<std::string, Pose> poses;
  std::map<std::pair<std::string, ClipProperty>, ClipCurve> tracks;

  [[noreturn]] void fail(const std::string& where, const std::string& field, const std::string& what) const {
    throw DataError(fmt::format("{}: field '{}' {}", where, field, what));
  }
  [[noreturn]] void fail(const std::string& field, const std::string& what) const { fail(source, field, what); }

  Vec3 vec3(const Json& v, const std::string& where, const std::string& field) const {
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
      fail(where, field, "must be [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
  }

  // Both ends are allowed. The caller checks the order of the keys, since events may come in any
  // order.
  float normalisedTime(const Json& entry, const std::string& field) const {
    auto t = entry.find("time");
    if (t == entry.end() || !t->is_number() || t->get<float>() < 0 || t->get<float>() > 1)
      fail(field + ".time", "must be a normalised time from 0 to 1");
    return t->get<float>();
  }

  bool interpolation(const Json& owner, const std::string& field, bool fallback) const {
    auto it = owner.find("interpolation");
    if (it == owner.end()) return fallback;
    if (*it == "smooth") return true;
    if (*it == "linear") return false;
    fail(field, "must be smooth or linear");
  }

  // A name without an alias is taken as a path itself. The lookup is a single step, so an alias
  // that maps to another alias's name is not followed further.
  std::string pathOf(const std::string& bone) const {
    auto it = aliases.find(bone);
    return it == aliases.end() ? bone : it->second;
  }

  // Must run before any keys are read: they need length_ to turn normalised times into seconds and
  // `smooth` as their default interpolation.
  void readHeader(const Json& doc) {
    for (auto& [key, value] : doc.items())
      if (std::find(kClipFields.begin(), kClipFields.end(), key) == kClipFields.end())
        fail(key, "is not a clip field");
    if (doc.contains("name") && (!doc["name"].is_string() || doc["name"].get<std::string>().empty()))
      fail("name", "must be a non-empty text");
    if (doc.contains("name")) clip.name_ = doc["name"].get<std::string>();
    auto len = doc.find("length");
    if (len == doc.end() || !len->is_number() || len->get<float>() <= 0)
      fail("length", "must be a positive number of seconds");
    clip.length_ = len->get<float>();
    if (auto w = doc.find("wrapMode"); w != doc.end()) {
      const std::array modes{WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever};
      // Comparing with wrapModeName keeps the accepted spellings the same as the printed ones. A
      // value that is not a string matches none and fails below.
      auto m = std::find_if(modes.begin(), modes.end(), [&](WrapMode mode) { return *w == wrapModeName(mode); });
      if (m == modes.end()) fail("wrapMode", "must be Once, Loop, PingPong or ClampForever");
      clip.wrapMode_ = *m;
    }
    smooth = interpolation(doc, "interpolation", true);
  }

  // A name seen again replaces the earlier entry, so the order of calls decides who wins: a later
  // library over an earlier one, and the clip's own entries over all libraries.
  void addBonesAndPoses(const Json& doc, const std::string& where) {
    if (auto b = doc.find("bones"); b != doc.end()) {
      if (!b->is_object()) fail(where, "bones", "must map bone names to paths");
      for (auto& [name, path] : b->items()) {
        if (!path.is_string()) fail(where, "bones." + name, "must be a path of child names");
        aliases[name] = path.get<std::string>();
      }
    }
    if (auto p = doc.find("poses"); p != doc.end()) {
      if (!p->is_object()) fail(where, "poses", "must map pose names to poses");
      for (auto& [name, pose] : p->items()) {
        if (!pose.is_object()) fail(where, "poses." + name, "must be an object of bones");
        poseDocs[name] = PoseDoc{&pose, where};
      }
    }
  }

  void readLibraries(const Json& doc) {
    auto u = doc.find("use");
    if (u == doc.end()) return;
    if (!u->is_array()) fail("use", "must be a list of library paths");
    libraries.reserve(u->size());  // poseDocs point into these
    for (size_t i = 0; i < u->size(); ++i) {
      const std::string field = fmt::format("use[{}]", i);
      if (!(*u)[i].is_string()) fail(field, "must be a library path");
      const std::string path = (*u)[i].get<std::string>();
      try {
        libraries.push_back(data::loadFile(path));
      } catch (const DataError& e) {
        // Rethrown under the clip's own field, so the message tells which entry of "use" led to
        // the broken library.
        fail(field, std::string("names a library that failed: ") + e.what());
      }
      if (!libraries.back().is_object()) fail(field, "must name a JSON object");
      // Only "bones" and "poses" are taken from a library; its other fields, a "use" list
      // included, have no effect here. The suffix only makes `where` read as a file name in
      // messages.
      addBonesAndPoses(libraries.back(), path + ".json");
    }
  }

  // Bone entries of a pose or a key; `skip` names the entry's own fields.
  void readBones(const Json& entry, const std::string& where, const std::string& field, Pose& into,
                 const std::set<std::string>& skip) const {
    for (auto& [bone, value] : entry.items()) {
      if (skip.count(bone)) continue;
      const std::string f = field + "." + bone;
      if (!value.is_object()) fail(where, f, "must be an object with position, rotation or scale");
      // Aliases are resolved here, so an alias and the full path it stands for share one entry,
      // and properties given under either are merged.
      BoneKey& k = into[pathOf(bone)];
      for (auto& [prop, v] : value.items()) {
        if (prop == "position") k.position = vec3(v, where, f + ".position");
        else if (prop == "rotation") k.rotation = vec3(v, where, f + ".rotation");
        else if (prop == "scale") k.scale = vec3(v, where, f + ".scale");
        else fail(where, f + "." + prop, "is not position, rotation or scale");
      }
    }
  }

  // Resolves a named pose with its "from" chain and caches the result. The returned reference
  // stays valid while other poses are added, because map nodes do not move. `field` is the place
  // that asked for the pose, for the message if the name is unknown.
  const Pose& pose(const std::string& name, const std::string& field, int depth = 0) {
    if (auto it = poses.find(name); it != poses.end()) return it->second;
    auto d = poseDocs.find(name);
    if (d == poseDocs.end()) fail(field, "names no pose '" + name + "'");
    // A pose enters the cache only when finished, so two poses made from each other would recurse
    // without end. The limit stops them at depth 33, and it also refuses a plain chain that long.
    if (depth > 32) fail(field, "starts a loop of poses made from each other");
    const Json& doc = *d->second.doc;
    Pose p;
    if (auto from = doc.find("from"); from != doc.end()) {
      if (!from->is_string()) fail(d->second.where, "poses." + name + ".from", "must be a pose name");
      p = pose(from->get<std::string>(), "poses." + name + ".from", depth + 1);
    }
    Pose own;
    readBones(doc, d->second.where, "poses." + name, own, {"from"});
    // The overlay goes property by property. If "stance" gives Hand_R a position and a rotation
    // and "lift" gives it only a rotation, "lift" keeps the position from "stance".
    for (auto& [path, k] : own) {
      BoneKey& base = p[path];
      if (k.position) base.position = k.position;
      if (k.rotation) base.rotation = k.rotation;
      if (k.scale) base.scale = k.scale;
    }
    return poses[name] = std::move(p);
  }

  // Appends a key to the track, creating it on first use. Nothing is sorted here, so callers must
  // pass ascending times, which evaluate's binary search needs. Each call also resets the curve to
  // the clip's default interpolation.
  void key(const std::string& path, ClipProperty prop, float seconds, const Vec4& value) {
    ClipCurve& c = tracks[{path, prop}];
    c.path = path;
    c.property = prop;
    c.smooth = smooth;
    c.times.push_back(seconds);
    c.values.push_back(value);
  }

  void readKeys(const Json& doc) {
    auto ks = doc.find("keys");
    if (ks == doc.end()) return;
    if (!ks->is_array()) fail("keys", "must be a list of keys");
    // Below every valid time, so a first key at 0 passes the strictly-later check.
    float last = -1;
    for (size_t i = 0; i < ks->size(); ++i) {
      const Json& k = (*ks)[i];
      const std::string field = fmt::format("keys[{}]", i);
      if (!k.is_object()) fail(field, "must be an object with a time and a pose");
      const float t = normalisedTime(k, field);
      if (t <= last) fail(field + ".time", "must be later than the key before it");
      last = t;
      Pose p;
      if (auto name = k.find("pose"); name != k.end()) {
        if (!name->is_string()) fail(field + ".pose", "must be a pose name");
        // Copies the cached pose, so the inline bones laid over it below change this key only, not
        // the named pose.
        p = pose(name->get<std::string>(), field + ".pose");
      }
      Pose inline_;
      readBones(k, source, field, inline_, {"time", "pose"});
      for (auto& [path, b] : inline_) {
        BoneKey& base = p[path];
        if (b.position) base.position = b.position;
        if (b.rotation) base.rotation = b.rotation;
        if (b.scale) base.scale = b.scale;
      }
      // For example, time 0.5 in a clip of length 1.2 becomes 0.6 seconds.
      const float seconds = t * clip.length_;
      // Only properties present in this key get one. A bone named at 0 and 1 but not at 0.5 has
      // two keys, and its curve runs straight across the middle one.
      for (auto& [path, b] : p) {
        if (b.position) key(path, ClipProperty::LocalPosition, seconds, Vec4(*b.position, 0));
        if (b.rotation) {
          // Converted key by key, so the curve blends quaternions and never the Euler angles.
          const Quat q = eulerToQuat(*b.rotation);
          key(path, ClipProperty::LocalRotation, seconds, Vec4(q.x, q.y, q.z, q.w));
        }
        if (b.scale) key(path, ClipProperty::LocalScale, seconds, Vec4(*b.scale, 0));
      }
    }
  }

  void readCurves(const Json& doc) {
    auto cs = doc.find("curves");
    if (cs == doc.end()) return;
    if (!cs->is_array()) fail("curves", "must be a list of curves");
    for (size_t i = 0; i < cs->size(); ++i) {
      const Json& c = (*cs)[i];
      const std::string field = fmt::format("curves[{}]", i);
      if (!c.is_object()) fail(field, "must be an object with a path, a property and keys");
      std::string path;
      if (auto pv = c.find("path"); pv != c.end()) {
        if (!pv->is_string()) fail(field + ".path", "must be a path of child names");
        path = pv->get<std::string>();
      }
      ClipProperty prop;
      // A missing property becomes a null value, which matches none of the names and fails like a
      // wrong one.
      const Json p = c.value("property", Json());
      if (p == "localPosition") prop = ClipProperty::LocalPosition;
      else if (p == "localRotation") prop = ClipProperty::LocalRotation;
      else if (p == "localScale") prop = ClipProperty::LocalScale;
      else fail(field + ".property", "must be localPosition, localRotation or localScale");
      const std::string resolved = pathOf(path);
      // Catches a repeated entry within "curves" too, since each finished entry is in tracks.
      // Without this check key() would append a second run of times to the same curve and break
      // their ascending order.
      if (tracks.count({resolved, prop})) fail(field, "keys a property that the poses key already");
      auto ks = c.find("keys");
      if (ks == c.end() || !ks->is_array() || ks->empty()) fail(field + ".keys", "must be a non-empty list");
      const bool curveSmooth = interpolation(c, field + ".interpolation", smooth);
      float last = -1;
      for (size_t j = 0; j < ks->size(); ++j) {
        const Json& k = (*ks)[j];
        const std::string kf = fmt::format("{}.keys[{}]", field, j);
        if (!k.is_object() || !k.contains("value")) fail(kf, "must be an object with a time and a value");
        const float t = normalisedTime(k, kf);
        if (t <= last) fail(kf + ".time", "must be later than the key before it");
        last = t;
        const Vec3 v = vec3(k["value"], source, kf + ".value");
        Vec4 value(v, 0);
        if (prop == ClipProperty::LocalRotation) {
          const Quat q = eulerToQuat(v);
          value = Vec4(q.x, q.y, q.z, q.w);
        }
        key(resolved, prop, t * clip.length_, value);
      }
      // Has to follow the loop, because key() sets the clip's default each time.
      tracks[{resolved, prop}].smooth = curveSmooth;
    }
  }

  void readEvents(const Json& doc) {
    auto es = doc.find("events");
    if (es == doc.end()) return;
    if (!es->is_array()) fail("events", "must be a list of events");
    for (size_t i = 0; i < es->size(); ++i) {
      const Json& e = (*es)[i];
      const std::string field = fmt::format("events[{}]", i);
      if (!e.is_object()) fail(field, "must be an object with a time and a function");
      const float t = normalisedTime(e, field);
      auto fn = e.find("function");
      if (fn == e.end() || !fn->is_string() || fn->get<std::string>().empty())
        fail(field + ".function", "must name the function to call");
      // Event times stay normalised, unlike key times, which are stored in seconds.
      clip.events_.push_back({t, fn->get<std::string>()});
    }
    // Stable, so events at the same time keep the order they have in the file.
    std::stable_sort(clip.events_.begin(), clip.events_.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
};

// Runs the reader's steps in the order they depend on each other. Any failure leaves as a
// DataError, and the half-built clip is dropped with it.
std::shared_ptr<AnimationClip> AnimationClip::parse(const Json& doc, const std::string& source,
                                                    const std::string& defaultName) {
  if (!doc.is_object()) throw DataError(source + ": a clip file must be a JSON object");
  auto clip = std::make_shared<AnimationClip>();
  clip->name_ = defaultName;
  // Positional initialisation: the values follow the order of ClipReader's members, so adding or
  // moving a member means changing this line.
  ClipReader r{source, *clip, true, {}, {}, {}, {}, {}};
  r.readHeader(doc);
  r.readLibraries(doc);
  // After the libraries, so that the clip's own bones and poses override theirs.
  r.addBonesAndPoses(doc, source);
  r.readKeys(doc);
  r.readCurves(doc);
  r.readEvents(doc);
  for (auto& [id, curve] : r.tracks) clip->curves_.push_back(std::move(curve));
  // Needs the wrap mode and length from the header to find a loop's seam, and the complete set of
  // keys for the tangents.
  clip->finishCurves();
  return clip;
}

}  // namespace crease
