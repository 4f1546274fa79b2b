---@class PrizeCell
-- A cell of the grid in ListsPage. A click doubles its prize.
PrizeCell = {}

function PrizeCell:OnCellViewsHolderCreated() self.gameObject:Get(Button):OnClick(self.Double, self) end

function PrizeCell:OnModelAttached(model)
  self.prize = model.ModelData
  self:Show()
end

function PrizeCell:Double()
  self.prize.amount = math.min(self.prize.amount * 2, 999999)
  self:Show()
end

function PrizeCell:Show()
  self.gameObject:Find("Icon"):Get(Image).sprite = GalleryPage.Icon(self.prize.icon)
  self.gameObject:Find("Amount"):Get(Text).text = tostring(self.prize.amount)
end
