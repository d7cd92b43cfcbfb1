#include "tools/sampledata/audio_packages.h"

#include "data/world/sound_table.h"
#include "engine/audio/sound_names.h"
#include "engine/files/file_layer.h"
#include "tools/sampledata/sample_ambient_sounds.h"
#include "tools/sampledata/sample_music.h"
#include "tools/sampledata/sample_package.h"
#include "tools/sampledata/sample_scenes.h"
#include "tools/sampledata/wave_writer.h"

namespace {

constexpr int kRate = 22050;

std::unique_ptr<SSoundType> makeSound(const char* name, std::vector<int16_t> values) {
    auto sound = std::make_unique<SSoundType>();
    sound->name = name;
    sound->sampleImage = MakeWave(kRate, 1, values);
    return sound;
}

// `addMore` puts the package's other tables in, when it has any.
bool writePackage(const SFileFolder& folder, const char* fileName, const char* identifier, const char* title,
                  SSoundTable& table, std::string& error, void (*addMore)(SSamplePackage&) = nullptr) {
    SSamplePackage package;
    package.identifier = identifier;
    package.name = title;
    package.tables[SModuleTable::Sounds] = table.Write(package.version);
    if (addMore) addMore(package);
    if (package.Write(folder, fileName)) return true;
    error = "cannot write " + folder.Resolve((std::string(fileName) + ".pdb").c_str());
    return false;
}

}  // namespace

