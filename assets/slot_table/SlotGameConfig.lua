-- The slot games, for a start with a game that "GameConfig" does not list.
local games = {
  {GameID = 1111, SceneName = "glimmer_lot", screenDir = 0},
}

SlotGameConfig = {}

function SlotGameConfig:GetConfig(gameId)
  for _, game in ipairs(games) do
    if game.GameID == gameId then return game end
  end
end
