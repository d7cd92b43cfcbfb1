/*
 * Adds the sample card player to the persons table, with a face record of her own and that face's
 * portrait in the package. The face's name is what ties the person's second text, the face record
 * and the picture together.
 */
#include "tools/sampledata/sample_cards.h"

#include <memory>

#include "data/persons/face_table.h"
#include "data/persons/npc_table.h"
#include "tools/sampledata/interface_art_parts.h"
#include "tools/sampledata/sample_package.h"
#include "tools/sampledata/sample_person_looks.h"

namespace {

constexpr const char* kFace = "bres_cardplayer";
constexpr int kRace = 5;

}  // namespace

void AddSampleCardPlayer(SNpcTable& persons, SFaceTable& faces, SSamplePackage& package) {
    auto face = std::make_unique<SFaceType>();
    face->name.Set(kFace);
    faces.Add(std::move(face));

    auto player = std::make_unique<SNpcType>();
    player->name.Set(kSampleCardPlayer);
    player->texts[0].Assign("Wenna the card player");
    player->texts[1].Assign(kFace);
    player->race = kRace;
    // The stake rides in the person's signed value, narrowed to 16 bits.
    player->signedValue = int16_t(kSampleCardPlayerStake);
    persons.Add(std::move(player));

    // Her face is the woman the view shows behind her counter.
    package.pictures.push_back({kFace, interface_art::PersonPortrait(kWennaLook, kNamedPersonGround).Record()});
}
