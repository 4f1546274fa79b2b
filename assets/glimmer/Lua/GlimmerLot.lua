---@class GlimmerLot
-- The least slot game: it draws three symbols for no stake, and remembers each three of a kind.
GlimmerLot = {}

local gameId = 1111
local symbols = {"coin", "gem", "crown"}

function GlimmerLot:Start()
  self.coins = self.gameObject:Find("Coins"):Get(Text)
  self.gameObject:Find("Draw"):Get(Button).click:Add(function() self:Draw() end)
  S_HistoryBigWin.ReadHistoryInfo(GdUtil.Player.iUserID)
  self:Show({1, 2, 3})
end

function GlimmerLot:Update()
  self.coins.text = KelbrinTools.GetMonyString(GdUtil.Player.iMoney, 1) .. " coins"
end

function GlimmerLot:Draw()
  local drawn = {}
  for i = 1, 3 do drawn[i] = Random.Int(1, #symbols + 1) end
  if drawn[1] == drawn[2] and drawn[2] == drawn[3] then S_HistoryBigWin.AddHistoryInfo(gameId, drawn[1], drawn[1] * 1250) end
  self:Show(drawn)
end

function GlimmerLot:Show(drawn)
  local pool, original = KelbrinGameObjectPoolContain.GetInstance(), self.gameObject:Find("Well/Symbol")
  pool:ClearList(original)
  for place, symbol in ipairs(drawn) do
    local shown = pool:CreatePoolObject(original, original.position)
    shown.localPosition = Vec3((place - 2) * 170, 0, 0)
    shown:Get(Image).sprite = Assets.Find("kit/icons/" .. symbols[symbol])
  end

  local best = S_HistoryBigWin.m_vcHistoryTopBigWin[1]
  self.gameObject:Find("Wins"):Get(Text).text =
      best and "Your best lot: " .. KelbrinTools.GetMonyString(best.iWinMoney) .. " points" or "Three of a kind scores"
end
