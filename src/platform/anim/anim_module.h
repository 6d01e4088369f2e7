#pragma once
// The clip animation module: its component registrations (the frame loop reaches it via engine_modules.h).

namespace crease {

// Registers "Animation" for scene files.
void registerAnimComponents();

}  // namespace crease
