---@class StartScript
---@field public window string
-- What runs once the scripts are loaded: it updates the app and the content, and then opens `window`.
StartScript = {}

local CONFIRM_WINDOW = "UIWindow/UIConfirmUpdateWindow/UIConfirmUpdateWindow"
local HOT_UPDATE_STEP = 1

function StartScript:Start()
  self.starter, self.updater = GameStarter.Get(), HUr.Get()
  self.this:StartRoutine(function() self:Run() end)
end

function StartScript:Run()
  self.starter:SetUpUI()
  if AppSettings.GetCDNLength() > 0 then
    self.prompt = WindowManager.Get():GetWindowSync(CONFIRM_WINDOW)
    if self:IsReplacingApp() then return end
    if self:UpdateContent() then return self.starter:ReloadScene() end
  end

  self.starter:SetInitProgress(HOT_UPDATE_STEP, 1)
  self.starter:SetStage(EStartStage.InitEnv)
  if not wait(WindowManager.Get():ShowWindowAsync(self.window)) then error("cannot open " .. self.window) end
  self.starter:SetStage(EStartStage.Invalid)
  self.starter.object:Find("Screen"):SetActive(false)
end

--- Shows one of the updater's prompts, and gives false if the user skips it.
function StartScript:Ask(prompt)
  self.starter:SetStage(EStartStage.Invalid)
  self.updater:SetConfirmUpdate(EConfirmUpdate.None)
  wait(prompt)
  return self.updater:GetConfirmUpdate() ~= EConfirmUpdate.Skip
end

--- True when this app goes no further, because a new one has to take its place or is on its way.
function StartScript:IsReplacingApp()
  local updater = self.updater
  wait(updater:CoCheckAppUpdate())
  if updater:IsForceAppUpdate() then
    self.starter:SetStage(EStartStage.Invalid)
    updater:ShowForceUpdateAppTip()
    return true
  end

  local onOffer = updater:IsNoticeNewApp() and updater:GetDownloadUrl():find("%S")
  if not onOffer or not self:Ask(updater:CoWaitForUpdateAppConfirm()) then return false end
  updater:NaviToAppUpdate()
  if AppSettings.IsHM() then wait(updater:CoWaitForHMUpdate()) end
  return AppSettings.IsOfficial() and self:IsInstallAllowed()
end

--- After a refusal the prompt points to the web site. The update is optional, so that prompt may be closed.
function StartScript:IsInstallAllowed()
  local bridge = NativeHelper.Get()
  while bridge:GetEInstallPermission() == EInstallPermission.Requesting do wait() end
  if bridge:GetEInstallPermission() == EInstallPermission.Granted then return true end

  local close = self.prompt.object:Find("Panel/Close")
  close:SetActive(true)
  repeat wait() until not self.prompt:IsShowing()
  close:SetActive(false)
  return false
end

--- True when new content has arrived. A failed download is offered again.
function StartScript:UpdateContent()
  local updater = self.updater
  wait(updater:CoCheckForceUpdate())
  if not FileSystem.Get():GetDefaultDLC().mCatalogUtil:CanUpdateRes() then return false end

  while true do
    wait(updater:CoCheckUpdate())
    if updater:GetDownloadSize() <= 0 or not self:Ask(updater:CoWaitForConfirm()) then return false end
    updater:SetProgress(0)
    self.starter:SetStage(EStartStage.HU)
    if pcall(wait, updater:CoDoUpdate()) then return true end
    UIMgr.Get():ShowTips("The update could not be downloaded.", 3)
  end
end
