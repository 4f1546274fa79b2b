// The fixture of tests that work the gallery, or need its window canvas.
#pragma once

#include "engine/audio/sound_desk.h"
#include "engine/canvas/text/text.h"
#include "lua/classes/class_lua_global.h"
#include "tests/drawing/drawing_test.h"
#include "tests/packing/content_test.h"
#include "ui/windows/window_manager.h"

namespace ui {

class GalleryTest : public support::ContentTest {
 protected:
  void SetUp() override {
    Scenes::LoadNow(*Assets::BuiltIn<Template>("ScriptGallery"));
    ASSERT_TRUE(
        AwaitOutside([] { return Scenes::Find("WindowsPage/Icon") && engine::SoundDesk::Current(); }, kFrameSeconds));
    RunFrames(2);
    TakeLogged(LogLevel::Error);
  }

  static WindowManager& Windows() { return *WindowManager::Get(); }
  static Value Lua(const std::string& source) { return lua::ClassLuaGlobal::Get()->ExecuteString(source); }

  /// Clicks the tab of that class, and gives the page.
  Target OpenPage(const std::string& name) {
    const Target gallery = &Windows().FindWindow("GalleryWindow")->GetObject();
    Click(gallery->At("Side/Tabs/Content/" + name));
    RunFrames(2);
    return m_page = gallery->At("Main/Column/Pages/" + name);
  }
  /// On the open page.
  Target ControlOf(const std::string& card) const { return m_page->At("Cards/" + card + "/Slot/Control"); }

  /// Waits until the window has loaded and come to rest.
  Target AwaitWindow(const std::string& name) {
    EXPECT_TRUE(AwaitOutside([&] { return Windows().IsActiveWindow(name); })) << name;
    RunFor(0.5);
    return &Windows().FindWindow(name)->GetObject();
  }

  /// Needs Graphics::Open.
  static Bitmap Screenshot(const std::string& name) {
    const Bitmap picture = Graphics::Capture();
    support::SaveScreenshot(picture, "gallery_" + name);
    return picture;
  }

 private:
  Target m_page;
};

}  // namespace ui
