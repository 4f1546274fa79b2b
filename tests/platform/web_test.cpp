#include "engine/io/deployment.h"
#include "engine/io/folders.h"
#include "platform/web/http_request.h"
#include "platform/web/upload_system.h"
#include "standins/server/servers.h"
#include "tests/packing/script_test.h"

namespace platform {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

class ScriptedWeb : public support::ScriptTest {
 protected:
  ScriptedWeb() {
    Deployment::Load(m_servers.WriteDeployment(Folders::Data()));
    SceneObject::Create("Web")->Add<HttpRequest>();
    // Answers with the method followed directly by the body, so that one text shows both. As it is
    // neither a picture nor a sound, the same route serves to make decoding fail.
    m_servers.web.Route("/echo", [](const standins::HttpRequest& request) {
      return standins::HttpReply{request.method + request.body};
    });
    // The width of 6 is what a script later checks to know that it got this picture back.
    WriteFile(m_picture, Bitmap(6, 4, kWhitePixel).EncodeJpeg());
    Lua(fmt::format("site, picture = '{}', '{}'", m_servers.web.Url(), m_picture.string()));
    // Turns a request that calls back into one that a routine waits for.
    Lua(R"(function answerTo(ask)
             local answer
             ask(function(...) answer = table.pack(...) end)
             while not answer do wait() end
             return table.unpack(answer, 1, 2)
           end)");
  }

