// The first-person item: the weapon hand rising into the view's bottom-right corner, the off hand
// into its bottom-left, or a held missile going with the weapon hand.
#include <algorithm>

#include "engine/draw/pixel_loops.h"
#include "render/fill/texel_access.h"
#include "render/render.h"

namespace {

// A percentage of a picture's own size; the picture is never read past its edge.
int PercentOf(int size, uint16_t percent) { return size * std::min<int>(percent, 100) / 100; }

// The hands' pictures are drawn for a reference view of 380 by 320 pixels. A smaller view shows them
// smaller by the factor it falls short in, so that a hand takes the share of the view it takes on
// the reference view: drawn at their own size, the shield covered a third of a 240-wide view.
constexpr int kFpsReferenceHeight = 320;

struct SFpsScale {
    int numerator = 1, denominator = 1;
    int Of(int size) const { return size * numerator / denominator; }
};

SFpsScale ScaleOnView(const SRasterTarget& view) {
    constexpr int across = SRender::kReferenceWidth, down = kFpsReferenceHeight;
    if (view.m_width >= across && view.m_height >= down) return {};
    // The smaller of width / 380 and height / 320.
    if (int64_t(view.m_width) * down <= int64_t(view.m_height) * across) return {view.m_width, across};
    return {view.m_height, down};
}

// Where a hand's picture goes and which part of it: the part the percentages show, from sourceX
// across, drawn over the area; mirrored, read from its right-hand end.
struct SFpsPart {
    SRender::SFpsArea area;
    int sourceX = 0, sourceW = 0, sourceH = 0;
    bool mirrored = false;

    // The texel shown at the view point, which lies in the area; the same steps as the blit's.
    int Column(int32_t x) const {
        const int u = int((int64_t(x - area.x) * ((sourceW << 16) / area.width)) >> 16);
        return sourceX + (mirrored ? sourceW - 1 - u : u);
    }
    int Row(int32_t y) const { return int((int64_t(y - area.y) * ((sourceH << 16) / area.height)) >> 16); }
    void Draw(SRasterTarget& view, const SPicture& picture) const {
        SPixelLoops::BlitKeyedScaledRaw(view, picture, area.x, area.y, sourceX, 0, sourceW, sourceH, area.width,
                                        area.height, mirrored);
    }
};

// The columns of the off hand's picture left out on its left while it rises in from the view's left
// edge: its right-hand part shows first.
int HiddenColumns(const SPicture& picture, uint16_t shownPercent) {
    return PercentOf(picture.Width(), uint16_t(100 - std::min<int>(shownPercent, 100)));
}

template <int kFormat>
uint16_t KeyedTexel(const SPicture& picture, int x, int y) {
    const SAnyTexel<kFormat> texels(picture.Texels(), picture.Palette(), picture.RowLength());
    return ReadColour<SKeying::Keyed>(texels, uint32_t(x) << 12, uint32_t(y) << 12);
}

// Whether keyed drawing puts texel (x, y) of the picture on the screen.
bool ShowsTexel(const SPicture& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) return false;
    switch (picture.Format()) {
        case 0: return KeyedTexel<0>(picture, x, y) != SPicture::kTransparent;
        case 1: return KeyedTexel<1>(picture, x, y) != SPicture::kTransparent;
        default: return KeyedTexel<2>(picture, x, y) != SPicture::kTransparent;
    }
}

// The weapon hand's part: the top-left of its picture, rising into the bottom-right corner.
SFpsPart WeaponPart(const SPicture& picture, const SFpsBlock& fps, const SRasterTarget& view) {
    const SFpsScale scale = ScaleOnView(view);
    SFpsPart part;
    part.sourceW = PercentOf(picture.Width(), fps.m_firstWidthPercent);
    part.sourceH = PercentOf(picture.Height(), fps.m_firstHeightPercent);
    const int w = scale.Of(part.sourceW), h = scale.Of(part.sourceH);
    part.area = {view.m_width - w, view.m_height - h, w, h};
    return part;
}

// The off hand's part, rising into the bottom-left corner: mirrored, the picture's top-left read
// backwards; otherwise its right-hand part, which shows first.
SFpsPart OffHandPart(const SPicture& picture, const SFpsBlock& fps, const SRasterTarget& view) {
    const SFpsScale scale = ScaleOnView(view);
    SFpsPart part;
    part.mirrored = fps.m_secondMirrored != 0;
    part.sourceX = part.mirrored ? 0 : HiddenColumns(picture, fps.m_secondWidthPercent);
    part.sourceW = PercentOf(picture.Width(), fps.m_secondWidthPercent);
    part.sourceH = PercentOf(picture.Height(), fps.m_secondHeightPercent);
    const int w = scale.Of(part.sourceW), h = scale.Of(part.sourceH);
    part.area = {0, view.m_height - h, w, h};
    return part;
}

}  // namespace

int SRender::FpsHandAt(int32_t x, int32_t y) const {
    if (!m_view) return -1;
    const SFpsBlock& fps = m_view->m_fps;
    const SRasterTarget& view = m_projection.viewTarget;
    if (fps.m_firstPicture != 0) {
        if (const std::optional<SPicture> first = m_view->FindPicture(fps.m_firstPicture, fps.m_firstPalette)) {
            const SFpsPart weapon = WeaponPart(*first, fps, view);
            if (weapon.area.Contains(x, y) && ShowsTexel(*first, weapon.Column(x), weapon.Row(y))) return 1;
        }
        if (fps.m_secondWithFirst) return -1;
    }
    const std::optional<SPicture> second = m_view->FindPicture(fps.m_secondPicture, fps.m_secondPalette);
    if (!second) return -1;
    const SFpsPart off = OffHandPart(*second, fps, view);
    return off.area.Contains(x, y) && ShowsTexel(*second, off.Column(x), off.Row(y)) ? 0 : -1;
}

void SRender::DrawFpsItem() {
    // Drawn through the view target, whose edges every blit is cut to: no offset or size can
    // reach outside the view rectangle.
    SRasterTarget view = m_projection.viewTarget;
    if (!m_view || !view.m_pixels) return;
    const SFpsBlock& fps = m_view->m_fps;
    if (fps.m_firstPicture != 0) {
        if (const std::optional<SPicture> first = m_view->FindPicture(fps.m_firstPicture, fps.m_firstPalette)) {
            const SFpsPart hand = WeaponPart(*first, fps, view);
            hand.Draw(view, *first);
            const std::optional<SPicture> missile = m_view->FindPicture(fps.m_secondPicture, fps.m_secondPalette);
            if (fps.m_secondWithFirst && missile) {
                const SFpsScale scale = ScaleOnView(view);
                SPixelLoops::BlitKeyedScaledRaw(view, *missile, hand.area.x + scale.Of(fps.m_secondOffsetX),
                                                hand.area.y + scale.Of(fps.m_secondOffsetY), 0, 0, missile->Width(),
                                                missile->Height(), scale.Of(missile->Width()),
                                                scale.Of(missile->Height()), false);
            }
        }
        if (fps.m_secondWithFirst) return;
    }
    const std::optional<SPicture> second = m_view->FindPicture(fps.m_secondPicture, fps.m_secondPalette);
    if (!second) return;
    OffHandPart(*second, fps, view).Draw(view, *second);
}
