---@class StagePage : GalleryPage
-- The base of the pages whose cards each show something, beside a button that sets it going.
StagePage = {}

--- `part` is a template of "Gallery/parts". `action` gets the stage, which is also what this gives.
function StagePage:AddStage(icon, title, about, part, label, action)
  local stage = self:AddCard(icon, title, about, "parts/" .. part)
  stage:Find("Go/Text"):Get(Text).text = label
  stage:Find("Go"):Get(Button).click:Add(function() action(self, stage) end)
  return stage
end
