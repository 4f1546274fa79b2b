// Widgets that show a number: counting up, or in digits that are pictures.
#pragma once

#include "engine/canvas/text/text.h"
#include "ui/prelude.h"

namespace ui {

/// An amount of money that counts up to a new value in sixty steps or fewer.
class UIDigitalScroll : public Component {
 public:
  Ref<Text> m_pTextNum;  ///< By default the one on its object.

  /// It is told when counting starts and when it ends.
  void SetCallBack(std::function<void(bool)> callback) { m_pCallBack = std::move(callback); }
  void SetUpdateTime(float seconds) { m_fUpdateTime = seconds; }
  void SetTextVaule(std::string text);

  /// `type` is the style of Tools::GetMonyString.
  void SetNum(int64_t num, int type);
  void AddNum(int64_t add, int type);
  /// What it is counting to.
  int64_t GetNum() const { return m_iNum + m_iAddNum; }
  int64_t GetAddNum() const { return m_iAddNum; }
  bool GetUpdate() const { return m_bUpdate; }
  void SetUpdate(bool counting);
  static int64_t GetAddSpeed(int64_t value, int times);

  static void Describe(Type<UIDigitalScroll>& type);

 private:
  void OnCreate() override;
  void UpdateNum();

  int m_iType = 1;
  int64_t m_iNum = 0, m_iAddNum = 0, m_iAddNumSpeed = 0;
  float m_fUpdateTime = 1.f / 60;
  bool m_bUpdate = false;
  std::function<void(bool)> m_pCallBack;
};

/// Shows `num`, which a clip or a tween moves. Unless the template names either, the text on its object is `mTmpText`
/// when it has sprites, and else `mText`.
class UITextAnimation : public Component {
 public:
  Ref<Text> mText;         ///< Gets plain digits.
  Ref<Text> mTmpText;      ///< Gets them in thousands.
  bool useSprite = false;  ///< In `mTmpText`, each character is the sprite of that name.
  int num = 0;

  static void Describe(Type<UITextAnimation>& type);

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
};

}  // namespace ui
