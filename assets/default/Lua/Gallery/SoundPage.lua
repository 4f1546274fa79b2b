---@class SoundPage : GalleryPage
SoundPage = {
  galleryPage = { order = 30, icon = "sound", title = "Sound", about = "Sounds by name, in categories that each have a volume." },
}

local FADE_SECONDS = 0.6

function SoundPage:Awake()
  local sounds = SoundManager.Instance
  self.sounds = sounds
  self:AddButton("sound", "Effect", "One sound, played by its name.", "Play", self.PlayEffect)
  self:AddButton("aim", "Shot", "Three sounds asked for at once, each with a delay.", "Play", self.PlayShot)
  self:AddSwitch("music", "Music", "Loops on its own channel, and fades when it is paused.", function(on) self:SwitchMusic(on) end)
  self:AddSwitch("home", "Ambience", "The hall, on a third channel.", function(on)
    if on then sounds:Play("Room") else sounds:Stop("Room") end
    self:Note("Room", on and "playing" or "stopped")
  end)
  self:AddSlider("settings", "Effects volume", "The categories Sound, VO and UI.", sounds:GetEffectSoundVolume(),
    function(volume) sounds:SetSoundVolume(volume) end)
  self:AddSlider("settings", "Music volume", "The category Music.", sounds:GetBackGroundMusicVolume(),
    function(volume) sounds:SetMusicVolume(volume) end)
end

function SoundPage:PlayEffect()
  self.sounds:Play("Win")
  self:Note("Win", "playing")
end

function SoundPage:PlayShot()
  for _, step in ipairs { { "Cue", 0.2 }, { "Ball", 0.55 }, { "Pocket", 1.1 } } do
    local name, delay = table.unpack(step)
    self.sounds:Play(name, 1, 0, delay)
    self:Note(name, ("in %g s"):format(delay))
  end
end

function SoundPage:SwitchMusic(on)
  if not on then
    self.sounds:PauseMusic(FADE_SECONDS)
  elseif self.musicStarted then
    self.sounds:UnPauseMusic(FADE_SECONDS)
  else
    self.musicStarted = true
    self.sounds:PlayMusic("Lounge")
  end
  self:Note("Lounge", on and "playing" or "paused")
end
