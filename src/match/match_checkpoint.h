#pragma once
// The unfinished match as it stood after its last completed ball. The keys the resume reads are also
// written in the middle of a ball (at the delivery, by the umpire, when coins change), so a game killed
// there would resume half a ball with figures of another moment. After every completed ball the match
// copies all of them, in one text, into the checkpoint and writes it to the disk at once (one
// transaction); the resume and the discard put the copy back first. A game killed at any moment thus
// resumes at the last completed ball, and no save is offered that cannot be restored.

#include <string>

namespace crease {

class KvStore;

namespace match_checkpoint {

// Copies the unfinished match's keys under the prefix into the checkpoint and flushes the store.
void take(KvStore& store, const std::string& prefix);
// The checkpoint exists, can be read, and holds a complete record of every player of both squads.
bool complete(const KvStore& store, const std::string& prefix);
// Writes the checkpoint's copy back under the keys; false (nothing written) unless it is complete.
bool restore(KvStore& store, const std::string& prefix);
// There is no unfinished match any more (decided, discarded, or a new one starts).
void discard(KvStore& store, const std::string& prefix);

}  // namespace match_checkpoint
}  // namespace crease
