// The 2-D drawing the render context serves on the whole surface: tiled pictures and a picture
// turned by any angle.
#include "engine/draw/decoded_picture.h"
#include "engine/draw/pixel_loops.h"
#include "engine/draw/tiling.h"
#include "render/fill/fillers.h"
#include "render/render.h"
#include "render/rotated_corners.h"

namespace {

using SBlit = void (*)(SRasterTarget&, const SPicture&, int, int, int, int, int, int);

void Tile(SRasterTarget* surface, int x, int y, const SPicture& picture, int areaWidth, int areaHeight, SBlit blit) {
    if (!surface || !surface->m_pixels) return;
    surface->m_drawn = true;
    ForEachTile(areaWidth, areaHeight, picture.Width(), picture.Height(),
                [&](int left, int top, int w, int h) { blit(*surface, picture, x + left, y + top, 0, 0, w, h); });
}

}  // namespace

void SRender::TileBitmapKeyed(int x, int y, const SPicture& picture, int areaWidth, int areaHeight) {
    Tile(m_surface, x, y, picture, areaWidth, areaHeight, &SPixelLoops::BlitKeyedRaw);
}

void SRender::TileBitmap(int x, int y, const SPicture& picture, int areaWidth, int areaHeight) {
    Tile(m_surface, x, y, picture, areaWidth, areaHeight, &SPixelLoops::BlitOpaqueRaw);
}

void SRender::DrawRotated(int x, int y, const SDecodedPicture& picture, int32_t angle) {
    if (!m_surface || !m_surface->m_pixels) return;
    m_surface->m_drawn = true;
    const SRotatedCorners corners = RotatedCorners(x, y, picture.Width(), picture.Height(), angle);
    DrawQuadKeyedAffine(*m_surface, corners.quad, picture, corners.uvs);
}
