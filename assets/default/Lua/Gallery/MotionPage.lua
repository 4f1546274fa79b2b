---@class MotionPage : StagePage
MotionPage = {
  galleryPage = { order = 50, icon = "next", title = "Motion", about = "Curves, skeletons, clips and tweens that a script starts and hears from." },
}

local function showAgain(object)
  object:SetActive(false)
  object:SetActive(true)
end

function MotionPage:Awake()
  self:AddStage("aim", "Curve", "Travels a cubic curve, and says when it has arrived.", "bezier", "Pot", self.Pot)

  local stand = self:AddStage("user", "Skeleton", "Put together from an atlas, a material and bones.", "stand", "Strike", self.Strike)
  self.cue = SpineUtil.CreateSkeletonGraphic("Gallery/parts/cue", 1, stand:Find("Stand"), "Cue")

  local handle = self:AddStage("flag", "Clip events", "Calls Lua at two moments of a clip.", "hop_events", "Hop", function(_, stage)
    stage:Get(ClipPlayer):Play()
  end):Get(AnimatorEventHandle)
  local clip = handle.mAni.clips[1].name
  handle.mLua = self.this
  handle:RegisterAnimationEvent(clip, "OnHop", 0.6, "bounced")
  handle:RegisterAnimationEvent(clip, "OnHop", 0, "came back")

  self:AddStage("refresh", "Reverse", "Plays a clip forward, and then backward.", "hop_reverse", "Roll", self.Roll)
    :Get(GCAnimation):RegisterAnimation()
  self:AddStage("plus", "Replay", "Its tween starts again whenever it is shown.", "pop", "Show", function(_, stage)
    showAgain(stage:Find("Star"))
    self:Note("Replay", "shown")
  end)
  self:AddStage("vibrate", "Shake", "The crown stands in for a camera, and ends at rest.", "shake", "Shake", function(_, stage)
    showAgain(stage:Find("Shake"))
    self:Note("Shake", "started")
  end)
end

function MotionPage:Pot(stage)
  local curve = stage:Find("Ball"):Get(BezierComponent)
  local function at(x, y) return stage:ToWorld(Vec3(x, y, 0)) end
  curve.lua = self.this
  curve:Stop(false)
  curve:SetPoints(at(-120, 0), at(-90, 60), at(-20, 60), at(0, 0))
  curve:Play()
end

function MotionPage:OnBezierComplete() self:Note("Curve", "arrived") end

function MotionPage:Strike()
  self.cue:Play("strike")
  self:Note("Skeleton", "strikes")
end

function MotionPage:OnHop(moment) self:Note("Ball", moment) end

function MotionPage:Roll(stage)
  self.rolled = not self.rolled
  if self.rolled then stage:Get(GCAnimation):Play(0) else stage:Get(GCAnimation):Revert(0) end
  self:Note("Clip", self.rolled and "forward" or "backward")
end
