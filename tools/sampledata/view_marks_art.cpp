#include "tools/sampledata/view_marks_art.h"

#include "tools/sampledata/art_canvas.h"
#include "tools/sampledata/sample_package.h"

namespace {

// Rays from the middle: bright at the heart, so that the flash reads over any creature.
SArtCanvas flash(uint16_t ray, uint16_t heart) {
    SArtCanvas canvas(24, 24);
    const double dx[8] = {1, 0.7, 0, -0.7, -1, -0.7, 0, 0.7}, dy[8] = {0, 0.7, 1, 0.7, 0, -0.7, -1, -0.7};
    for (int i = 0; i < 8; ++i) canvas.Line(12, 12, 12 + dx[i] * 11, 12 + dy[i] * 11, i % 2 ? 2 : 3, ray);
    canvas.Disc(12, 12, 5, heart);
    return canvas;
}

// Crossed blades in red on a dark disc, the size of a line of the panel's text.
SArtCanvas selectionMark() {
    SArtCanvas canvas(12, 12);
    canvas.Disc(5.5, 5.5, 6, ArtColour(40, 10, 10));
    canvas.Line(2, 2, 9, 9, 2, ArtColour(250, 60, 40));
    canvas.Line(9, 2, 2, 9, 2, ArtColour(250, 60, 40));
    return canvas;
}

}  // namespace

void AddViewMarkPictures(SSamplePackage& resources) {
    resources.pictures.push_back({"bres_hitflash", flash(ArtColour(255, 200, 60), ArtColour(255, 255, 220)).Record()});
    resources.pictures.push_back(
        {"bres_poisonflash", flash(ArtColour(80, 200, 60), ArtColour(200, 255, 160)).Record()});
    resources.pictures.push_back({"bres_selectmark", selectionMark().Record()});
}
