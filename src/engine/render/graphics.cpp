/*
 * Keeps the window, the device and the settings behind the static calls of Graphics, and draws the
 * scene with them. Open makes the window and the device and hooks DrawFrame to the draw phase.
 * DrawFrame and Draw both go through DrawPicture, which reads the settings afresh, so a change
 * made through Settings shows in the next picture. While there is no device, calls that would draw
 * do nothing, and queries about the device give empty text or zero.
 */
#include "engine/render/graphics.h"

#include "engine/core/service.h"
#include "engine/render/device/window.h"
#include "engine/render/input.h"
#include "engine/render/screen.h"
#include "engine/render/world/painter.h"

namespace engine {
namespace {

/// Below the middle one fewer lights and particles, and at the lowest coarser textures and half the pixels each way;
/// above it smoother edges and slants.
std::vector<Quality> DefaultLevels() {
  // Fields that an entry leaves out keep the defaults of Quality: level 2 has one sample for each
  // pixel, and level 3 has 4 lights.
  return {{.level = 0, .renderScale = 0.5f, .textureLimit = 1, .pixelLights = 0, .particleBudget = 64},
          {.level = 1, .pixelLights = 1, .particleBudget = 256},
          {.level = 2, .anisotropy = 4, .pixelLights = 2, .particleBudget = 1024},
          {.level = 3, .samples = 2, .anisotropy = 4, .particleBudget = 2048},
          {.level = 4, .samples = 4, .anisotropy = 8},
          {.level = 5, .samples = 8, .anisotropy = 16}};
}

struct GraphicsState : Object {
  void DrawFrame() {
    // A minimised window is treated like none: nothing is presented, and the screen is drawn only
    // if a camera has commands in its last stage.
    if (visible && !window->IsMinimised()) {
      DrawPicture(true);
      window->Present(quality);
      return;
    }
    device->DropUnused();
    const std::vector<Ref<Camera>> cameras = Camera::All();
    // What a camera does last is to keep its picture, which must then be drawn even though nobody is looking.
    const auto keepsPicture = [](const Ref<Camera>& camera) { return !camera->Commands(DrawStage::Last).empty(); };
    if (std::ranges::any_of(cameras, keepsPicture)) return DrawPicture(false);
    if (!cameras.empty() && cameras.front()->target) Painter(*device).PaintTextures();
  }

  void DrawPicture(bool inWindow) {
    const bool fast = !device->IsSoftware();
    // bit_floor of 0 is 0, so the count is first raised to at least 1. A setting of 6 gives 4
    // samples, and 0 or -3 gives 1.
    const auto samples = static_cast<int>(std::bit_floor<unsigned>(std::max(quality.samples, 1)));
    device->BeginPicture(Screen::Width(), Screen::Height(), inWindow, fast ? samples : 1, fast ? quality.anisotropy : 1,
                         quality.renderScale);
    device->SetTextureLimit(quality.textureLimit);
    Painter painter(*device);
    // Textures come before the screen, so that what the screen shows of them belongs to the same
    // picture.
    painter.PaintTextures();
    painter.PaintScreen();
    device->EndPicture();
  }

  Event<bool> minimisedChanged;
  Event<bool> keyboardFocusChanged;
  Event<> closeRequested;
  Quality quality;
  std::vector<Quality> levels = DefaultLevels();
  Color ambientLight{0.5f, 0.5f, 0.5f};
  ShaderValues globals;
  bool visible = false;
  std::optional<Window> window;
  std::optional<Device> device;  ///< After the window, so that it ends while there is still a context.
};

GraphicsState& State() { return Service<GraphicsState>(); }

}  // namespace

// The device needs the context that the window brings, so the window is made first. If Window
// throws, there is no device, IsOpen stays false and Open can be called again.
void Graphics::Open(const GraphicsOptions& options) {
  if (IsOpen()) throw Error("the graphics are open already");
  State().window.emplace(options);
  State().device.emplace();
  State().visible = options.window;
  // Polling while input is gathered makes what the user did count for the frame that is just
  // starting.
  if (options.window) Input::Gathering().Add(&State(), [] { State().window->Poll(); });
  Engine::On(Phase::Draw).Add(&State(), &GraphicsState::DrawFrame);
}

bool Graphics::IsOpen() { return State().device.has_value(); }
std::string Graphics::DriverVersion() { return IsOpen() ? State().device->Version() : ""; }
std::string Graphics::DeviceName() { return IsOpen() ? State().device->Renderer() : ""; }
std::string Graphics::DeviceVendor() { return IsOpen() ? State().device->Vendor() : ""; }
Event<bool>& Graphics::MinimisedChanged() { return State().minimisedChanged; }
Event<bool>& Graphics::KeyboardFocusChanged() { return State().keyboardFocusChanged; }
Event<>& Graphics::CloseRequested() { return State().closeRequested; }
Quality& Graphics::Settings() { return State().quality; }
std::vector<Quality>& Graphics::QualityLevels() { return State().levels; }

// Works on a copy, so later changes through Settings leave the table as it was. The number is
// taken from the position in the table, because a host may have changed the entries.
void Graphics::SetQualityLevel(int level) {
  GraphicsState& state = State();
  if (level < 0 || static_cast<size_t>(level) >= state.levels.size()) return;
  Quality settings = state.levels[level];
  settings.level = level;
  settings.keepAwake = state.quality.keepAwake;
  state.quality = settings;
}
Color& Graphics::AmbientLight() { return State().ambientLight; }
ShaderValues& Graphics::Globals() { return State().globals; }
int Graphics::DrawCalls() { return IsOpen() ? State().device->DrawCalls() : 0; }

void Graphics::Draw() {
  if (!IsOpen()) return;
  State().DrawPicture(false);
  State().device->Finish();
}

void Graphics::DrawAlone(const Camera& camera) {
  if (IsOpen() && camera.target) Painter(*State().device).Paint(camera);
}

// Draw has waited for the driver by the time the picture is read. While closed, the black picture
// still has the Screen's size.
Bitmap Graphics::Capture() {
  Draw();
  return IsOpen() ? State().device->ReadPicture() : Bitmap(Screen::Width(), Screen::Height(), Pixel::From(kBlack));
}

void Graphics::Clear(const std::shared_ptr<TargetTexture>& target, Color color) {
  if (!IsOpen() || !target || target->Pixels().Bounds().IsEmpty()) return;
  Device& device = *State().device;
  // The clearing calls name no target and act on the view set here, so this has to come first. The
  // matrices can stay at identity, as no geometry is drawn.
  device.SetView({target, target->Pixels().Bounds()});
  device.ClearColor(color);
  device.ClearDepthAndStencil();
}

void Graphics::ReadBack(const std::shared_ptr<TargetTexture>& target) {
  if (!IsOpen() || !target || target->Pixels().Bounds().IsEmpty()) return;
  target->SetPixels(State().device->Read(target));
  target->TakeChanges();  // The driver has these pixels already.
}

}  // namespace engine
