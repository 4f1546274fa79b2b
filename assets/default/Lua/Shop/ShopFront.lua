---@class ShopFront
-- The screen behind the shop: the player's balances, and a button that opens the shop again.
ShopFront = {}

local ALL_DIGITS = 1

function ShopFront:Start()
  if not SoundManager.Instance then SceneObject.Create("SoundManager"):Add(SoundManager) end
  self.gameObject:Find("Open"):Get(SoundButton):OnClick(self.OpenShop, self)
  Scenes.Find("ShopScene"):Get(ShopScene).balancesChanged:Add(function() self:ShowBalances() end)
  self:ShowBalances()
  self:OpenShop()
end

function ShopFront:ShowBalances()
  for purse, amount in pairs({ Gold = ShopScene.gold, Diamonds = ShopScene.diamonds }) do
    self.gameObject:Find(purse .. "/Text"):Get(Text).text = CommonMethod.MoneyString(amount, ALL_DIGITS)
  end
end

function ShopFront:OpenShop()
  MallData.Get():ShowMallWindow("shop_front")
end
