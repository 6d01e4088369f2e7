/*
 * Keeps a second copy of an unfinished match inside the same key store, as one JSON text under its
 * own key. take() gathers the match's existing keys and writes them as typed pairs; complete() and
 * restore() both go through read() and holdsCompleteSquads(), so they accept the same copies. The
 * prefix is part of each key, so a copy passes only with the prefix it was taken under.
 */
#include "match/match_checkpoint.h"

#include <algorithm>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "match/match_keys.h"
#include "match/player_record.h"
#include "shell/teams.h"

namespace crease::match_checkpoint {

namespace mk = match_keys;

namespace {
// The copy is a list of [key, value]: an integer, a text, or a float as {"f": value}.
nlohmann::json entry(const std::string& key, const KvStore::Value& v) {
  if (const auto* i = std::get_if<int32_t>(&v)) return {key, *i};
  // The tag keeps a float apart from an integer, so that restore() writes it back with setFloat().
  // The inner braces form an object because their one pair begins with a text; the outer ones stay
  // a list.
  if (const auto* f = std::get_if<float>(&v)) return {key, {{"f", *f}}};
  return {key, std::get<std::string>(v)};
}

std::string recordKey(std::string_view squad, const std::string& prefix, int n) {
  return prefix + std::string(squad) + std::to_string(n);
}

// The keys of the unfinished match that exist now.
std::vector<std::string> savedKeys(const KvStore& store, const std::string& prefix) {
  std::vector<std::string> keys;
  auto add = [&](const std::string& key) {
    if (store.hasKey(key)) keys.push_back(key);
  };
  for (std::string_view name : mk::kSavedNames) {
    add(prefix + std::string(name));
    add(prefix + std::string(name) + "SET");
  }
  // The stored count decides how many list entries are looked for: 3 gives the entries 0, 1 and 2.
  const int balls = store.getInt(prefix + std::string(mk::BallsTypeListCount));
  for (int i = 0; i < balls; ++i) add(prefix + std::string(mk::BallsTypeListEntry) + std::to_string(i));
  for (int n = 0; n < kSquadSize; ++n) {
    add(recordKey(mk::playerRecord, prefix, n));
    add(recordKey(mk::opponentRecord, prefix, n));
  }
  return keys;
}

std::string checkpointKey(const std::string& prefix) {
  return prefix + std::string(mk::MatchCheckpoint);
}

// The copy as key and value pairs; null when it is missing or not what take() writes.
nlohmann::json read(const KvStore& store, const std::string& prefix) {
  const std::string text = store.getString(checkpointKey(prefix));
  if (text.empty()) return nullptr;
  // With exceptions turned off, broken text yields a discarded value, which is no array and so
  // fails the next test.
  nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (!list.is_array()) return nullptr;
  for (const auto& e : list) {
    if (!e.is_array() || e.size() != 2 || !e[0].is_string()) return nullptr;
    const auto& v = e[1];
    if (!v.is_number_integer() && !v.is_string() && !(v.is_object() && v.contains("f") && v["f"].is_number()))
      return nullptr;
  }
  return list;
}

bool holdsCompleteSquads(const nlohmann::json& list, const std::string& prefix) {
  // The player's records take the first kSquadSize places and the opponent's the rest. An empty
  // list passes read() but leaves every place false, so it is refused here.
  std::vector<bool> seen(2 * kSquadSize, false);
  for (const auto& e : list) {
    const std::string& key = e[0].get_ref<const std::string&>();
    for (int n = 0; n < kSquadSize; ++n)
      for (int side = 0; side < 2; ++side)
        if (key == recordKey(side ? mk::opponentRecord : mk::playerRecord, prefix, n) && e[1].is_string() &&
            splitFields(e[1].get<std::string>(), '-').size() == kPlayerRecordFields)
          seen[static_cast<size_t>(side * kSquadSize + n)] = true;
  }
  return std::find(seen.begin(), seen.end(), false) == seen.end();
}
}  // namespace

void take(KvStore& store, const std::string& prefix) {
  nlohmann::json list = nlohmann::json::array();
  for (const std::string& key : savedKeys(store, prefix))
    if (auto v = store.get(key)) list.push_back(entry(key, *v));
  store.setString(checkpointKey(prefix), list.dump());
  store.flush();
}

bool complete(const KvStore& store, const std::string& prefix) {
  const nlohmann::json list = read(store, prefix);
  return !list.is_null() && holdsCompleteSquads(list, prefix);
}

bool restore(KvStore& store, const std::string& prefix) {
  const nlohmann::json list = read(store, prefix);
  // Everything is checked before the first write, so a refused copy leaves the store as it was.
  // Unlike take(), this does not flush what it writes.
  if (list.is_null() || !holdsCompleteSquads(list, prefix)) {
    spdlog::warn("the unfinished match cannot be restored: its save is missing or incomplete");
    return false;
  }
  for (const auto& e : list) {
    const std::string& key = e[0].get_ref<const std::string&>();
    if (e[1].is_number_integer())
      store.setInt(key, e[1].get<int32_t>());
    else if (e[1].is_string())
      store.setString(key, e[1].get<std::string>());
    else
      store.setFloat(key, e[1]["f"].get<float>());
  }
  return true;
}

void discard(KvStore& store, const std::string& prefix) {
  store.deleteKey(checkpointKey(prefix));
}

}  // namespace crease::match_checkpoint
