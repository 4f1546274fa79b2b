// The object store's signed requests, checked by the stand-in store and by a reference signer of the protocol.

#include <cstdlib>
#include <ctime>

#include "engine/core/codec/crypto.h"
#include "engine/core/codec/encoding.h"
#include "engine/core/text/strings.h"
#include "engine/core/types/json.h"
#include "engine/io/deployment.h"
#include "engine/io/folders.h"
#include "platform/web/object_store.h"
#include "standins/server/servers.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

using namespace engine;
using testing::HasSubstr;

/// Signs as the reference does, over the headers and body given; prints the signed header names and the signature.
constexpr char kReferenceSigner[] = R"(
import json, sys
from botocore.auth import S3SigV4Auth
from botocore.awsrequest import AWSRequest
from botocore.credentials import Credentials

ask = json.load(open(sys.argv[1]))
body = open(ask["body"], "rb").read()
request = AWSRequest(method=ask["method"], url=ask["url"], headers=ask["headers"], data=body)
request.context["timestamp"] = ask["headers"]["x-amz-date"]
signer = S3SigV4Auth(Credentials(ask["key"], ask["secret"]), "s3", ask["region"])
statement = signer.string_to_sign(request, signer.canonical_request(request))
json.dump({"signedHeaders": signer.signed_headers(signer.headers_to_sign(request)),
           "signature": signer.signature(statement, request),
           "scope": signer.credential_scope(request)}, open(sys.argv[2], "w"))
)";

// The text that the signer script writes to answer.json. ExpectTheReferenceAgrees compares the
// first two with what was sent; the refusal test uses all three to build an Authorization header
// of its own.
struct Reference {
  std::string signedHeaders, signature, scope;
};

// Takes what stands between the name and the next comma, or the end of the header. From
// "SignedHeaders=a;b, Signature=ff" the name "SignedHeaders=" gives "a;b" and "Signature=" gives
// "ff". The result is a view into the header's text, which must outlive it.
std::string_view AuthorizationPart(std::string_view authorization, std::string_view name) {
  return SplitOnce(SplitOnce(authorization, name).second, ",").first;
}

class StoreSignatures : public support::EngineTest {
 protected:
  StoreSignatures() {
    // This has to come first, because the client's settings and the bucket below are read from the
    // loaded deployment.
    Deployment::Load(m_servers.WriteDeployment(Folders::Data()));
    // Sign hands this same region, key id and secret to the reference, so a difference in
    // signatures cannot come from different credentials. The region is "auto" where the deployment
    // names none.
    m_client = {.endpoint = Deployment::Get(settings::kStoreEndpoint),
                .region = Deployment::Get(settings::kStoreRegion, "auto"),
                .accessKeyId = Deployment::Get(settings::kStoreKeyId),
                .accessKeySecret = Deployment::Get(settings::kStoreSecret)};
    m_bucket = Deployment::Get(settings::kStoreBucket);
    WriteTextFile(m_folder / "signer.py", kReferenceSigner);
  }

  /// What the reference makes of a request, given its headers and its body as they are to be signed.
  Reference Sign(const std::string& method, const std::string& url, const std::map<std::string, std::string>& headers,
                 ByteView body) {
    // The body goes to the script as a file of its own rather than inside the JSON, because it may
    // hold bytes that are not text. Each call overwrites the one before.
    WriteFile(m_folder / "body", body);
    // The headers must include x-amz-date. The script takes the time of signing from it instead of
    // from the clock, so that both signatures are for the same moment, and fails without it.
    ValueMap fields;
    for (const auto& [name, value] : headers) fields.push_back({name, Value(value)});
    const Value ask(ValueMap{{"method", Value(method)},
                             {"url", Value(url)},
                             {"headers", Value(std::move(fields))},
                             {"body", Value((m_folder / "body").string())},
                             {"key", Value(m_client.accessKeyId)},
                             {"secret", Value(m_client.accessKeySecret)},
                             {"region", Value(m_client.region)}});
    WriteTextFile(m_folder / "ask.json", ToJson(ask));
    // The quotes keep a folder name with spaces in one piece when the shell reads the command. {0}
    // is the temporary folder in all three places.
    const std::string command =
        fmt::format("python3 '{0}/signer.py' '{0}/ask.json' '{0}/answer.json'", m_folder.Path().string());
    // A status other than 0 also comes from a machine without python3 or without its botocore
    // package.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    const Value answer = ParseJson(ReadTextFile(m_folder / "answer.json"));
    return {FromValue<std::string>(answer["signedHeaders"]), FromValue<std::string>(answer["signature"]),
            FromValue<std::string>(answer["scope"])};
  }

  /// The reference's signature over what the store received, which must be the one that came with it.
  void ExpectTheReferenceAgrees(const standins::HttpRequest& received, ByteView body) {
    // Kept in a variable because the views taken from it below point into it.
    const std::string authorization = received.Header("authorization");
    const std::string_view named = AuthorizationPart(authorization, "SignedHeaders=");
    std::map<std::string, std::string> headers;
    // The reference signs each header it is given, so it gets just those that the client named as
    // signed. Headers that the transfer added unsigned would otherwise lengthen its list and
    // change its signature.
    for (const std::string& name : Split(named, ";")) {
      if (received.headers.contains(name)) headers[name] = received.Header(name);
    }
    // Encodes the whole path and then puts the slashes back, since they separate parts and are
    // signed as they are: "/x/a b.png" becomes "%2Fx%2Fa%20b.png" and then "/x/a%20b.png". The
    // question mark is added only when there is a query.
    const std::string url =
        fmt::format("http://{}{}{}{}", received.Header("host"), Replace(PercentEncode(received.path), "%2F", "/"),
                    received.query.empty() ? "" : "?", received.query);
    const Reference reference = Sign(received.method, url, headers, body);
    // A difference in the names explains a difference in the signatures, so it is reported first.
    EXPECT_EQ(reference.signedHeaders, named) << received.method << " " << received.path;
    EXPECT_EQ(reference.signature, AuthorizationPart(authorization, "Signature="))
        << received.method << " " << received.path;
  }

