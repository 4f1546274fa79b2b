/*
 * Keeps the waiting message boxes in a stack and opens their window whenever one is added. While
 * the stack is locked, new boxes collect in a side list and so cannot cover the one that is being
 * answered.
 */
#include "ui/windows/messages/msg_box_window_data.h"

#include "ui/windows/window_manager.h"

namespace ui {

void MsgBoxWindowData::Add(MsgBoxData data) {
  // The insert fails when the key is already waiting, and the new box is then dropped. Negative
  // keys are not checked.
  if (data.key >= 0 && !mKeyDic.insert(data.key).second) return;
  Push(std::make_shared<MsgBoxData>(std::move(data)));
  WindowManager::Get()->ShowWindowAsync(kWindowName);
}

void MsgBoxWindowData::Push(Box box) { mLocked ? mTmpQ.push_back(std::move(box)) : mStack.push_front(std::move(box)); }

MsgBoxWindowData::Box MsgBoxWindowData::Pop() {
  const Box top = Peek();
  if (HasData()) mStack.pop_front();
  return top;
}

void MsgBoxWindowData::LockStack() {
  mLocked = true;
  if (const Box top = Peek()) mKeyDic.erase(top->key);
}

void MsgBoxWindowData::UnLockStack() {
  mLocked = false;
  // The lock must be off by now, or Push would return the boxes to mTmpQ. The last one added ends
  // on top.
  for (Box& box : std::exchange(mTmpQ, {})) Push(std::move(box));
}

void MsgBoxWindowData::ClearKey(int key) {
  mKeyDic.erase(key);
  std::erase_if(mStack, [&](const Box& box) { return box && box->key == key; });
}

void MsgBoxWindowData::ClearStack() {
  mStack.clear();
  mTmpQ.clear();
  mKeyDic.clear();
}

void MsgBoxWindowData::HideAll(int key) {
  key < 0 ? ClearStack() : ClearKey(key);
  if (key < 0 || (curData && curData->key == key)) WindowManager::Get()->HideWindow(kWindowName);
}

}  // namespace ui
