---@class WidgetsPage : StagePage
WidgetsPage = {
  galleryPage = { order = 60, icon = "settings", title = "Widgets", about = "Small parts that templates are made of." },
}

function WidgetsPage:Awake()
  self:AddCard("copy", "Tabs", "Each toggle shows its own page and tints its label.", "parts/tabs")

  self:ShowProgress(self:AddStage("signal", "Progress", "A bar with a label.", "progress", "Step", function(_, stage)
    self:ShowProgress(stage, self.quarters % 4 + 1)
  end), 1)

  local counter = self:AddStage("shop", "Counter", "Counts up to any sum within a second.", "counter", "Win", function(_, stage)
    stage:Find("Sum"):Get(UIDigitalScroll):AddNum(750)
  end):Find("Sum"):Get(UIDigitalScroll)
  counter:SetNum(1000)
  counter:SetCallBack(function(counting) self:Note("Counter", counting and "counts" or ("shows " .. counter:GetNum())) end)

  self:AddStage("plus", "Score", "A tween moves a number that shows itself.", "score", "Add", function(_, stage)
    local score = stage:Find("Score"):Get(UITextAnimation)
    Tween.Number(score, score.num, score.num + 1470, 0.6, function(value) score.num = math.floor(value) end)
  end)

  local pad = self:AddCard("aim", "Pointer", "Tells Lua of clicks, long presses and hovering.", "parts/pad")
  pad:Get(Clickable).lua = self.this
  pad:Get(Hoverable).lua = self.this

  local rail = self:AddCard("next", "Listener", "One handler for each event: drag the ball.", "parts/rail")
  local listener = UIEventTriggerListener.Get(rail:Find("Ball"))
  listener.onDrag = function(ball, event)
    local x = rail:Get(RectTransform):ScreenToLocal(event.position).x
    ball.localPosition = Vec3(math.max(-120, math.min(x, 120)), 0, 0)
  end
  listener.onPress = function(_, pressed) self:Note("Ball", pressed and "held" or "let go") end
end

function WidgetsPage:ShowProgress(stage, quarters)
  self.quarters = quarters
  local bar = stage:Find("Bar"):Get(UIProgressBar)
  bar:SetProgress(quarters / 4)
  bar:SetText(quarters * 25 .. "%")
end

for name, note in pairs { OnPointerEnter = "entered", OnPointerExit = "left", OnPointerClick = "clicked",
  OnDoubleClick = "clicked twice", OnPress = "held" } do
  WidgetsPage[name] = function(self) self:Note("Pad", note) end
end
