#include "tools/sampledata/sample_world_art.h"

#include <cstdint>
#include <vector>

#include "tools/sampledata/art_canvas.h"
#include "tools/sampledata/plain_textures.h"
#include "tools/sampledata/sample_monster_kinds.h"
#include "tools/sampledata/sample_package.h"
#include "tools/sampledata/sprite_art.h"
#include "tools/sampledata/world_door_art.h"

namespace {

using namespace plain_textures;

// A sign stands in front of its wall as a free picture does, on a point of the floor: the point
// lies this many texels below the board, so that the board hangs on the wall at head height.
constexpr int kSignFoot = -110;

struct SSpritePicture {
    const char* name;
    SSpriteArt art;
};

// The banners and the plate carry no marks and serve the world as they are.
const SSpritePicture kSpritePictures[] = {
    {"bres_banner", SSpriteArt::Banner},
    {"bres_banner-side", SSpriteArt::BannerSide},
    {"bres_gate", SSpriteArt::Fireball},
};

// The dungeon's way back to Eastbrook: a blue glow whose rings swell and shrink as the frames turn.
SArtCanvas portalGlow(int frame) {
    SArtCanvas canvas(64, 64);
    const int swell = 2 * frame;
    canvas.Disc(32, 32, 24 + swell, ArtColour(30, 60, 170));
    canvas.Disc(32, 32, 15 + swell, ArtColour(70, 130, 230));
    canvas.Disc(32, 32, 5 + 2 * swell, ArtColour(200, 230, 255));
    return canvas;
}

}  // namespace

void AddWorldPictures(SSamplePackage& resources) {
    const uint16_t stone = ArtColour(128, 124, 118);
    std::vector<SNamedResource>& pictures = resources.pictures;
    pictures.push_back({"bres_stone", Flagstones(stone, stone, 0).BlockRecord()});
    pictures.push_back({"bres_grass", Ground(ArtColour(70, 130, 50), 30).Record()});
    pictures.push_back({"bres_sand", Ground(ArtColour(200, 180, 130), 12).BlockRecord(2)});
    pictures.push_back({"bres_ceiling", Flagstones(ArtColour(90, 80, 70), stone, 0).BlockRecord()});
    pictures.push_back({"bres_brick", Turned(Bricks(ArtColour(140, 134, 124), ArtColour(78, 72, 64))).Record()});
    pictures.push_back({"bres_doorframe", world_door_art::DoorFrame().Record()});
    pictures.push_back({"bres_doorleaf", world_door_art::DoorLeaf().Record()});
    pictures.push_back({"bres_stairs-up", world_door_art::Steps(false).Record()});
    pictures.push_back({"bres_stairs-down", world_door_art::Steps(true).Record()});
    pictures.push_back({"bres_sign", world_door_art::Sign().Record(kSignFoot)});
    pictures.push_back({"bres_innsign", world_door_art::InnSign().Record(kSignFoot)});
    for (const SSpritePicture& picture : kSpritePictures)
        pictures.push_back({picture.name, SpriteArtPicture(picture.art)});
    pictures.push_back({"bres_tree", WorldTreePicture()});
    int frame = 0;
    for (const char* name : kPortalFramePictures) pictures.push_back({name, portalGlow(frame++).Record()});
    AddMonsterKindPictures(resources);
}
