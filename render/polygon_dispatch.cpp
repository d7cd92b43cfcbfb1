// The dispatcher: every visible polygon, in painter's order, drawn by the filler of its type (and,
// for floors, of the camera's facing) with the textures its pictures, palettes and masks name.
#include <algorithm>

#include "render/fill/floor_composites.h"
#include "render/polygon_fillers.h"
#include "render/render.h"

namespace {

// Points the texture at a picture drawn with a palette slot (0 for its own colours). False when
// the view's lookup refuses the slot or the palette: the polygon is then not drawn.
bool SetTexture(SRenderTexture& texture, const SViewDescriptor& view, uint16_t picture, uint16_t palette) {
    const std::optional<SPicture> found = view.FindPicture(picture, palette);
    if (!found) return false;
    SetTextureFromPicture(texture, *found);
    return true;
}

// The same with the picture's decoded copy as that palette shows it, made for the filler's use
// (decoded colours, which the fillers read in one load where its indices take two; a keyed upright
// quad's entries too); answers the decoded copy's serial, 0 when refused.
uint64_t SetDecodedTexture(SRenderTexture& texture, const SViewDescriptor& view, uint16_t picture, uint16_t palette,
                           SDecodedUse use = SDecodedUse::Any) {
    const std::optional<SViewDescriptor::SDecodedDrawn> found = view.FindDecoded(picture, palette, use);
    if (!found) return 0;
    SetTextureFromPicture(texture, found->picture);
    UseDecodedColours(texture, *found->pixels);
    return found->pixels->Serial();
}

// The textures and masks one polygon is drawn with.
struct STextures {
    SRenderTexture a, b, c, mask1, mask2;
    // The serials of the decoded copies of A, B and C whose colours the textures read.
    uint64_t serials[3] = {};

    // The polygon's first `pictures` pictures with their palettes, in their decoded copies made for
    // the use, and its first `masks` masks, whose bits are read as they are.
    bool Set(const SViewDescriptor& view, const SRenderPolygon& polygon, int pictures, int masks,
             SDecodedUse use = SDecodedUse::Any) {
        SRenderTexture* textures[3] = {&a, &b, &c};
        for (int i = 0; i < pictures; ++i) {
            serials[i] = SetDecodedTexture(*textures[i], view, polygon.m_pictures[i], polygon.m_palettes[i], use);
            if (serials[i] == 0) return false;
        }
        SRenderTexture* maskTextures[2] = {&mask1, &mask2};
        for (int i = 0; i < masks; ++i) {
            if (!SetTexture(*maskTextures[i], view, polygon.m_masks[i], 0)) return false;
        }
        return true;
    }
};

// The pictures and masks of floor types 1 to 5.
struct SFloorSources {
    int pictures = 0;
    int masks = 0;
};
constexpr SFloorSources kFloorSources[6] = {{}, {1, 0}, {2, 1}, {3, 2}, {2, 0}, {3, 1}};

SPolygonFillers::SFamily FamilyOf(int32_t facing) {
    if (facing == 0 || facing == 2) return SPolygonFillers::kNorthSouth;
    if (facing == 1 || facing == 3) return SPolygonFillers::kEastWest;
    return SPolygonFillers::kFree;
}

// A quad whose top and bottom edges are level on the screen stands upright facing the viewer and is
// drawn as a billboard.
bool IsScreenAlignedQuad(const SFillPolygon& polygon) {
    if (polygon.m_count != 4) return false;
    const SRenderVertex* v = polygon.m_vertices;
    return (v[0].x != v[1].x && v[0].y == v[1].y && v[2].y == v[3].y) || (v[1].y == v[2].y && v[0].y == v[3].y);
}

// A panorama narrower or lower than one turn's worth would be read past its edge.
bool IsWholePanorama(const SRenderTexture& texture) {
    return texture.m_width * 16 >= SSkyLayout::kPanoramaWidth && texture.m_height >= SSkyLayout::kPanoramaRows;
}

struct SDispatch {
    const SPolygonFillers& fillers;
    const SViewDescriptor& view;
    const SRasterTarget& target;
    SPolygonFillers::SFamily family;

