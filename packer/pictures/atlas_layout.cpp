/*
 * Lays sprites out on shelves, tallest first, trying widths that double until the sheet is no
 * higher than the width tried. It then copies their pixels into one sheet and points them all at
 * it. Cells and sprites are matched by index, so the sorted order has to last from the layout to
 * the copying.
 */
#include "packer/pictures/atlas_layout.h"

namespace packer {
namespace {

using namespace engine;

constexpr int kLongestSide = 4096;
constexpr int kReductions = 2;
/// One pixel of the smallest reduction. Cells begin on its multiples, and each sprite's edge is carried on this far
/// round it, so that no reduction mixes two sprites.
constexpr int kMargin = 1 << kReductions;

// Rounds up to a multiple of the margin and adds a margin on both sides: 10 pixels become 12 + 8 =
// 20.
int CellSide(int pixels) { return (pixels + kMargin - 1) / kMargin * kMargin + 2 * kMargin; }

/// Fills shelves from left to right.
std::vector<PixelRect> Shelve(const std::vector<std::shared_ptr<Sprite>>& tallestFirst, int width) {
  std::vector<PixelRect> cells;
  int x = 0, y = 0, top = 0;
  for (const auto& sprite : tallestFirst) {
    const int cellWidth = CellSide(sprite->texture->Width()), cellHeight = CellSide(sprite->texture->Height());
    // A cell wider than the shelf still gets placed, alone at the start, so the sheet can be wider
    // than the width tried.
    if (x > 0 && x + cellWidth > width) x = 0, y = top;
    cells.push_back({x, y, cellWidth, cellHeight});
    x += cellWidth;
    top = std::max(top, y + cellHeight);
  }
  return cells;
}

glm::ivec2 Extent(const std::vector<PixelRect>& cells) {
  glm::ivec2 extent(0);
  for (const PixelRect& cell : cells) extent = glm::max(extent, {cell.x + cell.width, cell.y + cell.height});
  return extent;
}

void FillCell(Bitmap& sheet, const PixelRect& cell, const Bitmap& picture) {
  for (int y = 0; y < cell.height; ++y) {
    for (int x = 0; x < cell.width; ++x) {
      // Clamping repeats the nearest edge pixel in the margin and in what rounding added.
      sheet.At(cell.x + x, cell.y + y) =
          picture.At(Clamp(x - kMargin, 0, picture.Width() - 1), Clamp(y - kMargin, 0, picture.Height() - 1));
    }
  }
}

}  // namespace

void ShareOneTexture(std::vector<std::shared_ptr<Sprite>> sprites) {
  std::ranges::stable_sort(sprites, std::greater(), [](const auto& sprite) { return sprite->texture->Height(); });
  std::vector<PixelRect> cells;
  for (int width = 256; width <= kLongestSide; width *= 2) {
    cells = Shelve(sprites, width);
    if (Extent(cells).y <= width) break;
  }
  const glm::ivec2 extent = Extent(cells);
  if (std::max(extent.x, extent.y) > kLongestSide) {
    throw Error("the sprites need {} x {} pixels, and an atlas has at most {} each way", extent.x, extent.y,
                kLongestSide);
  }

  Bitmap sheet(extent.x, extent.y);
  for (size_t index = 0; index < sprites.size(); ++index) {
    FillCell(sheet, cells[index], sprites[index]->texture->Pixels());
    sprites[index]->rect.x = cells[index].x + kMargin;
    sprites[index]->rect.y = cells[index].y + kMargin;
  }
  const auto texture = std::make_shared<Texture>(std::move(sheet), Sampling{.reductions = kReductions});
  // Replaced only now, because the loop above still reads each sprite's own texture.
  for (const auto& sprite : sprites) sprite->texture = texture;
}

}  // namespace packer
