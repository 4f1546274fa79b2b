---@class ListsPage : GalleryPage
ListsPage = {
  galleryPage = { order = 40, icon = "menu", title = "Lists", about = "However long a list is, only the rows in view exist." },
}

local PLAYERS = 10000
local LINES = { "Good luck!", "Thanks, you too.", "That long pot into the corner was the shot of the night.", "Pure luck.",
  "One more frame? The loser racks, and the winner breaks.", "Go on, then." }
local PRIZES = { "coin", "gem", "star", "coins", "trophy", "eight_ball", "crown" }

function ListsPage:Start()
  self:FillRanking()
  self:FillChat()
  self:FillPrizes()
end

--- Gives the column's list. Each action is a label and a function of that list.
function ListsPage:Column(name, type, actions)
  local column = self.gameObject:Find(name)
  local list = column:Find("List"):Get(type)
  local function showCount()
    local count = list:GetItemsCount()
    column:Find("Status"):Get(Text).text = count .. (count == 1 and " item" or " items")
  end
  column:Find("Title"):Get(Text).text = name
  for button, action in pairs(actions) do
    column:Find(button .. "/Text"):Get(Text).text = action[1]
    column:Find(button):Get(Button).click:Add(function()
      action[2](list)
      showCount()
    end)
  end
  return list, showCount
end

function ListsPage:FillRanking()
  local list, showCount = self:Column("Ranking", InfinityScrollView, {
    First = { "Top", function(list) list:JumpTo(0) end },
    Second = { "Last", function(list) list:JumpTo(PLAYERS - 1) end },
  })
  list:SetCount(PLAYERS)
  showCount()
end

function ListsPage:FillChat()
  local function message(number) return { text = LINES[number % #LINES + 1], mine = number % 2 == 1 } end
  local list, showCount = self:Column("Chat", LuaChatScrollView, {
    First = { "Send", function(list) list:InsertOneAtEndToBottom(message(list:Count()), false, true, 0.3) end },
    Second = { "Clear", function(list) list:ClearItem() end },
  })
  for number = 0, 11 do list:InsertOneAtEnd(message(number), true) end
  showCount()
end

function ListsPage:FillPrizes()
  local function prize(number) return { icon = PRIZES[number % #PRIZES + 1], amount = number * 25 } end
  local list, showCount = self:Column("Prizes", LuaGridTressa, {
    First = { "Add", function(list) list:InsertOneAtStart(prize(list:Count() + 1)) end },
    Second = { "Remove", function(list) list:RemoveItemsFromStart(math.min(1, list:Count())) end },
  })
  local prizes = {}
  for number = 1, 200 do prizes[number] = prize(number) end
  list:LuaResetItems(prizes)
  showCount()
end
