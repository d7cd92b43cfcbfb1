#include "tools/sampledata/sample_monster_kinds.h"

#include <memory>
#include <string>
#include <vector>

#include "data/monsters/monster_base_type.h"
#include "data/monsters/monster_table.h"
#include "tools/sampledata/audio_packages.h"
#include "tools/sampledata/sample_package.h"

namespace {

constexpr uint8_t kMissileAttack = 2;

struct SKindNames {
    SMonsterKind kind;
    const char* type;
    const char* picture;  // the standing picture's name; the other poses add their own ending to it
    const char* voice;    // what it says to itself while the player is near
};

const SKindNames kKinds[] = {
    {SMonsterKind::Goblin, "base_goblin", "bres_goblin", kGoblinVoiceSound},
    {SMonsterKind::CaveBrute, "base_cavebrute", "bres_brute", kBruteVoiceSound},
    {SMonsterKind::Archer, "base_goblinarcher", "bres_archer", kGoblinVoiceSound},
    {SMonsterKind::Shaman, "base_goblinshaman", "bres_shaman", kGoblinVoiceSound},
};

// In the order of SMonsterPose.
constexpr const char* kPoseEndings[kMonsterPoses] = {"", "-step", "-stride", "-windup", "-strike", "-hurt"};

const SKindNames& namesOf(SMonsterKind kind) {
    for (const SKindNames& names : kKinds)
        if (names.kind == kind) return names;
    return kKinds[0];
}

// The kind's picture names by pose. They live as long as the program: the package writer and the
// monster table keep pointers to them.
const std::vector<std::string>& pictureNames(SMonsterKind kind) {
    static const std::vector<std::vector<std::string>> names = [] {
        std::vector<std::vector<std::string>> all;
        for (const SKindNames& kindNames : kKinds) {
            std::vector<std::string>& poses = all.emplace_back();
            for (const char* ending : kPoseEndings) poses.push_back(std::string(kindNames.picture) + ending);
        }
        return all;
    }();
    return names[size_t(&namesOf(kind) - kKinds)];
}

}  // namespace

const char* MonsterKindType(SMonsterKind kind) { return namesOf(kind).type; }

void AddMonsterKindPictures(SSamplePackage& resources) {
    for (const SKindNames& names : kKinds)
        for (int pose = 0; pose < kMonsterPoses; ++pose)
            resources.pictures.push_back(
                {pictureNames(names.kind)[size_t(pose)].c_str(), MonsterPicture(names.kind, SMonsterPose(pose))});
}

void AddMonsterKinds(SMonsterTable& monsters) {
    for (const SKindNames& names : kKinds) {
        auto kind = std::make_unique<SMonsterBaseType>();
        kind->m_name.Set(names.type);
        const std::vector<std::string>& pictures = pictureNames(names.kind);
        for (const std::string& picture : pictures) kind->m_pictureNames.Append(picture.c_str());
        // The seventh, the picture people show from the front, stands for the standing one.
        kind->m_pictureNames.Append(pictures[0].c_str());
        kind->m_sounds[0] = kGoblinAttackSound;
        kind->m_sounds[1] = kGoblinHurtSound;
        kind->m_sounds[2] = kGoblinDeathSound;
        kind->m_creatureSound = names.voice;
        if (names.kind == SMonsterKind::Archer) {
            kind->m_missile = "bres_fpsarrowcoming";
            kind->m_attackKind = kMissileAttack;
        }
        monsters.Add(std::move(kind));
    }
}
