#pragma once
// The sounds the game's own code plays by name, so every sound package must hold them. Each name is
// written here only: the callers, the tests and the sample package all take it from here, so a renamed
// sound cannot leave one of them playing silence.

// The interface's clicks: choosing, confirming, and a key of the on-screen keyboard.
inline constexpr const char* kClickSound = "bsnd_click";
inline constexpr const char* kConfirmSound = "bsnd_clickh";
inline constexpr const char* kKeyClickSound = "bsnd_clicks";

// Books and letters opened, leafed and closed (a letter makes one sound both ways).
inline constexpr const char* kBookPageSound = "bsnd_bookpage";
inline constexpr const char* kBookOpenSound = "bsnd_bookopen";
inline constexpr const char* kBookCloseSound = "bsnd_bookclose";
inline constexpr const char* kLetterSound = "bsnd_letteropenclose";

// The rest scene's fire, which burning doors and stairs crackle with too, and the voyage's sea.
inline constexpr const char* kFireSound = "bsnd_fire";
inline constexpr const char* kShipTravelSound = "bsnd_shiptravel";

// The tools: a hammer's ring or thud, a lock giving way, a pick scraping, a trap disarmed or not, a brew
// fizzling or poured, a potion drunk.
inline constexpr const char* kRepairedSound = "bsnd_repairok";
inline constexpr const char* kRepairFailedSound = "bsnd_repairfail";
inline constexpr const char* kLockOpenSound = "bsnd_lockout";
inline constexpr const char* kLockpickTrySound = "bsnd_lockpicktry";
inline constexpr const char* kDisarmedSound = "bsnd_lockdisarmok";
inline constexpr const char* kDisarmTrySound = "bsnd_lockdisarmtry";
inline constexpr const char* kBrewFailedSound = "bsnd_alchemyfailed";
inline constexpr const char* kFillPotionSound = "bsnd_fillpotion";
inline constexpr const char* kDrinkSound = "bsnd_drink";

// The pack: a piece put on, an item dropped or picked up, coins taken, a bag or container opened and closed.
inline constexpr const char* kWearSound = "bsnd_wear";
inline constexpr const char* kDropSound = "bsnd_drop";
inline constexpr const char* kPickUpSound = "bsnd_pickup";
inline constexpr const char* kMoneySound = "bsnd_money";
inline constexpr const char* kBagOpenSound = "bsnd_bagopen";
inline constexpr const char* kBagCloseSound = "bsnd_bagclose";

// The card game: a card chosen, played, and striking.
inline constexpr const char* kCardSelectSound = "bsnd_cardselect";
inline constexpr const char* kCardSound = "bsnd_card";
inline constexpr const char* kCardDamageSound = "bsnd_carddamage";

// Doors and switches: a city door shut behind the player, opened and closed in the street; a dungeon door
// that will not move or that shut; the lever and the hidden switch, turned on and off.
inline constexpr const char* kCityDoorCloseSound = "bsnd_cdoorclose";
inline constexpr const char* kCityDoorOpenSound = "bsnd_cdooropen";
inline constexpr const char* kCityDoorClosedSound = "bsnd_cdoorclosed";
inline constexpr const char* kDoorLockedSound = "bsnd_ddoorlocked";
inline constexpr const char* kDoorClosedSound = "bsnd_ddoorcloseok";
inline constexpr const char* kLeverOnSound = "bsnd_switchlargeon";
inline constexpr const char* kLeverOffSound = "bsnd_switchlargeoff";
inline constexpr const char* kSecretSwitchOnSound = "bsnd_switchsecreton";
inline constexpr const char* kSecretSwitchOffSound = "bsnd_switchsecretoff";

// A trap springing and setting itself again; a flower torn from its stem.
inline constexpr const char* kTrapSound = "bsnd_trap";
inline constexpr const char* kTrapResetSound = "bsnd_trapback";
inline constexpr const char* kTearFlowerSound = "bsnd_tearflower";

// The way between places: bare footsteps where the floor names none, stairs booted and bare, ladders, a
// fall, the teleport's rush.
inline constexpr const char* kBareStepRightSound = "bsnd_stepbarefoot-right";
inline constexpr const char* kBareStepLeftSound = "bsnd_stepbarefoot-left";
inline constexpr const char* kStairUpSound = "bsnd_stairup";
inline constexpr const char* kStairUpBareSound = "bsnd_stairupbare";
inline constexpr const char* kStairDownSound = "bsnd_stairdown";
inline constexpr const char* kStairDownBareSound = "bsnd_stairdownbare";
inline constexpr const char* kLadderUpSound = "bsnd_ladderup";
inline constexpr const char* kLadderDownSound = "bsnd_ladderdown";
inline constexpr const char* kFallMaleSound = "bsnd_fallmale";
inline constexpr const char* kFallFemaleSound = "bsnd_fallfemale";
inline constexpr const char* kTeleportSound = "bsnd_spellteleport";

// Fighting: a spell cast, a blow landing (poisoned or not), a blow missing.
inline constexpr const char* kSpellCastSound = "bsnd_spellcast0";
inline constexpr const char* kClubHitSound = "bsnd_hitclub";
inline constexpr const char* kPoisonHitSound = "bsnd_hitpoison";
inline constexpr const char* kBlowMissedSound = "bsnd_hitmiss";

// The weather: rain light and heavy, thunder near and far.
inline constexpr const char* kRainSound = "bsnd_rain";
inline constexpr const char* kHeavyRainSound = "bsnd_rainheavy";
inline constexpr const char* kThunderCloseSound = "bsnd_thunderclose";
inline constexpr const char* kThunderFarSound = "bsnd_thunderfar";

// The player's fortunes: a level gained or lost, and the first moment of being drunk.
inline constexpr const char* kLevelGainedSound = "bsnd_newlevel";
inline constexpr const char* kLevelLostSound = "bsnd_loselevel";
inline constexpr const char* kDrunkSound = "bsnd_ambientman4";
