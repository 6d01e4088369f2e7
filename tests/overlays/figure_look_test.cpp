// Who a figure looks like: every skin and hair part of it shows one tile of the heads picture, and a new
// batsman coming in brings his own face (the same man always the same one).

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "overlays/figure_look.h"
#include "platform/anim/anim_module.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_components.h"
#include "players/batsman_script.h"
#include "screens/menu_fixture.h"
#include "shell/player_details.h"

namespace crease {
namespace {

struct FigureLookTest : testing::MenuFixture {
  void SetUp() override {
    MenuFixture::SetUp();
    registerAnimComponents();  // the figure templates' clip players and meshes
    registerRenderComponents();
  }
};

// The tiles (column, row) the figure's head parts show, from where their regions lie in the picture.
std::set<std::pair<int, int>> tilesShown(GameObject& figure) {
  std::set<std::pair<int, int>> tiles;
  for (MeshRenderer* r : figure.getComponentsInChildren<MeshRenderer>(true))
    if (r->sharedMaterial() && r->sharedMaterial()->mainTexture() &&
        r->sharedMaterial()->mainTexture()->path().find("Heads") != std::string::npos)
      tiles.insert({static_cast<int>(r->uvRect().x * 4), static_cast<int>(r->uvRect().y * 4)});
  return tiles;
}

TEST_F(FigureLookTest, AllOfAFiguresSkinShowsOneTileAndANewBatsmanBringsHisOwn) {
  GameObject* striker = scene->instantiate("Prefabs/Figures/Batsman", Vec3(0), Quat(1, 0, 0, 0));
  ASSERT_NE(striker, nullptr);
  BatsmanScript* batsman = striker->addComponent<BatsmanScript>();
  auto first = std::make_shared<Player_Details>();
  first->Name = "Anil Kulkarni";
  batsman->BatsmanObject = first;
  frame();
  const FigureLook* look = striker->getComponent<FigureLook>();
  ASSERT_NE(look, nullptr);
  const auto tiles = tilesShown(*striker);
  ASSERT_EQ(tiles.size(), 1u) << "face, nose, ears, neck, arms: one man";
  EXPECT_EQ(*tiles.begin(), std::make_pair(look->tile() % 4, look->tile() / 4));
  EXPECT_EQ(look->tile(), FigureLook::tileFor("Anil Kulkarni", 16));

  // Find a name that draws another tile, and send him in.
  std::string next = "Vikram Joshi";
  while (FigureLook::tileFor(next, 16) == look->tile()) next += " Jr";
  auto second = std::make_shared<Player_Details>();
  second->Name = next;
  batsman->BatsmanObject = second;
  frame();
  EXPECT_EQ(look->tile(), FigureLook::tileFor(next, 16));
  EXPECT_EQ(tilesShown(*striker).size(), 1u);
}

}  // namespace
}  // namespace crease