  standins::Servers m_servers;
  const Path m_picture = Folders::Data() / "picture.jpg";
};

TEST_F(ScriptedWeb, ARequestGivesEitherItsAnswerOrAnError) {
  // The "&" in the form's value must arrive as %26, or it would start another field. A missing
  // page differs by style: the callback gets nil and an error that holds 404, while the awaited
  // request gives an answer whose status is 404. A request with no callback must simply do no
  // harm.
  RunScript(R"lua(
    local form = WebForm() form:AddField("name", "a&b") form:AddField("score", 147)
    local answer, why = answerTo(function(f) HttpRequest.Post(site .. "/echo", form, f, 5) end)
    assert(answer.text == "POSTname=a%26b&score=147" and why == nil)
    answer, why = answerTo(function(f) HttpRequest.Get(site .. "/gone", f, 5) end)
    assert(answer == nil and why:find("404"))
    answer, why = answerTo(function(f) HttpRequest.GetTexture(site .. "/echo", false, f) end)
    assert(answer == nil and why:find("decoded"))
    answer, why = answerTo(function(f) HttpRequest.GetAudioClip(site .. "/echo", 20, f) end)
    assert(answer == nil and why:find("decoded"))

    HttpRequest.Get(site .. "/echo", nil, 0)
    assert(wait(HttpRequest.GetAsync(site .. "/gone", 5)).status == 404)
    assert(wait(HttpRequest.PostAsync(site .. "/echo", WebForm(), 5)).text == "POST")
    assert(HttpRequest.Get() == HttpRequest.Ins and HttpRequest.GetTextureAsync("", false) == nil)
    assert(HttpRequest.IsIpv6("::1") and not HttpRequest.IsIpv6("127.0.0.1")))lua");
}

TEST_F(ScriptedWeb, AnUploadCanBeFetchedUntilItIsDeleted) {
  // Of the three deletions, the first names another host and merely contains the picture's URL in
  // its query. The second is on this store, but its key is the whole URL, so the picture stays and
  // can still be fetched. Only the third removes it.
  RunScript(R"lua(
    local one, two = UploadSystem.UploadFileIEnumerator("banners/a b.jpg", picture), UploadSystem.Get():UploadFileAsync("c", picture)
    local url = wait(one).fileUrl
    assert(one.result.result and wait(two).result and url == site .. "/pictures/banners/a b.jpg")

    UploadSystem.Get():DeleteRemoteFile("https://elsewhere/?" .. url)
    UploadSystem.Get():DeleteRemoteFile(site .. "/pictures/" .. url) -- Another key.
    assert(wait(HttpRequest.GetTextureAsync(url, false)).width == 6)
    UploadSystem.Get():DeleteRemoteFile(url)
    assert(wait(HttpRequest.GetTextureAsync(url, false)) == nil))lua");
  // Exactly one error, for the URL on another host; the deletion of the other key must not add
  // one.
  EXPECT_THAT(TakeLogged(LogLevel::Error), ElementsAre(EndsWith("/banners/a b.jpg")));
  // The second and third deletions reach the server. The first must not be sent to it.
  EXPECT_EQ(std::ranges::count(m_servers.web.Requests(), "DELETE", &standins::HttpRequest::method), 2);
}

TEST_F(ScriptedWeb, WhatCannotBeStoredSaysSo) {
  // Set before the script runs, so that its uploads are signed with a secret that the server does
  // not share.
  Deployment::Set(settings::kStoreSecret, "not the secret");
  // The parentheses around wait keep only its first result; as the last item of the list it would
  // otherwise add all of them. A refusal by the server leaves fileUrl nil, while a bad name or a
  // missing file puts the reason there. A failed deletion raises an error, hence pcall.
  RunScript(R"lua(
    local store = UploadSystem.Get()
    for _, refused in ipairs({store:UploadFileSync("a", picture), (wait(store:UploadFileAsync("a", picture)))}) do
      assert(not refused.result and refused.fileUrl == nil)
    end
    assert(wait(store:UploadFileAsync("../a", picture)).fileUrl:find("^InvalidObjectName "))
    assert(wait(store:UploadFileAsync("a", picture .. ".gone")).fileUrl:find("gone"))
    assert(not pcall(store.DeleteRemoteFile, store, site .. "/pictures/a")))lua");
  const auto lines = TakeLogged(LogLevel::Info);
  EXPECT_THAT(lines, Contains("Put object failed, The signature is wrong."));
  // The secret must not reach the log, even when signing with it fails.
  EXPECT_THAT(lines, Not(Contains(testing::HasSubstr("not the secret"))));
}

TEST_F(ScriptedWeb, ARefusalWithoutAMessageIsToldByItsCode) {
  // As some stores answer: a code, and an empty message or no body at all.
  m_servers.web.Route("/terse/", [](const standins::HttpRequest& request) {
    if (request.path.ends_with("/bare")) return standins::HttpReply{"", 500};
    return standins::HttpReply{"<Error><Code>SignatureDoesNotMatch</Code><Message></Message></Error>", 403,
                               "application/xml"};
  });
  // Uploads now go under /terse/, where the route above answers. The public URL has to change with
  // the bucket, so that DeleteRemoteFile takes the address in the script for one of this store's.
  Deployment::Set(settings::kStoreBucket, "terse");
  Deployment::Set(settings::kStorePublicUrl, m_servers.web.Url("/terse"));
  // The last argument of find asks for a plain search, since parentheses have a meaning in Lua
  // patterns.
  RunScript(R"lua(
    local store = UploadSystem.Get()
    assert(not store:UploadFileSync("coded", picture).result)
    assert(not wait(store:UploadFileAsync("coded", picture)).result)
    assert(not wait(store:UploadFileAsync("bare", picture)).result)
    local deleted, why = pcall(store.DeleteRemoteFile, store, site .. "/terse/coded")
    assert(not deleted and why:find("SignatureDoesNotMatch (HTTP status 403)", 1, true), why))lua");
  // The bare answer has no code to tell, so its status stands alone. Other lines may be logged
  // among these, in any order.
  EXPECT_THAT(TakeLogged(LogLevel::Info),
              testing::IsSupersetOf({"Put object failed, SignatureDoesNotMatch (HTTP status 403)",
                                     "SignatureDoesNotMatch (HTTP status 403)", "HTTP status 500"}));
}

}  // namespace
}  // namespace platform
