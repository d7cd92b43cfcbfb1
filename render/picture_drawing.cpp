// The 2-D drawing the render context serves on the whole surface: a picture turned by any angle.
#include "engine/draw/decoded_picture.h"
#include "render/fill/fillers.h"
#include "render/render.h"
#include "render/rotated_corners.h"

void SRender::DrawRotated(int x, int y, const SDecodedPicture& picture, int32_t angle) {
    if (!m_surface || !m_surface->m_pixels) return;
    m_surface->m_drawn = true;
    const SRotatedCorners corners = RotatedCorners(x, y, picture.Width(), picture.Height(), angle);
    DrawQuadKeyedAffine(*m_surface, corners.quad, picture, corners.uvs);
}
