---@class RankRow
-- A row of the ranking in ListsPage. It grows with its motto.
RankRow = {}

local NAMES = { "Amira", "Bruno", "Chen", "Dalia", "Emeka", "Freya", "Goran", "Hana", "Ivo", "Jun", "Kofi" }
local MOTTOS = { "Never plays safe.", "", "Once cleared the table from the break, and still talks of it.", "", "" }
local ICONS = { "crown", "trophy", "trophy" }

function RankRow:OnCreateViewsHolder()
  for _, part in ipairs { "Rank", "Name", "Motto" } do self[part] = self.gameObject:Find(part):Get(Text) end
  self.icon = self.gameObject:Find("Icon"):Get(Image)
end

function RankRow:OnUpdateViewsHolder(row)
  local index = row.ItemIndex
  local motto = MOTTOS[index % #MOTTOS + 1]
  self.Rank.text = tostring(index + 1)
  self.Name.text = NAMES[index % #NAMES + 1]
  self.Motto.text = motto
  self.icon.sprite = GalleryPage.Icon(ICONS[index + 1] or "star")
  row.root.height = 56 + (motto == "" and 0 or self.Motto.frame.rect.height)
end