    // A type beyond the table (above 14) draws nothing.
    void Draw(const SRenderPolygon& polygon, const SFillPolygon& fill, uint32_t blend) const {
        STextures t;
        switch (polygon.m_type) {
            case SPolygonType::FogFill: return fillers.flat(target, fill, view.m_fogColour);
            case SPolygonType::Floor:
            case SPolygonType::FloorMasked:
            case SPolygonType::FloorTwoMasks:
            case SPolygonType::FloorOverlay:
            case SPolygonType::FloorOverlayMasked: return drawFloor(int(polygon.m_type), polygon, fill, blend);
            case SPolygonType::FloorFreeAngle:
                if (t.Set(view, polygon, 1, 0)) fillers.floor1Free(target, fill, t.a, blend);
                return;
            case SPolygonType::Wall:
                if (t.Set(view, polygon, 1, 0)) fillers.wall(target, fill, t.a, blend);
                return;
            case SPolygonType::PitSide: return drawOne(fillers.sideFace, polygon, fill, blend);
            case SPolygonType::WallOverlay:
                if (t.Set(view, polygon, 2, 0)) fillers.wallOverlay(target, fill, t.a, t.b, blend);
                return;
            case SPolygonType::ObjectFace:
                if (t.Set(view, polygon, 1, 0)) fillers.objectFace(target, fill, t.a, blend);
                return;
            case SPolygonType::Billboard: return drawBillboard(polygon, fill, blend);
            case SPolygonType::Sky:
                if (t.Set(view, polygon, 1, 0) && IsWholePanorama(t.a)) return fillers.sky(target, fill, t.a, blend);
                return fillers.flat(target, fill, view.m_fogColour);
            case SPolygonType::KeyedQuad:
            case SPolygonType::KeyedObjectQuad: {
                if (IsScreenAlignedQuad(fill)) return drawOne(fillers.billboard, polygon, fill, blend);
                const bool object = polygon.m_type == SPolygonType::KeyedObjectQuad;
                // Only a picture drawn upright holds the entries these read down its columns.
                if (t.Set(view, polygon, 1, 0, SDecodedUse::UprightQuads))
                    (object ? fillers.keyedObjectQuad : fillers.keyedQuad)(target, fill, t.a, blend);
                return;
            }
        }
    }

private:
    // Floor types 1 to 5. Type 1 facing north-south or at a free angle reads A's decoded colours as
    // they are; every other floor is drawn from the colours composed from its decoded pictures, with
    // their palettes or in their own colours. Textures the composer refuses are not drawn.
    void drawFloor(int type, const SRenderPolygon& polygon, const SFillPolygon& fill, uint32_t blend) const {
        STextures t;
        const SFloorSources sources = kFloorSources[type];
        if (!t.Set(view, polygon, sources.pictures, sources.masks)) return;
        if (type == 1 && family == SPolygonFillers::kNorthSouth)
            return fillers.floor1NorthSouth(target, fill, t.a, blend);
        if (type == 1 && family == SPolygonFillers::kFree) return fillers.floor1Free(target, fill, t.a, blend);
        SFloorCompositeKey key{type, family == SPolygonFillers::kEastWest ? SPlaneLayout::Columns : SPlaneLayout::Rows};
        std::copy(std::begin(t.serials), std::end(t.serials), key.m_serials);
        for (int i = 0; i < sources.masks; ++i) {
            const SDecodedPicture* mask = view.Decoded(polygon.m_masks[i], 0);
            key.m_serials[3 + i] = mask ? mask->Serial() : 0;
        }
        SFloorLayers layers;
        if (!SetFloorLayers(layers, t.a, sources.pictures > 1 ? &t.b : nullptr, sources.pictures > 2 ? &t.c : nullptr,
                            sources.masks > 0 ? &t.mask1 : nullptr, sources.masks > 1 ? &t.mask2 : nullptr))
            return;
        const uint16_t* colours = view.FloorComposites().Find(key, layers);
        if (!colours) return;
        SRenderTexture plane = t.a;
        plane.m_colours = colours;
        fillers.composedFloor[family](target, fill, plane, blend);
    }

    void drawOne(SPolygonFillers::OneTexture filler, const SRenderPolygon& polygon, const SFillPolygon& fill,
                 uint32_t blend) const {
        STextures t;
        if (t.Set(view, polygon, 1, 0)) filler(target, fill, t.a, blend);
    }

    // Flagged billboards show a marker, in its own colours, in place of their picture.
    void drawBillboard(const SRenderPolygon& polygon, const SFillPolygon& fill, uint32_t blend) const {
        if (!(polygon.m_flags & (SRenderPolygon::kMarkerA | SRenderPolygon::kMarkerB)))
            return drawOne(fillers.billboard, polygon, fill, blend);
        const uint16_t marker = polygon.m_flags & SRenderPolygon::kMarkerA ? view.m_markerA : view.m_markerB;
        SRenderTexture texture;
        if (SetDecodedTexture(texture, view, marker, 0) != 0) fillers.billboard(target, fill, texture, blend);
    }
};

}  // namespace

void SRender::RasterizePolygons() { RasterizePolygons(kPolygonFillers); }

void SRender::RasterizePolygons(const SPolygonFillers& fillers) {
    if (!m_view) return;
    const SDispatch dispatch{fillers, *m_view, m_projection.viewTarget, FamilyOf(m_camera.facing)};
    for (int i = 0; i < m_frame.polygonCount; ++i) {
        const SRenderPolygon& polygon = m_frame.polygons[m_frame.sortKeys[i].m_polygon];
        if (!(polygon.m_flags & SRenderPolygon::kVisible)) continue;
        const SFillPolygon fill{polygon.m_vertexCount, m_frame.vertices + polygon.m_firstVertex,
                                m_frame.uvs + polygon.m_firstUv, m_frame.shades + polygon.m_firstShade};
        const uint32_t blend = polygon.m_flags & SRenderPolygon::kFlash ? kFlashColour : m_projection.fogSpread;
        dispatch.Draw(polygon, fill, blend);
    }
}
