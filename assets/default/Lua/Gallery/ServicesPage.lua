---@class ServicesPage : GalleryPage
ServicesPage = {
  galleryPage = { order = 90, icon = "share", title = "Services", about = "The database, files, voice, captures and uploads." },
}

function ServicesPage:Awake()
  local function card(icon, title, about, label, work)
    self:AddButton(icon, title, about, label, function() self.this:StartRoutine(function() work(self) end) end)
  end
  card("rules", "Database", "Queues a row and a count. The rows outlast a restart.", "Add", self.CountVisit)
  card("copy", "Files", "Writes 4 MB in the background, and reads them back.", "Write", self.WriteAndRead)
  card("refresh", "LZ4", "Unpacks a block that is given as hexadecimal text.", "Unpack", self.Unpack)
  card("sound", "Voice", "The facades answer, but there is no service behind them.", "Try", self.TryVoice)
  card("share", "Banner", "Composes one, uploads it as JPEG, fetches it and deletes it.", "Share", self.ShareBanner)
end

function ServicesPage:CountVisit()
  if not self.visits then
    if not SqliteDataBase.Exists("gallery.db") then SqliteDataBase.CreateDBFile("gallery.db") end
    self.visits = SqliteDataBase("gallery.db")
    self.visits:Open()
  end
  local visit = QueryParam()
  visit:AddDouble("time", Clock.now)
  self.visits:CoExecute("CREATE TABLE IF NOT EXISTS visits (time REAL); INSERT INTO visits VALUES (@time)", visit)
  local counted = wait(self.visits:CoQuery("SELECT count(*) FROM visits"))
  self:Note("Rows", counted:GetRows()[1]:GetAt(0):GetLong())
end

function ServicesPage:WriteAndRead()
  local path = Paths.cache .. "/gallery.bin"
  wait(FileOperation.CoWriteAllBytes(path, ("chalk..."):rep(1 << 19)))
  local bytes, why = wait(FileOperation.CoReadAllBytes(path))
  self:Note("Read", bytes and #bytes .. " bytes" or why)
end

function ServicesPage:Unpack()
  local length, text = LZ4.DecodeFromHexStr("44706F7420040050616761696E", 64)
  self:Note("Unpacked", text:sub(1, length))
end

function ServicesPage:TryVoice()
  local voice = VoiceMgr.Get() or SceneObject.Create("Voice"):Add(VoiceMgr)
  self:Note("VoiceMgr.Init", voice:Init("gallery", self.this))
end

function ServicesPage:ComposeBanner()
  local layout = self.Build("effects/banner")
  local banner, ball = layout:Get(CustomizeSliderRenderer), layout:Find("Ball"):Get(Model)
  local name, amount = layout:Find("Name"):Get(Text), layout:Find("Amount"):Get(Text)
  name.text, amount.text = "Mira wins", KelbrinTools.GetMonyString(147000)
  wait() -- For the layout.

  banner:SetDrawRt("Winner")
  banner:SetHeadTexture(ball.material, Assets.Find("default/Gallery/effects/medal").texture)
  banner:DrawImage(ball, ball.material)
  banner:DrawText(name)
  banner:DrawText(amount)
  banner:DrawPic()
  wait() -- For the camera.
  wait()
  local jpeg = ImageCapturer.GetJPGByTex2D(banner:GetRenderRT(), 92)
  layout:Destroy()
  return jpeg
end

function ServicesPage:ShareBanner()
  local jpeg, path = self:ComposeBanner(), Paths.cache .. "/banner.jpg"
  self:Note("Captured", #jpeg .. " bytes")
  wait(FileOperation.CoWriteAllBytes(path, jpeg))
  local upload = wait(UploadSystem.UploadFileIEnumerator("gallery/banner.jpg", path))
  self:Note("Uploaded", upload.result and "yes" or "no")
  if not upload.result then return end

  self.gameObject:Find("Banner/Picture"):Get(TextureImage).texture = wait(HttpRequest.GetTextureAsync(upload.fileUrl))
  UploadSystem.Get():DeleteRemoteFile(upload.fileUrl)
  self:Note("Fetched", "and deleted")
end
