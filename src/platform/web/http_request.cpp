#include "platform/web/http_request.h"

#include <netdb.h>

namespace platform {
namespace {

using Request = std::shared_ptr<WebRequest>;

Request AsItIs(const Request& request) { return request; }
std::shared_ptr<Texture> AsTexture(const Request& request) { return Texture::Decode(request->Response().body); }
std::shared_ptr<Sound> AsSound(const Request& request) {
  return Sound::Decode(request->Url(), request->Response().body);
}

/// `decode` gives null for an answer that is not what was asked for.
template <class T>
Routine Fetch(WebQuery query, std::shared_ptr<T> (*decode)(const Request&), HttpRequest::Handler<T> handler) {
  const Request request = WebRequest::Send(std::move(query));
  co_await request;
  if (!handler) co_return;
  if (request->Failed()) co_return handler(nullptr, request->ErrorText());
  const std::shared_ptr<T> thing = decode(request);
  thing ? handler(thing, std::nullopt) : handler(nullptr, "The answer cannot be decoded");
}

Task<Request> Finished(WebQuery query) {
  const Request request = WebRequest::Send(std::move(query));
  co_await request;
  co_return request;
}

WebQuery Query(std::string url, int timeout) { return {std::move(url), static_cast<double>(timeout)}; }

}  // namespace

void WebForm::Describe(Type<WebForm>& type) {
  type.Constructor<>()
      .Method("AddField",
              [](WebForm& form, std::string name, std::string text) { form.fields.emplace_back(name, text); })
      .Method("AddField", [](WebForm& form, std::string name, int64_t number) {
        form.fields.emplace_back(name, std::to_string(number));
      });
}

HttpAsyncOperationHandler::HttpAsyncOperationHandler(const std::string& url, bool) {
  const auto end = [this, url](std::shared_ptr<Texture> texture, std::optional<std::string> error) {
    if (error) Log::Error("{} -> {}", *error, url);
    result = std::move(texture);
    Finish();
  };
  StartRoutine(this, Fetch<Texture>({url}, AsTexture, end));
}

void HttpAsyncOperationHandler::Describe(Type<HttpAsyncOperationHandler>& type) {
  type.Base<Operation>().Constructor<std::string, bool>().Field("result", &HttpAsyncOperationHandler::result);
}

void HttpRequest::Get(std::string url, PostHandler handler, int timeout) {
  Get()->StartRoutine(Fetch(Query(std::move(url), timeout), AsItIs, std::move(handler)));
}

void HttpRequest::Post(std::string url, const WebForm& postData, PostHandler handler, int timeout) {
  Get()->StartRoutine(Fetch(WebQuery::Form(std::move(url), postData.fields, timeout), AsItIs, std::move(handler)));
}

void HttpRequest::GetTexture(std::string url, bool, TextureHandler handler) {
  Get()->StartRoutine(Fetch({std::move(url)}, AsTexture, std::move(handler)));
}

void HttpRequest::GetAudioClip(std::string url, int, AudioClipHandler handler) {
  Get()->StartRoutine(Fetch({std::move(url)}, AsSound, std::move(handler)));
}

Task<Request> HttpRequest::GetAsync(std::string url, int timeout) { return Finished(Query(std::move(url), timeout)); }

Task<Request> HttpRequest::PostAsync(std::string url, const WebForm& postData, int timeout) {
  return Finished(WebQuery::Form(std::move(url), postData.fields, timeout));
}

std::shared_ptr<HttpAsyncOperationHandler> HttpRequest::GetTextureAsync(const std::optional<std::string>& url,
                                                                        bool nonReadable) {
  return url && !url->empty() ? std::make_shared<HttpAsyncOperationHandler>(*url, nonReadable) : nullptr;
}

bool HttpRequest::IsIpv6(const std::string& hostName) {
  addrinfo* addresses = nullptr;
  if (const int failure = getaddrinfo(hostName.c_str(), nullptr, nullptr, &addresses)) {
    Log::Error("{}: {}", hostName, gai_strerror(failure));
    return false;
  }
  const addrinfo* address = addresses;
  while (address && address->ai_family != AF_INET6) address = address->ai_next;
  const bool found = address != nullptr;
  freeaddrinfo(addresses);
  return found;
}

void HttpRequest::Describe(Type<HttpRequest>& type) {
  DescribeSingleton(type)
      .StaticProperty("Ins", [] { return Get(); })
      .Static(
          "Get",
          [](std::string url, PostHandler handler, int timeout) { Get(std::move(url), std::move(handler), timeout); },
          {0})
      .Static("Post", &HttpRequest::Post, {0})
      .Static("GetTexture", &HttpRequest::GetTexture)
      .Static("GetAudioClip", &HttpRequest::GetAudioClip)
      .Static("GetAsync", &HttpRequest::GetAsync, {0})
      .Static("PostAsync", &HttpRequest::PostAsync, {0})
      .Static("GetTextureAsync", &HttpRequest::GetTextureAsync, {false})
      .Static("IsIpv6", &HttpRequest::IsIpv6);
}

void RegisterHttpTypes() {
  Register<WebForm>("WebForm");
  Register<HttpAsyncOperationHandler>("HttpAsyncOperationHandler");
  Register<HttpRequest>("HttpRequest");
}

}  // namespace platform
