---@class ChatRow
-- A message in ListsPage.
ChatRow = {}

local INDENT = 56

function ChatRow:UpdateFromModel(model)
  local message = model.Message
  self.gameObject:Find("Bubble/Text"):Get(Text).text = message.text
  self.gameObject:Find("Bubble"):Get(Image).color = message.mine and "#1f7a35" or "#17506a"
  self.gameObject:Get(ColumnLayout).padding = message.mine and Vec4(INDENT, 0, 0, 0) or Vec4(0, 0, INDENT, 0)
end
