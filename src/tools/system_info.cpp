/*
 * Writes what is known of the device and the renderer to the log, as tables of names and values.
 * Only the driver's strings, the device facts, the audio device and whether graphics are open are
 * asked for at run time. The other rows are constants, so a change to the renderer has to be
 * entered here by hand.
 */
#include "tools/system_info.h"

#include "engine/audio/sound.h"
#include "engine/host/host.h"
#include "engine/render/graphics.h"
#include "tools/prelude.h"

namespace tools {
namespace {

constexpr const char* kUnknown = "n/a";
constexpr const char* kYes = "True";
constexpr const char* kNo = "False";

// The rows are joined into one text, so that a table is one log entry. Names are padded to 36
// characters: "gyroscope" gets 27 spaces before its equals sign, while a longer name would push
// the sign out rather than be cut.
void LogTable(std::initializer_list<std::pair<const char*, std::string>> rows) {
  std::string text = "SystemInfo : ";
  for (const auto& [name, value] : rows) text += fmt::format("\n{:<36}= {}", name, value);
  Log::Info(text);
}

const char* YesNo(bool yes) { return yes ? kYes : kNo; }

// Keeps a row from ending in nothing when a string comes back empty.
std::string OrUnknown(std::string text) { return text.empty() ? kUnknown : text; }

}  // namespace

// The capabilities that this engine draws with are its own, whatever the driver offers beyond them.
void LogSystemInfo() {
  // Read once, so the device type, the shader level and the number of render targets agree:
  // without graphics they are "Null", "n/a" and "0".
  const bool drawing = Graphics::IsOpen();
  const DeviceFacts& device = Host::Device();
  LogTable({{"graphics device id", kUnknown},
            {"graphics device name", OrUnknown(Graphics::DeviceName())},
            {"graphics device type", drawing ? "OpenGL ES 3" : "Null"},
            {"graphics device vendor", OrUnknown(Graphics::DeviceVendor())},
            {"graphics device vendor id", kUnknown},
            {"graphics device version", OrUnknown(Graphics::DriverVersion())},
            {"graphics memory size", kUnknown},
            {"graphics multithreaded", kNo},
            {"shader level", drawing ? "GLSL ES 3.00" : kUnknown},
            {"texture coordinates start at top", kNo}});
  LogTable({{"random-write targets", "0"},
            {"render targets", drawing ? "1" : "0"},
            {"2D-array textures", kNo},
            {"32-bit index buffers", kYes},
            {"3D render textures", kNo},
            {"3D textures", kNo},
            {"accelerometer", YesNo(device.accelerometer)},
            {"asynchronous compute", kNo},
            {"asynchronous read-back", kNo},
            {"audio", YesNo(Audio::HasDevice())},
            {"compute shaders", kNo},
            {"cube-map arrays", kNo},
            {"geometry shaders", kNo},
            {"graphics fences", kNo},
            {"gyroscope", YesNo(device.gyroscope)},
            {"hardware quad topology", kNo}});
  LogTable({{"instancing", kNo},
            {"location service", YesNo(device.locationService)},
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
            {"vibration", YesNo(device.vibration)}});
  LogTable({{"unsupportedIdentifier", kUnknown}});
}

}  // namespace tools
