---@class GraphicsPage : StagePage
GraphicsPage = {
  galleryPage = { order = 70, icon = "emote", title = "Graphics", about = "Sorting, layout, and graphics that are not rectangles." },
}

function GraphicsPage:Awake()
  self:AddStage("copy", "Sorting", "Three canvases, with orders within their window's band.", "depth", "Turn", self.TurnOver)
  self:AddStage("share", "Stretch", "Moves outward by the room that a wide screen has.", "stretch", "Move", self.Stretch)
  self:AddStage("aim", "Bounds", "The upright box round a turned rectangle.", "bounds", "Turn", function(_, stage)
    local figure = stage:Find("Figure")
    figure.localEuler = figure.localEuler + Vec3(0, 0, 30)
    local size, box = UITool.CalculateChildrenBounds(figure).size, stage:Find("Box")
    local scale = box.worldScale
    box:Get(RectTransform).size = Vec2(size.x / scale.x, size.y / scale.y)
    self:Note("Width to height", ("%.2f"):format(size.x / size.y))
  end)
  self:AddStage("clock", "Circle", "A disc of as many segments as you like.", "circle", "More", function(_, stage)
    local disc = stage:Find("Disc"):Get(CircleUI)
    disc.Segments = disc.Segments < 40 and disc.Segments * 2 or 5
    self:Note("Circle", disc.Segments .. " segments")
  end)

  self:AddCard("check", "Polygon", "Only the diamond takes the click.", "parts/diamond"):Get(Button).click:Add(function()
    self:Note("Polygon", "hit")
  end)

  local slider = self:AddCard("rules", "Spacing", "Room between the letters.", "parts/spacing")
  slider:Get(Slider).change:Add(function(value) slider:Find("Word"):Get(UITextSpacing).Spacing = value * 24 end)
end

function GraphicsPage:TurnOver(stage)
  local gem, ball = stage:Find("Gem"):Get(Canvas), stage:Find("Ball"):Get(Canvas)
  gem.order, ball.order = ball.order, gem.order
  self:Note("Order of the gem", tostring(gem.order))
end

function GraphicsPage:Stretch(stage)
  local stretch = stage:Find("Marker"):Get(UIStretch)
  stretch:SetLocalPosition()
  self:Note("Moved", stretch.side == Types["UIStretch.Side"].Right and "right" or "left")
  stretch.side = stretch.side == Types["UIStretch.Side"].Right and "Left" or "Right"
end
