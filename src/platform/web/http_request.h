// Plain web requests for scripts: unsigned, tried once, and with certificates validated like any other.
#pragma once

#include "engine/audio/sound.h"
#include "engine/io/web_request.h"
#include "engine/pictures/texture.h"
#include "framework/common/singleton.h"
#include "platform/prelude.h"

namespace platform {

/// The body of a POST.
struct WebForm : Object {
  TextPairs fields;

  static void Describe(Type<WebForm>& type);
};

/// A picture on its way. When that fails it logs why, and ends with no result.
class HttpAsyncOperationHandler : public Operation {
 public:
  HttpAsyncOperationHandler(const std::string& url, bool nonReadable);
  Value ResultValue() const override { return ToValue(result); }

  std::shared_ptr<Texture> result;

  static void Describe(Type<HttpAsyncOperationHandler>& type);
};

/// Content places one before it uses the requests that call back, which end with it. Time-outs are seconds, and 0 is
/// none. `nonReadable` and `audioType` are hints that the engine does without: it keeps pixels, and tells formats
/// apart.
class HttpRequest : public framework::Singleton<HttpRequest> {
 public:
  /// Is given either the thing or the error.
  template <class T>
  using Handler = std::function<void(std::shared_ptr<T>, std::optional<std::string>)>;
  using PostHandler = Handler<WebRequest>;
  using TextureHandler = Handler<Texture>;
  using AudioClipHandler = Handler<Sound>;

  using Singleton::Get;
  static void Get(std::string url, PostHandler handler, int timeout);
  static void Post(std::string url, const WebForm& postData, PostHandler handler, int timeout);
  static void GetTexture(std::string url, bool nonReadable, TextureHandler handler);
  static void GetAudioClip(std::string url, int audioType, AudioClipHandler handler);

  /// These give the request however it ended.
  static Task<std::shared_ptr<WebRequest>> GetAsync(std::string url, int timeout);
  static Task<std::shared_ptr<WebRequest>> PostAsync(std::string url, const WebForm& postData, int timeout);
  /// Null for an empty address.
  static std::shared_ptr<HttpAsyncOperationHandler> GetTextureAsync(const std::optional<std::string>& url,
                                                                    bool nonReadable);

  /// Blocks while the name is looked up.
  static bool IsIpv6(const std::string& hostName);

  static void Describe(Type<HttpRequest>& type);
};

void RegisterHttpTypes();

}  // namespace platform
