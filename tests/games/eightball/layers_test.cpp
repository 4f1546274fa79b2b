#include "games/eightball/game_scene.h"
#include "tests/packing/script_test.h"

namespace games::eightball {
namespace {

using TableLayers = support::ScriptTest;

TEST_F(TableLayers, AScriptFindsTheTablesLayersByName) {
  const std::pair<const char*, int> cases[] = {{"TableBottom", EB_LayerManage::LI_TABLE_BOTTOM},
                                               {"TableBoard", EB_LayerManage::LI_TABLE_BOARD},
                                               {"TablePocket", EB_LayerManage::LI_TABLE_POCKET},
                                               {"CommBall", EB_LayerManage::LI_COMM_BALL},
                                               {"WhiteBall", EB_LayerManage::LI_WHITE_BALL},
                                               {"NoVisible", EB_LayerManage::LI_NO_VISIBLE},
                                               {"Ceiling", EB_LayerManage::LI_CEILING},
                                               {"InPocketBall", EB_LayerManage::LI_IN_POCKET_BALL},
                                               {"PocketHasBallIn", EB_LayerManage::LI_POCKET_HAS_BALL_IN},
                                               {"InPocketBall2", EB_LayerManage::LI_IN_POCKET_BALL_2},
                                               {"PocketHasBallIn2", EB_LayerManage::LI_POCKET_HAS_BALL_IN_2}};
  for (const auto& [name, layer] : cases) {
    EXPECT_EQ(Lua(fmt::format("return MonoExtension.NameToLayerMask('{}')", name)), Value(int64_t{1} << layer)) << name;
  }
  EXPECT_EQ(Lua("return MonoExtension.NameToLayerMask('TableBottom')"), Value(256));
  EXPECT_EQ(Lua("return MonoExtension.NameToLayerMask('Default') | MonoExtension.NameToLayerMask('UI')"), Value(33));
}

}  // namespace
}  // namespace games::eightball
