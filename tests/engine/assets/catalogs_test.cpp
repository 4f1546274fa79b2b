/*
 * Exercises content catalogs against a loopback server that publishes a newer version than the app
 * ships. Tests update the main catalog, after which keys and labels resolve to the new bundles,
 * and then load assets or scenes through operations that Await turns into an error text. Serve
 * answers from the published folder on the server's threads, so tests change what is served by
 * writing files there, and hold or count requests through atomics. Restart gives a new engine over
 * the same disk, which separates what was cached from what was in memory.
 */
#include "engine/assets/catalogs.h"

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"
#include "engine/io/folders.h"
#include "tests/loopback/web_server.h"
#include "tests/packing/fixture_content.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kMainFile = "catalog_Android_1.0.json";

/// The app ships the first version of the content; the server has a second, with a scene that the first lacks.
class Content : public support::EngineTest {
 protected:
  Content() {
    // The random noise makes the match bundle large, so that a half rounded down to a whole byte
    // still counts as a progress of over 0.49.
    m_content.PackInto(m_published.Path(),
                       {{"config/tips.txt", "new tips"},
                        {"match/bundle.json", R"({"address": "Game", "labels": ["match"]})"},
                        {"match/Table.scene.json", R"({"children": [{"name": "Hud", "template": "kit/panel"}]})"},
                        {"match/noise.txt", ToHex(SecureRandom(100'000))},
                        {"kit/panel.json", R"({"children": [{"name": "Score"}]})"}});
    Catalogs::SetRemoteAddress(m_server.Url("/"));
  }
  // This body runs before the members are destroyed. A response still sleeping in its loop would
  // otherwise not end while the server is taken down.
  ~Content() override { m_holdSecondHalves = false; }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::optional<Bytes> file = TryReadFile(Published(request.path.substr(1)));
    response.status = file ? 200 : 404;
    if (!file) return;
    m_bundleRequests += request.path.ends_with(".bundle");
    // The first call sends half of the file, rounded down, and later ones the rest: of 1001 bytes
    // 500 go out, then 501 once the hold is lifted. The lambda keeps its own copy of the bytes,
    // since it runs after Serve has returned.
    response.set_content_provider(file->size(), "application/zip", [this, file](size_t at, size_t left, auto& sink) {
      while (at > 0 && m_holdSecondHalves) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return sink.write(AsText(*file).data() + at, at == 0 ? left / 2 : left);
    });
  }

  Path Published(const std::string& file) const { return m_published / "Bundles" / file; }

  /// The error, or nothing.
  std::string Await(const std::shared_ptr<Operation>& operation) {
    // The operation must still be running here: it may not finish inside the call that starts it.
    EXPECT_FALSE(operation->IsDone());
    EXPECT_TRUE(AwaitOutside([&] { return operation->IsDone(); }));
    return operation->ErrorText();
  }
  std::string UpdateMain() { return Await(Catalogs::Update({Catalogs::MainId()}).State()); }
  std::vector<std::string> Changed() {
    const auto check = Catalogs::CheckForUpdates();
    Await(check.State());
    return check.Get();
  }

  // Sets up the new engine in order: content, then address, then Initialize. Bundles already in
  // the cache folder stay there.
  void Restart(const std::string& remoteAddress) {
    RestartEngine();
    m_content.Install();
    Catalogs::SetRemoteAddress(remoteAddress);
    EXPECT_EQ(Await(Catalogs::Initialize().State()), "");
  }

  static std::string Tips() { return Assets::Get<TextAsset>("config/tips")->text; }
  static std::string BundleOf(const char* key) { return Catalogs::Locate(key).at(0).bundle->file; }

  support::FixtureContent m_content{{
      {"config/bundle.json", R"({"labels": ["config"]})"},
      {"config/tips.txt", "old tips"},
      {"config/box.json", "{}"},
      {"sounds/bundle.json", R"({"labels": ["match"]})"},
      {"sounds/click.txt", "the same in both versions"},
      {"slot/bundle.json", R"({"package": "Slot", "labels": ["Lua"]})"},
      {"slot/main.lua", "return 7"},
  }};
  // The folder, the flag and the counter come before the server, whose threads use them: they are
  // built first and destroyed last.
  support::TempFolder m_published;
  std::atomic<bool> m_holdSecondHalves = false;
  std::atomic<int> m_bundleRequests = 0;
  support::WebServer m_server{
      [this](httplib::Server& server) { server.Get(".*", std::bind_front(&Content::Serve, this)); }};
};

TEST_F(Content, ASceneIsDownloadedHeldBackActivatedAndLaterLoadedFromTheCache) {
  EXPECT_THAT(Changed(), ElementsAre(Catalogs::MainId()));
  ASSERT_EQ(UpdateMain(), "");
  EXPECT_THAT(Changed(), IsEmpty());
  // The label's third bundle is the same as the packaged one.
  const int64_t size = file_size(Published(BundleOf("Game/Table.scene"))) + file_size(Published(BundleOf("kit/panel")));
  EXPECT_EQ(Catalogs::DownloadSize({"match"}), size);

  m_holdSecondHalves = true;
  const auto download = Catalogs::DownloadFor({"match"});
  const auto scene = Catalogs::LoadScene("Game/Table.scene", false);
  ASSERT_TRUE(AwaitOutside([&] { return download->Progress() > 0.49f; }));
  EXPECT_LE(download->Progress(), 0.5f);
  m_holdSecondHalves = false;
  ASSERT_EQ(Await(scene), "");
  EXPECT_TRUE(download->Succeeded());
  EXPECT_EQ(download->ReceivedBytes(), size);
  EXPECT_EQ(m_bundleRequests, 2) << "the two operations share their requests";

  // The scene was requested with false as the second argument, so it waits, loaded but absent,
  // until Activate and one more frame.
  RunFrames(3);
  EXPECT_FALSE(Scenes::Find("Hud"));
  scene->Activate();
  RunFrame();
  EXPECT_EQ(Scenes::ActiveName(), "Table");
  EXPECT_TRUE(Scenes::Find("Hud/Score"));

  // With the server stopped, and no such scene among the packaged files, it can come from nowhere
  // but the cache.
  m_server.Stop();
  Restart(m_server.Url());
  EXPECT_EQ(Catalogs::DownloadSize({"match"}), 0);
  EXPECT_EQ(Await(Catalogs::LoadScene("Game/Table")), "");
  EXPECT_TRUE(Scenes::Find("Hud/Score"));

  Restart("");
  EXPECT_EQ(Tips(), "old tips");
}

TEST_F(Content, ATamperedBundleIsRefusedFromTheServerAndFromTheCache) {
  ASSERT_EQ(UpdateMain(), "");
  const Path published = Published(BundleOf("config"));
  const Bytes good = ReadFile(published);
  Bytes bad = good;
  // One flipped bit keeps the length, so a comparison of sizes would not notice it; the digest
  // does.
  bad[bad.size() / 2] ^= 1;

  WriteFile(published, bad);
  const auto refused = Catalogs::Load("config/tips");
  EXPECT_THAT(Await(refused), HasSubstr("digest is wrong"));
  EXPECT_THROW(Tips(), AssetError);
  EXPECT_FALSE(exists(Folders::Cache() / "bundles"));

  WriteFile(published, good);
  EXPECT_EQ(Await(Catalogs::DownloadFor({"config"})), "");
  // A cached bundle is named by the SHA-256 of its right content. A spoilt copy must count as
  // absent, so the full size is due for download again.
  WriteFile(Folders::Cache() / "bundles" / ToHex(Sha256(good)), bad);
  Restart(m_server.Url());
  EXPECT_EQ(Catalogs::DownloadSize({"config"}), std::ssize(good));
  EXPECT_EQ(Tips(), "new tips");
}

TEST_F(Content, ABadCatalogIsRefusedAndTheLastGoodOneStaysInUse) {
  ASSERT_EQ(UpdateMain(), "");
  const std::string good = ReadTextFile(Published(kMainFile));
  const auto signedBody = [&](const std::string& body) {
    return fmt::format("{{\"signature\": \"{}\",\n{}", ToHex(Sign(m_content.SigningKey(), AsBytes(body))), body);
  };
  // The early cases fail at the signature. The later ones are signed with the right key, which
  // shows that the entries are checked as well.
  const std::pair<std::string, const char*> cases[] = {
      {"<html>", "MainCatalog (catalog_Android_1.0.json) is refused: it does not begin with a signature"},
      {Replace(good, "config/tips", "config/tops"), "the signature is wrong"},
      {Catalog::Write({}, SecureRandom(kSigningKeySize)), "the signature is wrong"},
      {Catalog::Write({{.file = "../../x.bundle"}}, m_content.SigningKey()), "bundles[0]: the path \"../../x.bundle\""},
      {Catalog::Write({{.file = "x.bundle", .sha256 = "../x"}}, m_content.SigningKey()), "bundles[0]: "},
      {signedBody("\"bundles\": [\n?"), "line 3"},
      {signedBody("\"bundles\": [{}]}"), "bundles[0]: "},
      {signedBody(R"("bundles": [{"name": "x", "file": "x.bundle", "size": 7.1e66}]})"),
       "bundles[0]: the size 7.1e+66"},
  };
  for (const auto& [file, message] : cases) {
    WriteTextFile(Published(kMainFile), file);
    EXPECT_THAT(UpdateMain(), HasSubstr(message));
    EXPECT_EQ(Tips(), "new tips");
  }
  // The server still has the last bad catalog, so the good one must come from the device.
  Restart(m_server.Url());
  EXPECT_EQ(Tips(), "new tips");
}

TEST_F(Content, ADownloadThatIsCutShortLeavesNothingInTheCache) {
  ASSERT_EQ(UpdateMain(), "");
  m_holdSecondHalves = true;
  const auto download = Catalogs::DownloadFor({"match"});
  ASSERT_TRUE(AwaitOutside([&] { return download->Progress() > 0.4f; }));
  // Restarting while the second halves are held abandons the download midway. The hold is lifted
  // after the look at the cache, so that the next load can finish.
  Restart(m_server.Url());
  EXPECT_FALSE(exists(Folders::Cache() / "bundles"));
  m_holdSecondHalves = false;
  EXPECT_EQ(Await(Catalogs::LoadScene("Game/Table")), "");
}

TEST_F(Content, TheRewriteCanSendABundleToItsPackagedCopy) {
  // Bundles are redirected and other addresses pass unchanged. UpdateMain has not run in this
  // test, so the bundle asked for is one that the app ships.
  Catalogs::SetRewrite([&](const std::string& address, bool isBundle) {
    return isBundle ? Replace(address, m_server.Url(), Folders::PackagedAddress() + "/Bundles") : address;
  });
  const auto load = Catalogs::Load("config", typeid(TextAsset));
  EXPECT_EQ(Await(load), "");
  EXPECT_EQ(load->Result<TextAsset>()->text, "old tips");
  EXPECT_EQ(m_bundleRequests, 0);
}

TEST_F(Content, ALabelLoadCallsBackLaterAndOnlyWhileItsOwnerLives) {
  Catalogs::SetRemoteAddress("");
  const Ref<SceneObject> owner = SceneObject::Create("owner");
  std::vector<std::string> seen;
  // The first callback destroys the owner, so the second asset, though loaded, is not reported:
  // one title, two results.
  const auto load = Catalogs::LoadAll("config", typeid(Object), owner, [&](const LoadedAsset& asset) {
    seen.push_back(asset.title);
    owner->DestroyNow();
  });
  EXPECT_THAT(seen, IsEmpty());
  EXPECT_EQ(Await(load), "");
  EXPECT_THAT(seen, ElementsAre("box"));
  EXPECT_EQ(load->Results().size(), 2u);
  EXPECT_THAT(Await(Catalogs::LoadAll("nothing")), HasSubstr("\"nothing\""));
  EXPECT_THAT(Await(Catalogs::LoadScene("config/box")), HasSubstr("is no scene"));
}

TEST_F(Content, AnAssetIsSharedUntilNobodyHoldsIt) {
  auto held = Assets::Get<TextAsset>("config/tips");
  const std::weak_ptr<TextAsset> watched = held;
  Assets::UnloadUnused();
  EXPECT_EQ(Catalogs::LoadNow<TextAsset>("config"), held);
  held.reset();
  Assets::UnloadUnused();
  EXPECT_TRUE(watched.expired());
}

TEST_F(Content, APackageHasACatalogOfItsOwn) {
  EXPECT_THAT(Catalogs::Locate("Slot-Lua"), IsEmpty());
  const Path local = Folders::Data() / "slot.json";
  copy_file(Published("catalog_Android_1.0_Slot.json"), local);
  // A catalog added from a file is known by the file's path, which then serves as its id in Find,
  // Changed and Update.
  ASSERT_EQ(Await(Catalogs::Add(local).State()), "");
  EXPECT_THAT(Catalogs::Find(local.string())->Keys(),
              ElementsAre(testing::EndsWith(".bundle"), "slot/main", "Slot-Lua"));

  m_content.PackInto(m_published.Path(), {{"slot/main.lua", "return 8"}});
  WriteFile(local, ReadFile(Published("catalog_Android_1.0_Slot.json")));
  EXPECT_THAT(Changed(), testing::Contains(local.string()));
  ASSERT_EQ(Await(Catalogs::Update({local}).State()), "");
  const auto load = Catalogs::LoadAll(Catalogs::Locate("Slot-Lua", typeid(TextAsset)), typeid(TextAsset));
  ASSERT_EQ(Await(load), "");
  EXPECT_EQ(load->Result<TextAsset>()->text, "return 8");
}

}  // namespace
}  // namespace engine
