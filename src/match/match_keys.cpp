/*
 * Opens the store under the saved match prefix and records that a batsman is out.
 */
#include "match/match_keys.h"

#include "shell/prefs.h"

namespace crease {

MatchStore MatchStore::current() {
  return MatchStore(prefs(), prefs().getString(std::string(match_keys::DataPrefix)));
}

// The GroupNormal test and the else branch use bare keys, whatever the prefix.
void MatchStore::markBatsmanOut() {
  if (store_.getInt(std::string(match_keys::GroupNormal)) == 1)
    setSetInt(match_keys::isBatsManOut, 1);
  else
    store_.setInt(std::string(match_keys::WisBatsManOutSET), 1);
}

}  // namespace crease
