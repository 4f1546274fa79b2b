---@class GalleryPage
-- The base of the gallery's pages. Cards and notes need the parts of the template "Gallery/cards_page".
GalleryPage = {}

local MOST_NOTES = 20

function GalleryPage.Build(template, parent)
  return assert(FileSystem.Get():LoadGameObjectInstance("Gallery/" .. template, parent), "no template Gallery/" .. template)
end

function GalleryPage.Icon(name) return Assets.Find("kit/icons/" .. name) end

function GalleryPage:ctor() self.notes = {} end

--- Gives the card's control, which is made from the template `control`.
function GalleryPage:AddCard(icon, title, about, control)
  local card = self.Build("card", self.gameObject:Find("Cards"))
  card.name = title
  card:Find("Icon"):Get(Image).sprite = self.Icon(icon)
  card:Find("Title"):Get(Text).text = title
  card:Find("About"):Get(Text).text = about
  return self.Build(control, card:Find("Slot"))
end

--- `action` is called as a method of the page.
function GalleryPage:AddButton(icon, title, about, label, action)
  local button = self:AddCard(icon, title, about, "button")
  button:Find("Text"):Get(Text).text = label
  button:Get(Button):OnClick(action, self)
end

function GalleryPage:AddSwitch(icon, title, about, onChange)
  local switch = self:AddCard(icon, title, about, "switch"):Get(Toggle)
  switch.change:Add(onChange)
  return switch
end

function GalleryPage:AddSlider(icon, title, about, value, onChange)
  local slider = self:AddCard(icon, title, about, "slider"):Get(Slider)
  slider.value = value
  slider.change:Add(onChange)
end

function GalleryPage:Note(subject, event)
  table.insert(self.notes, ("%s  <color=#fff6e0>%s</color>"):format(subject, event))
  if #self.notes > MOST_NOTES then table.remove(self.notes, 1) end
  self.gameObject:Find("Notes/Text"):Get(Text).text = table.concat(self.notes, "\n")
end
