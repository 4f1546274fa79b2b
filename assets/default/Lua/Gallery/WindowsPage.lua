---@class WindowsPage : GalleryPage
WindowsPage = {
  galleryPage = { order = 10, icon = "copy", title = "Windows", about = "Loaded once by name, stacked in ten layers, and driven by a Lua class." },
}

function WindowsPage:Awake()
  self:AddButton("copy", "Layers", "Three windows in three layers. Only the top one dims the screen.", "Open", self.OpenLow)
  self:AddButton("lock", "Blocking", "Nothing behind a blocking window is drawn at all.", "Open", self.OpenBlocking)
  self:AddButton("aim", "Blur", "A frozen, blurred copy of the screen lies behind it.", "Open", self.OpenBlur)
  self:AddButton("down", "Tweens", "Slides in and out with tweens in place of clips.", "Open", self.OpenSliding)
  self:AddButton("clock", "Wait area", "Covers a part of itself until its data has come.", "Open", self.OpenWaiting)
  self:AddButton("refresh", "Busy", "Takes every touch until the last request is closed.", "Block", self.Block)
end

--- Shows "UIWindow/<title>Window"; the rest is for SampleWindow:Fill.
function WindowsPage:Open(title, text, label, next)
  WindowManager.Instance:ShowWindowBlock(title .. "Window", function(window) window:Fill(self, title, text, label, next) end)
end

function WindowsPage:OpenLow()
  self:Open("Low", "I lie in the layer Low, just above the gallery.", "Open High", function()
    self:Open("High", "I lie in the layer High. My background has taken over.", "Open Normal", function()
      self:Open("Normal", "I came last, and lie between the two.")
    end)
  end)
end

function WindowsPage:OpenBlocking() self:Open("Blocking", "I have no background. The gallery is culled until I leave.") end

function WindowsPage:OpenBlur() self:Open("Blur", "Click beside me, and my exit clip plays.") end

function WindowsPage:OpenSliding() self:Open("Sliding", "Two tween players in my template move me.") end

function WindowsPage:OpenWaiting()
  self.this:StartRoutine(function()
    local shown = WindowManager.Instance:LuaShowWindowAsync("UIWindow/WaitingWindow", function(window)
      window:Fill(self, "Waiting", "The data is here.")
    end)
    wait(shown)
    shown.window:ShowWait()
    wait(1.5)
    shown.window:HideWait()
  end)
end

function WindowsPage:Block()
  local manager = WindowManager.Instance
  for request, seconds in ipairs { 0.8, 1.6 } do
    manager:ShowBlockWindow()
    self:Note("Request " .. request, "opened")
    self.this:StartRoutine(function()
      wait(seconds)
      manager:HideBlockWindow()
      self:Note("Request " .. request, "closed")
    end)
  end
end
