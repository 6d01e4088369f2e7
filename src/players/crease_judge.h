#pragma once
// Who is out when the keeper breaks the wicket at his end: the batsman nearer that wicket, if he has not
// reached his ground (the popping crease towards the keeper); the one further away is safe whatever he
// is doing. Positions are the figures' z in the match frame (the keeper's end towards +z).

namespace crease {

enum class ShortOfGround { None, Striker, NonStriker };

// A batsman running in grounds his bat at full stretch, about a metre ahead of him: he has made his
// ground once it is over the line. One standing at the crease (a stumping) has no such reach.
constexpr float kRunningBatReach = 3;

inline ShortOfGround shortAtKeeperEnd(float strikerZ, float nonStrikerZ, float poppingCreaseZ) {
  const bool strikerNearer = strikerZ >= nonStrikerZ;
  const float nearer = strikerNearer ? strikerZ : nonStrikerZ;
  if (nearer >= poppingCreaseZ) return ShortOfGround::None;
  return strikerNearer ? ShortOfGround::Striker : ShortOfGround::NonStriker;
}

}  // namespace crease
