// The rotated-picture quad through which the 2-D layer draws a picture turned by any angle.
#include "render/fill/fillers.h"
#include "render/fill/line_polygon.h"
#include "render/fill/rotated_quad.h"

namespace {

// The texels as they are, chunk by chunk. A rotated picture's colours cost enough to work out that
// storing each one where the keying lets it through, with a branch per pixel, was a fair share of
// the loop; read into a chunk first, a row of pixels takes its colours a chunk at once, those the
// keying leaves written back as they were.
struct SChunkedPlainShade {
    static constexpr bool kChunked = true;
    explicit SChunkedPlainShade(const SSpanState&) {}
    void Start(int) {}
    uint16_t operator()(uint16_t colour, int) const { return colour; }
};

}  // namespace

void WalkRotatedQuad(const SRasterTarget& target, std::span<const SRenderVertex, 4> quad,
                     std::span<const SRenderUv, 4> uvs, int32_t width, int32_t height, const SSpanState& polygonSpan,
                     SSpanFunction draw) {
    const SFillPolygon polygon{4, quad.data(), uvs.data(), nullptr};
    SValueWalker<SInterpolation::Affine, SAttribute::S, SAttribute::T> walker1(polygon);
    SValueWalker<SInterpolation::Affine, SAttribute::S, SAttribute::T> walker2(polygon);
    WalkPolygon<SSpanAxis::Row>(target, polygon, walker1, walker2, [&](const SSpanLine& line) {
        SSpanState span = line_polygon::SpanOver(line, polygonSpan);
        const line_polygon::SVarying s =
            line_polygon::VaryAlong(line, walker1.Value<SAttribute::S>(), walker2.Value<SAttribute::S>(), width);
        const line_polygon::SVarying t =
            line_polygon::VaryAlong(line, walker1.Value<SAttribute::T>(), walker2.Value<SAttribute::T>(), height);
        span.m_varying = s.m_start;
        span.m_varyingStep = s.m_step;
        span.m_secondVarying = t.m_start;
        span.m_secondStep = t.m_step;
        draw(span);
    });
}

void DrawQuadKeyedAffine(const SRasterTarget& target, std::span<const SRenderVertex, 4> quad,
                         const SDecodedPicture& picture, std::span<const SRenderUv, 4> uvs) {
    const std::span<const uint16_t> colours = picture.Keyed();
    if (picture.Width() <= 0 || picture.Height() <= 0 ||
        colours.size() != size_t(picture.Width()) * size_t(picture.Height()))
        return;
    const SSpanState polygonSpan{.m_data = reinterpret_cast<const uint8_t*>(colours.data()),
                                 .m_stride = picture.Width()};
    WalkRotatedQuad(target, quad, uvs, picture.Width(), picture.Height(), polygonSpan,
                    &DrawSpan<SRotatedSampler, SChunkedPlainShade>);
}
