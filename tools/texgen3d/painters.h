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

// The kit pictures are laid out in bands across the whole width (rows from the top, as fractions of
// the height), one per kind of part; the figures' parts name them as uvRects in
// tools/figuregen/figures.py, so the two change together. Round parts wrap u round themselves (the
// front at u = 0.5); flat parts show u 0..1 on each face.
//   kit (Team/<TEAM>, the umpire's): chest 0..0.375 and waist 0.375..0.5 (round, the front at u 0.5, the
//     sides at u 0.25 and 0.75), sleeves 0.5..0.625,
//     trousers 0.625..1 (round, a stripe down each side at u 0.25 and 0.75; plain from u 0.35 to 0.65)
//   props (Props/<TEAM>): pads and gloves 0..0.5 (round: ribs down, straps round), helmet or cap 0.5..1
//     (round; plain shell at u 0.1..0.4, v 0.775..0.875 for the peak)
struct TeamColours {
  std::string name;
  Rgb main, trim, accent, trousers, helmet;
};
const std::vector<TeamColours>& teams();
// Shirt and trousers in the team's colours, with trim at the collar, edges, hem, cuffs and side stripes.
Image paintKit(const TeamColours& team);
// White pads and gloves with team-coloured straps; the helmet shell in the team's helmet colour.
Image paintProps(const TeamColours& team);
// White coat over dark trousers, in the kit's bands.
Image paintUmpire();

// The heads picture: a grid of tiles, each a whole head as a sphere's picture shows it (u round from the
// back through the figure's right, the face at u = 0.5; v from the crown down): skin with eyes, brows,
// nose shading, lips, facial hair and a head of hair. Columns are skin tones, rows styles of hair and face.
// A plain strip of hair runs along each tile's top and of skin along its bottom, for the figures' other
// skin and hair parts. tools/figuregen/figures.py and the figures' FigureLook read the same layout.
inline constexpr int kHeadTile = 256, kHeadColumns = 4, kHeadRows = 4;
inline constexpr float kHeadHairStrip = 0.03f, kHeadSkinStrip = 0.035f;  // of a tile's height
Image paintHeads();

}  // namespace crease::texgen3d
