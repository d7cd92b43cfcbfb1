/*
 * Draws a rotated quad straight from a texture's stored texels. DrawRotatedStored picks one of
 * three span functions by the texture's format. Each pairs a keyed SStoredSampler, built from the
 * span's state, with SPlainShade. It hands that span function and the texture's data to
 * WalkRotatedQuad.
 */
#include "direct_rotated.h"

#include "render/fill/rotated_quad.h"
#include "render/fill/span_functions.h"

namespace {

// Column and row stepped apart, each in its own 32 bits.
template <int kFormat>
class SStoredSampler {
public:
    static constexpr bool kKeyed = true;

    explicit SStoredSampler(const SSpanState& span)
        : m_texels(span.m_data, span.m_palette, span.m_stride),
          m_column(span.m_varying),
          m_row(span.m_secondVarying),
          m_columnStep(uint32_t(span.m_varyingStep)),
          m_rowStep(uint32_t(span.m_secondStep)) {}

    uint16_t Read() const { return ReadColour<SKeying::Keyed>(m_texels, m_column, m_row); }
    // Both steps were cast to unsigned 32 bits, so adding a negative step wraps round and still
    // moves the column or row back.
    void Advance() {
        m_column += m_columnStep;
        m_row += m_rowStep;
    }

private:
    SAnyTexel<kFormat> m_texels;
    uint32_t m_column, m_row;
    uint32_t m_columnStep, m_rowStep;
};

}  // namespace

void DrawRotatedStored(const SRasterTarget& target, std::span<const SRenderVertex, 4> quad,
                       const SRenderTexture& texture, std::span<const SRenderUv, 4> uvs) {
    if (!texture.Drawable()) return;
    // Indexed by m_format below, one entry for each of formats 0, 1 and 2.
    static constexpr SSpanFunction kSpans[3] = {&DrawSpan<SStoredSampler<0>, SPlainShade>,
                                                &DrawSpan<SStoredSampler<1>, SPlainShade>,
                                                &DrawSpan<SStoredSampler<2>, SPlainShade>};
    // Only the texture's fields are set here; the walk also gets the width, height, corners and
    // uvs.
    const SSpanState polygonSpan{.m_data = texture.m_data,
                                 .m_palette = texture.m_palette,
                                 .m_stride = texture.Stride()};
    WalkRotatedQuad(target, quad, uvs, texture.m_width, texture.m_height, polygonSpan, kSpans[texture.m_format]);
}
