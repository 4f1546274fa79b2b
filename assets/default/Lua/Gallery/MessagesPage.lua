---@class MessagesPage : GalleryPage
MessagesPage = {
  galleryPage = { order = 20, icon = "chat", title = "Messages", about = "Boxes wait their turn for an answer. Tips come and go by themselves." },
}

function MessagesPage:Awake()
  self:AddButton("info", "Notice", "One button, and a cross that has an answer of its own.", "Show", self.Notice)
  self:AddButton("help", "Question", "Confirm or cancel, each with its own function.", "Ask", self.Question)
  self:AddButton("clock", "Countdown", "Confirms by itself after five seconds.", "Ask", self.Countdown)
  self:AddButton("copy", "Queue", "Three boxes at once: the newest is shown first.", "Queue", self.Queue)
  self:AddButton("chat", "Tip", "Stays for two seconds, and lets touches through.", "Show", self.Tip)
  self.lasting = self:AddSwitch("flag", "Lasting tip", "Stays until it is closed, or the next tip comes.", function(on)
    if on then UIMgr.Get():ShowTips("Waiting for your opponent…", 0) else UIMgr.Get():CloseTips() end
  end)
end

function MessagesPage:Answer(box, answer)
  return function() self:Note(box, answer) end
end

function MessagesPage:Notice()
  UIMgr.Get():ShowCloseMsgBox("Your daily bonus of 500 coins has arrived.", self:Answer("Notice", "OK"), self:Answer("Notice", "closed"))
end

function MessagesPage:Question()
  UIMgr.Get():ShowMsgBox("Leave the table? You will lose this frame.", nil, self:Answer("Question", "confirmed"), self:Answer("Question", "cancelled"))
end

function MessagesPage:Countdown()
  UIMgr.Get():ShowMsgBox("Your opponent wants a rematch.", nil, self:Answer("Countdown", "confirmed"), self:Answer("Countdown", "cancelled"), 5)
end

function MessagesPage:Queue()
  for number = 1, 3 do
    UIMgr.Get():ShowMsgBox(("This is box %d of 3."):format(number), self:Answer("Box " .. number, "OK"), nil, nil, 3)
  end
end

function MessagesPage:Tip()
  UIMgr.Get():ShowTips("Ball in hand: place the cue ball anywhere.", 2)
  self.lasting:SetOnQuietly(false)  -- The new tip has taken the lasting one's place.
  self:Note("Tip", "shown")
end
