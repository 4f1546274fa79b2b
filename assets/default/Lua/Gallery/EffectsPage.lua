---@class EffectsPage : GalleryPage
EffectsPage = {
  galleryPage = { order = 80, icon = "star", title = "Effects", about = "Shadows, material properties, slides and darkening." },
}

local POSTERS = { "red", "blue" }

function EffectsPage:Awake()
  self.stage = self.Build("effects/stage")
  local picture = TargetTexture(1244, 726)
  self.stage:Find("Camera"):Get(Camera).target = picture
  self.gameObject:Find("View/Picture"):Get(TextureImage).texture = picture

  self:AddSlider("eight_ball", "Materials", "Darkens one ball, and lights the other up.", 0, function(amount)
    self.stage:Find("Sharp"):Get(RenderSetMatDarken):SetDarken(amount)
    self.stage:Find("Soft"):Get(RenderSetMatHighLight):SetHighLightPropties(amount, true)
  end)
  self:AddButton("next", "Slide", "A new picture pushes the old one out.", "Next", self.NextPoster)
  self:AddSwitch("lock", "Darken", "Greys the cup out, and brings it back.", function(on)
    self.gameObject:Find("Prize"):Get(UISetDark):SetDark(on)
  end)
  self.poster = 0
end

function EffectsPage:Start() self:NextPoster() end
function EffectsPage:OnEnable() self.stage:SetActive(true) end

function EffectsPage:OnDisable()
  if not self.stage.IsDestroy then self.stage:SetActive(false) end
end

function EffectsPage:Update()
  for phase, name in ipairs { "Sharp", "Soft" } do
    local ball = self.stage:Find(name)
    ball.position = Vec3(ball.position.x, 1.05 + 0.3 * math.sin(2 * Clock.now + phase), 0)
  end
end

function EffectsPage:NextPoster()
  self.poster = self.poster % #POSTERS + 1
  local poster = Assets.Find("default/Gallery/effects/" .. POSTERS[self.poster])
  self.gameObject:Find("Poster/Picture"):Get(UISlideTexture):SetSlideTexture(poster.texture)
end
