#pragma once
// The painters of the 3D scenes' textures; each returns a finished picture.

#include <string>

#include "image.h"

namespace crease::texgen3d {

// The field: mown grass in light and dark stripes running along the pitch (two stripes per tile).
Image paintGrass();
// The pitch strip, 10 wide by 66 long in scene units (x -5..5, z -33..33; the top of the picture is
// +z): worn straw-coloured turf with the bowling and popping creases and the return creases at both ends.
Image paintPitch();
Image paintRope();
// Advertising boards: four sponsors per tile, in one of three colour sets.
Image paintBoards(const TextPainter& text, int variant);
// Tiers of seats with the crowd in them; the top of the picture is the back (top) of the stand.
struct StandLook {
  Rgb seat, step, shirtTint;
  uint32_t seed;
  float occupancy;
};
Image paintCrowd(const StandLook& look);
Image paintFacade(Rgb wall, Rgb trim, bool brick);
Image paintRoof(Rgb colour);
Image paintFloodlight();
Image paintConcrete();

// Equirectangular skies: the top row is straight up, the middle row the horizon.
Image paintSunnySky();
Image paintStarrySky();

struct TeamColours {
  std::string name;
  Rgb main, trim, accent;
};
const std::vector<TeamColours>& teams();
// Shirt and trousers in the team's colours, with trim at the collar, sides and hem.
Image paintKit(const TeamColours& team);
// Pads, gloves and helmet, team-tinted.
Image paintProps(const TeamColours& team);
// White coat over dark trousers.
Image paintUmpire();

}  // namespace crease::texgen3d