  // The newest request of any kind, so it must be asked for before the next transfer. At least one
  // request must have arrived.
  standins::HttpRequest LastReceived() const { return m_servers.web.Requests().back(); }

  standins::Servers m_servers;
  support::TempFolder m_folder;
  ObjectStoreClient m_client;
  std::string m_bucket;
};

TEST_F(StoreSignatures, TheReferenceSignerAgreesWithEveryRequestThatTheStoreTakes) {
  // The first key has a folder and a space, to test how the path is encoded for signing. The
  // second body is 3 << 20, or 3,145,728, random bytes.
  const Bytes small = ToBytes("a small picture"), large = SecureRandom(3 << 20);
  for (const auto& [key, body] : {std::pair{"small/a b.png", small}, std::pair{"large.jpg", large}}) {
    SCOPED_TRACE(key);
    WriteFile(m_folder / "upload", body);
    const WebResponse put = WebTransfer(m_client.PutQuery(m_bucket, key, m_folder / "upload")).Run();
    EXPECT_EQ(put.status, 200) << put.Text();
    ExpectTheReferenceAgrees(LastReceived(), body);

    // The address alone is fetched, with no signature, so the stored object is readable by its
    // plain URL.
    const std::string address = fmt::format("{}/{}/{}", m_client.endpoint, m_bucket, key);
    const WebResponse got = WebTransfer({.url = address}).Run();
    EXPECT_EQ(got.status, 200);
    EXPECT_TRUE(got.body == body);

    const WebResponse deleted = WebTransfer(m_client.DeleteQuery(m_bucket, key)).Run();
    EXPECT_EQ(deleted.status, 204) << deleted.Text();
    // A DELETE has no body, so the reference signs over an empty one. The fetch after it shows
    // that the object is really gone, beyond what the 204 says.
    ExpectTheReferenceAgrees(LastReceived(), {});
    EXPECT_EQ(WebTransfer({.url = address}).Run().status, 404);
  }
}

/// A request signed by the reference, sent with some of what it was signed over left out or changed.
TEST_F(StoreSignatures, TheStoreRefusesWhatWasNotSignedAsItArrived) {
  const std::string address = fmt::format("{}/{}/note.txt", m_client.endpoint, m_bucket);
  const std::string host(SplitOnce(SplitOnce(address, "//").second, "/").first);
  // Writes a time in the protocol's form: eight digits, T, six digits and Z. The Z means UTC,
  // hence gmtime_r and not local time.
  const auto at = [](std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return std::string(text);
  };
  const std::string now = at(std::chrono::system_clock::now());
  const std::string emptyDigest = ToHex(Sha256({}));

  // The date is both signed and sent. An empty refusal matches any answer, since every text
  // contains the empty one.
  struct Case {
    const char* what;
    std::string signedQuery, sentQuery, date;
    bool sendsMeta;
    int status;
    const char* refusal;
  };
  // The first case shows that a request built this way is accepted, so each later refusal comes
  // from its one change. Its query is out of order on purpose: signing sorts parameters by name,
  // so "a" goes before "versionId" on both sides. The last is correctly signed, and is refused for
  // its age alone, just past the 15 minutes that S3 allows.
  const Case cases[] = {
      {"all as signed", "versionId=2&a=1", "versionId=2&a=1", now, true, 204, ""},
      {"a signed header not sent", "", "", now, false, 403, "The signed header \"x-amz-meta-note\" was not sent."},
      {"another query", "versionId=2", "versionId=3", now, true, 403, "The signature is wrong."},
      {"a date 16 minutes old", "", "", at(std::chrono::system_clock::now() - std::chrono::minutes(16)), true, 403,
       "RequestTimeTooSkewed"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    std::map<std::string, std::string> headers{
        {"host", host}, {"x-amz-date", test.date}, {"x-amz-content-sha256", emptyDigest}, {"x-amz-meta-note", "kept"}};
    const std::string query = test.signedQuery.empty() ? "" : "?" + test.signedQuery;
    const Reference reference = Sign("DELETE", address + query, headers, {});
    WebQuery request{.url = address + (test.sentQuery.empty() ? "" : "?" + test.sentQuery), .method = "DELETE"};
    for (const auto& [name, value] : headers) {
      // The transfer sets Host itself from the URL. Leaving out the note here, after signing,
      // keeps its name in SignedHeaders though it never arrives.
      if (name != "host" && (test.sendsMeta || name != "x-amz-meta-note")) request.headers.emplace_back(name, value);
    }
    // The scope follows the key id after a slash and holds the day, region and service, so the
    // store can derive the same signing key.
    request.headers.emplace_back(
        "Authorization",
        fmt::format("AWS4-HMAC-SHA256 Credential={}/{}, SignedHeaders={}, Signature={}", m_client.accessKeyId,
                    reference.scope, reference.signedHeaders, reference.signature));
    const WebResponse answer = WebTransfer(request).Run();
    EXPECT_EQ(answer.status, test.status);
    EXPECT_THAT(answer.Text(), HasSubstr(test.refusal));
  }
}

}  // namespace
}  // namespace platform
