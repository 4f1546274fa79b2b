---@class SampleWindow
-- A window of WindowsPage. It tells the page of every step of its life.
SampleWindow = {}

for _, step in ipairs { "BeforeShow", "OnAfterPushWindow", "OnShow", "BeforeHide", "OnHide" } do
  SampleWindow[step] = function(self)
    if self.page then self.page:Note(self.title, step) end
  end
end

function SampleWindow:Awake()
  self.body = self.gameObject:Find("Panel/Body")
  self.body:Find("Next"):Get(Button):OnClick(self.OnNext, self)
end

--- The button calls `next`; without one it closes the window.
function SampleWindow:Fill(page, title, text, label, next)
  self.page, self.title, self.next = page, title, next
  self.gameObject:Find("Panel/Title/Text"):Get(Text).text = title
  self.body:Find("Text"):Get(Text).text = text
  self.body:Find("Next/Text"):Get(Text).text = label or "Close"
end

function SampleWindow:OnNext()
  if self.next then self.next() else self.this:Hide() end
end

function SampleWindow:Update()
  self.body:Find("Depth"):Get(Text).text = "Depth " .. self.this:GetWindowRootSorter():GetRootDepth()
end
