// The module on the desktop's phone, with the stand-in servers in the same process.
#pragma once

#include "engine/assets/assets.h"
#include "engine/canvas/text/text.h"
#include "engine/io/deployment.h"
#include "engine/io/folders.h"
#include "engine/render/screen.h"
#include "framework/host/json_record.h"
#include "framework/models/gd_util.h"
#include "framework/state/globe_data.h"
#include "lobby/login_server.h"
#include "lobby/screens.h"
#include "module/module.h"
#include "module/types.h"
#include "standins/host/phone.h"
#include "standins/server/accounts.h"
#include "standins/server/start_records.h"
#include "tests/drawing/drawing_test.h"
#include "tests/packing/content_test.h"

namespace lobby {

using testing::ElementsAre;
using testing::HasSubstr;

class ServedTest : public support::ContentTest {
 protected:
  static constexpr int kUser = standins::Accounts::kFirstId;

  /// A handler that a test adds may use the test's own members, which go before the servers do.
  void TearDown() override { m_servers.StopHttp(); }

  void Launch(const std::string& scene, const std::string& startRecord = {}) {
    module::Wire();
    Deployment::Load(m_servers.WriteDeployment(m_deployment / "."));
    m_phone.emplace(startRecord, [this](const std::string& page) { m_pages.push_back(page); });
    Scenes::LoadNow(*Assets::BuiltIn<Template>(scene));
  }

  /// Only the files stay.
  void Quit() {
    m_phone.reset();
    RestartEngine();
    module::RegisterTypes();
  }

  [[nodiscard]] bool Await(const std::function<bool()>& condition) { return AwaitOutside(condition, kFrameSeconds); }
  [[nodiscard]] bool AwaitScene(std::string_view name) {
    return Await([name] { return Scenes::ActiveName() == name; });
  }
  [[nodiscard]] bool AwaitBox(std::string_view text) {
    return Await([text] { return BoxText().find(text) != std::string::npos; });
  }

  /// Beneath "UI Canvas".
  static Ref<SceneObject> Ui(std::string_view path) { return Scenes::Find(fmt::format("UI_Root/UI Canvas/{}", path)); }
  static std::string TextOf(std::string_view path) { return Ui(path)->Get<Text>()->GetText(); }
  /// Empty while no box shows.
  static std::string BoxText() {
    const auto* box = CMsgBox::ShareMsgBox().m_sMsgBoxImp.As<MsgBoxLogic>();
    return box && box->IsVisible() ? box->Message() : "";
  }
  /// Clicks, and waits for any clip that this starts.
  void Press(std::string_view path) {
    Click(Ui(path));
    RunFor(0.7);
  }

  /// The names of the stored files in which that text can be read.
  static std::vector<std::string> FilesHolding(std::string_view text) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Folders::Data())) {
      if (file.is_regular_file() && AsText(ReadFile(file)).find(text) != std::string::npos)
        names.push_back(file.path().filename());
    }
    return names;
  }

  static GlobeData& Globe() { return GlobeData::GetInstance(); }
  OrbelBackCocosDataDef Returned() { return ReadJsonRecord<OrbelBackCocosDataDef>(m_phone->ReturnRecord().value()); }
  void ChangeAccount(const std::function<void(standins::Account&)>& change) {
    m_servers.loop.Call([&] { change(*m_servers.Shared<standins::Accounts>().Find(kUser)); });
  }
  standins::Account Account() {
    return m_servers.loop.Call([&] { return *m_servers.Shared<standins::Accounts>().Find(kUser); });
  }
  /// The server's answer to that message from now on.
  void AnswerWith(int msgType, const auto&... records) {
    m_servers.login.On(msgType,
                       [bytes = XConvert::ToByte(records...)](const standins::SignedRequest&) { return bytes; });
  }

  standins::Servers m_servers;
  support::TempFolder m_deployment;
  std::optional<standins::Phone> m_phone;
  std::vector<std::string> m_pages;  ///< Opened in the browser.
};

/// Draws at the size of its parameter, and leaves its pictures in the folder "screenshots" for a person to look at.
template <class Fixture>
class Drawn : public Fixture, public testing::WithParamInterface<glm::ivec2> {
 protected:
  Drawn() {
    Graphics::Open();
    Screen::SetSize(GetParam().x, GetParam().y);
  }

  /// The pixel at that fraction of the part.
  Pixel Shoot(std::string_view name, Ref<SceneObject> part, Vec2 fraction) {
    const Bitmap picture = Graphics::Capture();
    support::SaveScreenshot(picture, fmt::format("{}_{}x{}", name, GetParam().x, GetParam().y));
    const Vec2 point = this->ScreenPoint(part, fraction);
    return picture.At(ToInt(point.x), ToInt(point.y));
  }
};

inline auto ScreenSizes() {
  return testing::Values(glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2400, 1080));
}

}  // namespace lobby
