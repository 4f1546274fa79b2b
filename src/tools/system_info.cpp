#include "tools/system_info.h"

#include "engine/render/graphics.h"
#include "tools/prelude.h"

namespace tools {
namespace {

constexpr const char* kUnknown = "n/a";
constexpr const char* kYes = "True";
constexpr const char* kNo = "False";

void LogTable(std::initializer_list<std::pair<const char*, std::string>> rows) {
  std::string text = "SystemInfo : ";
  for (const auto& [name, value] : rows) text += fmt::format("\n{:<36}= {}", name, value);
  Log::Info(text);
}

}  // namespace

// The engine asks the same of every driver, so most answers are its own.
void LogSystemInfo() {
  LogTable({{"graphics device id", kUnknown},
            {"graphics device name", kUnknown},
            {"graphics device type", "OpenGL ES 3"},
            {"graphics device vendor", kUnknown},
            {"graphics device vendor id", kUnknown},
            {"graphics device version", Graphics::IsOpen() ? Graphics::DriverVersion() : kUnknown},
            {"graphics memory size", kUnknown},
            {"graphics multithreaded", kNo},
            {"shader level", "GLSL ES 3.00"},
            {"texture coordinates start at top", kNo}});
  LogTable({{"random-write targets", "0"},
            {"render targets", "1"},
            {"2D-array textures", kNo},
            {"32-bit index buffers", kYes},
            {"3D render textures", kNo},
            {"3D textures", kNo},
            {"accelerometer", kNo},
            {"asynchronous compute", kNo},
            {"asynchronous read-back", kNo},
            {"audio", kYes},
            {"compute shaders", kNo},
            {"cube-map arrays", kNo},
            {"geometry shaders", kNo},
            {"graphics fences", kNo},
            {"gyroscope", kNo},
            {"hardware quad topology", kNo}});
  LogTable({{"instancing", kNo},
            {"location service", kNo},
            {"mip streaming", kNo},
            {"motion vectors", kNo},
            {"multisample auto-resolve", kNo},
            {"multisampled textures", kNo},
            {"raw shadow-depth sampling", kNo},
            {"ray tracing", kNo},
            {"separated render-target blending", kNo},
            {"constant buffers", kNo},
            {"shadows", kNo},
            {"sparse textures", kNo},
            {"tessellation shaders", kNo},
            {"mirror-once texture wrap", kNo},
            {"vibration", kUnknown}});
  LogTable({{"unsupportedIdentifier", kUnknown}});
}

}  // namespace tools
