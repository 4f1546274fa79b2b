// The message boxes that wait for an answer; the newest is shown first.
#pragma once

#include <deque>
#include <set>

#include "ui/prelude.h"

namespace ui {

struct MsgBoxData {
  using Answer = std::function<void()>;

  std::string content;
  /// With `confirmCb` or `cancelCb` the box has those two buttons, and otherwise OK.
  Answer okCb, confirmCb, cancelCb;
  int autoConfirmSecond = 0;  ///< Above 0, the box then presses confirm, or else OK, by itself.
  bool reverse = false;       ///< Confirm and cancel change places.
  int key = -1;               ///< From 0 up, only one box of a key waits at a time.
  Answer closeFn;             ///< Without it there is no close button.
};

class MsgBoxWindowData {
 public:
  using Box = std::shared_ptr<MsgBoxData>;

  static constexpr char kWindowName[] = "MsgBoxWindow";

  static MsgBoxWindowData& Get() { return Service<MsgBoxWindowData>(); }

  Box curData;  ///< The one that the window last took.

  /// Queues it and shows the window, unless its key is waiting.
  void Add(MsgBoxData data);
  void Push(Box box);
  /// These two give null when there is none.
  Box Peek() const { return HasData() ? mStack.front() : nullptr; }
  Box Pop();
  bool HasData() const { return !mStack.empty(); }

  /// The top box has been answered: its key is free, and new boxes are held back until it has left.
  void LockStack();
  void UnLockStack();

  void ClearKey(int key);
  void ClearStack();
  /// Those of a key, or all for one below 0, including the box on display.
  void HideAll(int key);

 private:
  std::deque<Box> mStack;  ///< From the top down.
  std::vector<Box> mTmpQ;
  std::set<int> mKeyDic;
  bool mLocked = false;
};

}  // namespace ui
