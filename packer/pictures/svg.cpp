/*
 * Draws one SVG element into a bitmap and wraps it as a sprite. The attributes are checked first;
 * then the element is copied, with the shared parts of its parent, into a document of its own,
 * which librsvg renders at the wanted size. Attributes give sizes in the SVG's units, and the
 * density turns them into pixels, so the bitmap's size, the border and the pixels per unit all
 * have to be scaled by it.
 */
#include "packer/pictures/svg.h"

#include <librsvg/rsvg.h>

#include <sstream>

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"

namespace packer {
namespace {

using namespace engine;

constexpr int kAllReductions = 12;
/// A picture this large each way is seldom drawn much smaller, and is a quarter quicker to draw without reductions.
constexpr float kLargeSide = 400;

// Ties a C library's object to its free function, so that it is released on a throw as well. A
// null pointer is never passed to that function.
template <class T, class Free>
std::unique_ptr<T, Free> Owned(T* pointer, Free free) {
  return {pointer, free};
}

/// The numbers of an attribute, repeated until there are `count`.
std::vector<float> Numbers(pugi::xml_node element, const char* name, size_t count, const char* fallback = "") {
  const char* inherited = element.parent().attribute(name).as_string(fallback);
  std::vector<float> numbers;
  // Only a "data-" attribute falls back on the parent and then on the default. Any other, such as
  // width, counts as empty when it is missing and is refused below.
  const char* text = element.attribute(name).as_string(std::string_view(name).starts_with("data-") ? inherited : "");
  for (const std::string& word : SplitAtAny(text, " ,", EmptyPieces::Drop)) {
    const std::optional<float> number = ParseFloat(word);
    if (!number) throw FormatError("{}=\"{}\" is not made of plain numbers", name, text);
    numbers.push_back(*number);
  }
  const size_t given = numbers.size();
  if (given == 0 || count % given != 0) throw FormatError("{}=\"{}\" should have {} number(s)", name, text, count);
  // For four numbers, "3" becomes 3 3 3 3 and "3 5" becomes 3 5 3 5. Three numbers were refused
  // above, since 4 is not a multiple of 3.
  for (size_t index = given; index < count; ++index) numbers.push_back(numbers[index - given]);
  return numbers;
}

float Positive(pugi::xml_node element, const char* name, const char* fallback = "") {
  const float number = Numbers(element, name, 1, fallback)[0];
  if (number <= 0) throw FormatError("{} has to be above zero", name);
  return number;
}

// A misspelt "data-" name would otherwise go unnoticed and leave the default in force.
void RefuseUnknownAttributes(pugi::xml_node element) {
  constexpr std::array<std::string_view, 6> kKnown{"data-border", "data-density", "data-pivot",
                                                   "data-reduce", "data-repeat",  "data-unit"};
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (name.starts_with("data-") && std::ranges::count(kKnown, name) == 0) {
      throw FormatError("there is no attribute {}", name);
    }
  }
}

/// A picture is drawn from its own text alone, so an address of another file would be left out unseen.
void RefuseOtherFiles(pugi::xml_node element) {
  const auto check = [](pugi::xml_node node) {
    for (const char* name : {"href", "xlink:href"}) {
      const std::string_view address = node.attribute(name).as_string();
      if (!address.empty() && !address.starts_with('#') && !address.starts_with("data:")) {
        throw FormatError("<{} {}=\"{}\">: a picture can only use its own parts (\"#id\") and \"data:\" addresses",
                          node.name(), name, address);
      }
    }
  };
  check(element);
  for (const pugi::xpath_node& found : element.select_nodes(".//*")) check(found.node());
  // The parent's <defs> are copied into the picture too, so they have to keep the same rule.
  for (const pugi::xml_node shared : element.parent().children("defs")) {
    for (const pugi::xpath_node& found : shared.select_nodes(".//*")) check(found.node());
  }
}

/// A document of the element alone, which scales to whatever size it is drawn at.
std::string StandAlone(pugi::xml_node element, Vec2 size) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_copy(element);
  for (const pugi::xml_node shared : element.parent().children()) {
    if (shared.name() == std::string_view("defs") || shared.name() == std::string_view("style")) {
      root.prepend_copy(shared);
    }
  }
  // Fills in only what is missing, so the element's own viewBox wins. An inner <svg> usually
  // relies on the namespaces declared at the root, which its copy would lack.
  const auto supply = [&](const char* name, const std::string& value) {
    if (!root.attribute(name)) root.append_attribute(name) = value.c_str();
  };
  supply("xmlns", "http://www.w3.org/2000/svg");
  supply("xmlns:xlink", "http://www.w3.org/1999/xlink");
  // The viewBox lets the drawing scale: 50 by 20 units become 100 by 40 pixels at density 2.
  supply("viewBox", fmt::format("0 0 {} {}", size.x, size.y));
  // Pixel sizes are rounded up, which can change the proportions a little; "none" stretches the
  // picture over the whole bitmap instead of leaving a strip empty.
  supply("preserveAspectRatio", "none");
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

Bitmap Rasterise(const std::string& svg, int width, int height) {
  Bitmap bitmap(width, height);
  GError* error = nullptr;
  const auto handle = Owned(rsvg_handle_new_from_data(AsBytes(svg).data(), svg.size(), &error), g_object_unref);
  const auto surface = Owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const auto context = Owned(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    throw FormatError(Owned(error, g_error_free)->message);
  }
  // Cairo wants a flush before its pixels are read directly.
  cairo_surface_flush(surface.get());
  const uint8_t* row = cairo_image_surface_get_data(surface.get());
  // Cairo's first row is the top one and goes to the highest y here. Rows are a stride apart,
  // which may be more than four bytes for each pixel.
  for (int y = height - 1; y >= 0; --y, row += cairo_image_surface_get_stride(surface.get())) {
    // Cairo keeps a pixel as one 32-bit number with alpha highest. On a little-endian machine its
    // bytes are blue, green, red, alpha, hence the order 2, 1, 0, 3.
    for (int x = 0; x < width; ++x) bitmap.At(x, y) = {row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3]};
  }
  // Cairo's colours are already multiplied by their alpha.
  bitmap.DivideByAlpha();
  return bitmap;
}

}  // namespace

