---@class SlotReels
SlotReels = {}

local symbols = {"coin", "gem", "star", "trophy", "crown", "eight_ball"}

function SlotReels:Start()
  self.message = self.gameObject:Find("Message"):Get(Text)
  self.button = self.gameObject:Find("Spin"):Get(Button)
  self.button.click:Add(function() self.this:StartRoutine(function() self:Spin() end) end)
  self.message.text = "Three of a kind wins"
end

--- The reels stop from left to right.
function SlotReels:Spin()
  self.button.interactable = false
  self.message.text = "Good luck!"
  local shown = {}
  for tick = 1, 24 do
    for reel = 1, 3 do
      if tick <= reel * 8 then
        shown[reel] = symbols[Random.Int(1, #symbols + 1)]
        self.gameObject:Find("Reel" .. reel .. "/Symbol"):Get(Image).sprite = Assets.Find("kit/icons/" .. shown[reel])
      end
    end
    wait(0.07)
  end
  self.message.text = shown[1] == shown[2] and shown[2] == shown[3] and "You win!" or "Try again"
  self.button.interactable = true
end
