#pragma once
// FigureLook: who a figure looks like. The heads picture holds a grid of whole heads (skin tones across,
// styles of hair and face down); every part of the figure drawn with it (face, nose, ears, neck, arms,
// hands, hair) names a region of the first tile, and the look moves them all to the figure's own tile.
// The tile is drawn from the name of the player the figure plays (a batsman or the bowler: the same man
// looks the same in every match), otherwise from the figure's own name, or fixed by the scene. Scene data:
//   {"type": "FigureLook", "atlas": "Materials/Heads", "columns": 4, "rows": 4, "look": 13}

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace crease {

class Material;
class MeshRenderer;
struct Player_Details;

class FigureLook : public Component {
 public:
  // The tile for a name: the same name always gets the same tile.
  static int tileFor(const std::string& name, int tiles);

  int columns = 4, rows = 4;
  int look = -1;  // a fixed tile; -1 draws it from who the figure is
  // The tile shown now (-1 before the start).
  int tile() const { return tile_; }

  void configure(const nlohmann::json& fields) override;
  void start() override;
  void update() override;

 private:
  // The player this figure stands for now, if it stands for one.
  const Player_Details* player() const;
  void show(int tile);

  std::shared_ptr<Material> atlas_;
  struct Part {
    MeshRenderer* renderer;
    Rect firstTile;
  };
  std::vector<Part> parts_;
  const Player_Details* shownFor_ = nullptr;
  int tile_ = -1;
};

}  // namespace crease