std::shared_ptr<Sprite> DrawSvg(pugi::xml_node element) {
  RefuseUnknownAttributes(element);
  RefuseOtherFiles(element);
  const Vec2 size(Positive(element, "width"), Positive(element, "height"));
  const float density = Positive(element, "data-density", "2");
  const std::vector<float> pivot = Numbers(element, "data-pivot", 2, "0.5");
  const std::vector<float> border = Numbers(element, "data-border", 4, "0");
  // The first and third numbers share the width, the second and fourth the height. A sum equal to
  // the side is refused too: 50 + 50 of 100 leaves no middle.
  if (std::ranges::min(border) < 0 || border[0] + border[2] >= size.x || border[1] + border[3] >= size.y) {
    throw FormatError("data-border leaves nothing in the middle to stretch");
  }

  // The default goes by the shorter side in units, not pixels: 300 by 800 gets reductions, 400 by
  // 400 does not.
  const bool reduce = element.attribute("data-reduce").as_bool(std::min(size.x, size.y) < kLargeSide);
  const Sampling sampling{.repeat = element.attribute("data-repeat").as_bool(),
                          .reductions = reduce ? kAllReductions : 0};
  Bitmap pixels = Rasterise(StandAlone(element, size), CeilToInt(size.x * density), CeilToInt(size.y * density));
  auto sprite =
      std::make_shared<Sprite>(std::make_shared<Texture>(std::move(pixels), sampling), Vec2(pivot[0], pivot[1]));
  sprite->border = {border[0] * density, border[1] * density, border[2] * density, border[3] * density};
  // Keeps the size independent of the density: 100 units at density 2 are 200 pixels, and at 200
  // pixels per unit that still measures 1.
  sprite->pixelsPerUnit = Positive(element, "data-unit", "100") * density;
  return sprite;
}

}  // namespace packer
