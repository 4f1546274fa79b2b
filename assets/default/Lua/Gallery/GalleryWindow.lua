---@class GalleryWindow
-- The frame of the gallery. Every class with a `galleryPage` table gets a tab, which shows the template "Gallery/<class>".
GalleryWindow = {}

local function findPages()
  local pages = {}
  for name, class in pairs(_G) do
    local page = type(class) == "table" and rawget(class, "galleryPage")
    if page then pages[#pages + 1] = setmetatable({ name = name }, { __index = page }) end
  end
  table.sort(pages, function(a, b) return a.order < b.order or (a.order == b.order and a.name < b.name) end)
  return pages
end

function GalleryWindow:Awake()
  if not SoundManager.Instance then SceneObject.Create("SoundManager"):Add(SoundManager) end
  self.column = self.gameObject:Find("Main/Column")
end

function GalleryWindow:Start()
  local list = self.gameObject:Find("Side/Tabs/Content")
  for index, page in ipairs(findPages()) do
    local tab = GalleryPage.Build("tab", list)
    tab.name = page.name
    tab:Find("Text"):Get(Text).text = page.title
    tab:Find("Icon"):Get(Image).sprite = GalleryPage.Icon(page.icon)
    tab:Get(Toggle).on = index == 1
    tab:Get(Toggle).change:Add(function(on)
      if not on then return end
      SoundManager.Instance:Play("Default_Button_M")
      self:Open(page)
    end)
    if index == 1 then self:Open(page) end
  end
end

--- A page is built when it is first opened, and only switched off when it is left.
function GalleryWindow:Open(page)
  if self.shown then self.shown:SetActive(false) end
  self.column:Find("Title"):Get(Text).text = page.title
  self.column:Find("About"):Get(Text).text = page.about
  if not page.object then
    page.object = GalleryPage.Build(page.name, self.column:Find("Pages"))
    page.object:Add(ChildAutoSorter)
  end
  self.shown = page.object
  self.shown:SetActive(true)
end