bool WriteSoundPackage(const SFileFolder& folder, std::string& error) {
    SSoundTable table;
    // The interface's three clicks: choosing, confirming, keyboard keys.
    table.AddSound(makeSound(kClickSound, FadingTone(kRate, 1200, 0.03, 9000)));
    table.AddSound(makeSound(kConfirmSound, FadingTone(kRate, 800, 0.06, 9000)));
    table.AddSound(makeSound(kKeyClickSound, FadingTone(kRate, 1600, 0.02, 7000)));
    // The spell book's page and cover, the rest scene's fire and the voyage's sea, the last two
    // played in loops.
    table.AddSound(makeSound(kBookPageSound, FadingNoise(kRate, 0.12, 4000)));
    table.AddSound(makeSound(kBookCloseSound, FadingNoise(kRate, 0.2, 9000)));
    table.AddSound(makeSound(kFireSound, FadingNoise(kRate, 1.0, 3000)));
    table.AddSound(makeSound(kShipTravelSound, FadingTone(kRate, 180, 2.0, 5000)));
    // Bare footsteps, right and left.
    table.AddSound(makeSound(kBareStepRightSound, FadingNoise(kRate, 0.08, 3000)));
    table.AddSound(makeSound(kBareStepLeftSound, FadingNoise(kRate, 0.07, 2600)));
    // Shod footsteps: a sharp knock on stone, a duller one on earth, each foot a little apart.
    table.AddSound(makeSound("bsnd_stepstone-1", FadingNoise(kRate, 0.06, 6000)));
    table.AddSound(makeSound("bsnd_stepstone-2", FadingNoise(kRate, 0.05, 5000)));
    table.AddSound(makeSound("bsnd_stepearth-1", FadingTone(kRate, 140, 0.09, 7000)));
    table.AddSound(makeSound("bsnd_stepearth-2", FadingTone(kRate, 120, 0.08, 6000)));
    // The teleport's rush; stairs up and down, booted and bare.
    table.AddSound(makeSound(kTeleportSound, FadingTone(kRate, 600, 0.8, 7000)));
    table.AddSound(makeSound(kStairUpSound, FadingNoise(kRate, 0.6, 6000)));
    table.AddSound(makeSound(kStairUpBareSound, FadingNoise(kRate, 0.6, 4000)));
    table.AddSound(makeSound(kStairDownSound, FadingNoise(kRate, 0.6, 6000)));
    table.AddSound(makeSound(kStairDownBareSound, FadingNoise(kRate, 0.6, 4000)));
    // The tools: a hammer's ring or thud, a lock giving way or a pick scraping, a brew fizzling or
    // poured, and a book or a letter opened, leafed and closed.
    table.AddSound(makeSound(kRepairedSound, FadingTone(kRate, 1500, 0.25, 9000)));
    table.AddSound(makeSound(kRepairFailedSound, FadingTone(kRate, 220, 0.2, 9000)));
    table.AddSound(makeSound(kLockOpenSound, FadingTone(kRate, 900, 0.15, 9000)));
    table.AddSound(makeSound(kLockpickTrySound, FadingNoise(kRate, 0.08, 5000)));
    table.AddSound(makeSound(kBrewFailedSound, FadingNoise(kRate, 0.5, 6000)));
    table.AddSound(makeSound(kFillPotionSound, FadingTone(kRate, 600, 0.4, 6000)));
    table.AddSound(makeSound(kBookOpenSound, FadingNoise(kRate, 0.25, 7000)));
    table.AddSound(makeSound(kLetterSound, FadingNoise(kRate, 0.15, 5000)));
    table.AddSound(makeSound(kBlowMissedSound, FadingNoise(kRate, 0.15, 5000)));
    table.AddSound(makeSound(kThunderCloseSound, FadingNoise(kRate, 1.5, 14000)));
    // The pack: closed, a piece put on, an item dropped or picked up, coins taken.
    table.AddSound(makeSound(kBagCloseSound, FadingNoise(kRate, 0.2, 6000)));
    table.AddSound(makeSound(kWearSound, FadingNoise(kRate, 0.1, 5000)));
    table.AddSound(makeSound(kDropSound, FadingTone(kRate, 300, 0.12, 8000)));
    table.AddSound(makeSound(kPickUpSound, FadingTone(kRate, 700, 0.08, 7000)));
    table.AddSound(makeSound(kMoneySound, FadingTone(kRate, 2000, 0.2, 7000)));
    // The play screen's own actions: the bag opened, a potion drunk, a trap disarmed or not.
    table.AddSound(makeSound(kBagOpenSound, FadingNoise(kRate, 0.2, 6000)));
    table.AddSound(makeSound(kDrinkSound, FadingTone(kRate, 400, 0.3, 6000)));
    table.AddSound(makeSound(kDisarmedSound, FadingTone(kRate, 1400, 0.2, 8000)));
    table.AddSound(makeSound(kDisarmTrySound, FadingNoise(kRate, 0.1, 5000)));
    // A blow landing, poisoned or not, and the cast of a spell.
    table.AddSound(makeSound(kClubHitSound, FadingNoise(kRate, 0.2, 12000)));
    table.AddSound(makeSound(kPoisonHitSound, FadingTone(kRate, 260, 0.3, 10000)));
    table.AddSound(makeSound(kSpellCastSound, FadingTone(kRate, 1000, 0.5, 8000)));
    // A level won or lost, and a drunk's hiccup.
    table.AddSound(makeSound(kLevelGainedSound, FadingTone(kRate, 880, 0.8, 9000)));
    table.AddSound(makeSound(kLevelLostSound, FadingTone(kRate, 110, 0.8, 9000)));
    table.AddSound(makeSound(kDrunkSound, FadingTone(kRate, 240, 0.25, 8000)));
    // Doors: a house door opened, refused or shut behind the player; a dungeon door locked or
    // falling shut.
    table.AddSound(makeSound(kCityDoorOpenSound, FadingNoise(kRate, 0.4, 6000)));
    table.AddSound(makeSound(kCityDoorClosedSound, FadingTone(kRate, 160, 0.2, 9000)));
    table.AddSound(makeSound(kCityDoorCloseSound, FadingNoise(kRate, 0.3, 8000)));
    table.AddSound(makeSound(kDoorLockedSound, FadingTone(kRate, 200, 0.15, 9000)));
    table.AddSound(makeSound(kDoorClosedSound, FadingTone(kRate, 90, 0.4, 11000)));
    // Levers and secret switches thrown either way, a trap sprung and set again, a flower picked.
    table.AddSound(makeSound(kLeverOnSound, FadingTone(kRate, 500, 0.2, 9000)));
    table.AddSound(makeSound(kLeverOffSound, FadingTone(kRate, 400, 0.2, 9000)));
    table.AddSound(makeSound(kSecretSwitchOnSound, FadingNoise(kRate, 0.5, 5000)));
    table.AddSound(makeSound(kSecretSwitchOffSound, FadingNoise(kRate, 0.45, 4500)));
    table.AddSound(makeSound(kTrapSound, FadingNoise(kRate, 0.3, 13000)));
    table.AddSound(makeSound(kTrapResetSound, FadingTone(kRate, 700, 0.2, 6000)));
    table.AddSound(makeSound(kTearFlowerSound, FadingNoise(kRate, 0.1, 4000)));
    // Travel through a pit, down or up a ladder.
    table.AddSound(makeSound(kFallMaleSound, FadingTone(kRate, 150, 0.6, 10000)));
    table.AddSound(makeSound(kFallFemaleSound, FadingTone(kRate, 300, 0.6, 10000)));
    table.AddSound(makeSound(kLadderDownSound, FadingNoise(kRate, 0.5, 5000)));
    table.AddSound(makeSound(kLadderUpSound, FadingNoise(kRate, 0.5, 5500)));
    // The card game: a card chosen, a card played, damage dealt.
    table.AddSound(makeSound(kCardSelectSound, FadingNoise(kRate, 0.05, 4000)));
    table.AddSound(makeSound(kCardSound, FadingNoise(kRate, 0.12, 6000)));
    table.AddSound(makeSound(kCardDamageSound, FadingTone(kRate, 180, 0.3, 11000)));
    // The goblins' cry as they strike, their yelp when struck and their dying wail.
    table.AddSound(makeSound(kGoblinAttackSound, FadingTone(kRate, 330, 0.2, 8000)));
    table.AddSound(makeSound(kGoblinHurtSound, FadingTone(kRate, 520, 0.15, 8000)));
    table.AddSound(makeSound(kGoblinDeathSound, FadingTone(kRate, 180, 0.6, 9000)));
    // A goblin's mutter and a brute's growl, heard now and then near them.
    table.AddSound(makeSound(kGoblinVoiceSound, FadingTone(kRate, 260, 0.35, 6000)));
    table.AddSound(makeSound(kBruteVoiceSound, FadingNoise(kRate, 0.5, 7000)));
    AddAmbientSounds(table, kRate);
    return writePackage(folder, "BrimvaleSound", "bsnd", "Brim Vale sounds", table, error);
}

bool WriteMusicPackage(const SFileFolder& folder, std::string& error) {
    SSoundTable table;
    table.AddBank(std::make_unique<SMusicBank>(SampleBank()));
    for (SMusicSong& song : SampleSongs()) table.AddSong(std::make_unique<SMusicSong>(std::move(song)));
    return writePackage(folder, "BrimvaleMusic", "bmus", "Brim Vale music", table, error, AddSampleCredits);
}
