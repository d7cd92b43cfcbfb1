#pragma once
// The play screen's layout record and the ids of its controls in it. The play screen places and
// answers them, the viewport reads where the 3-D view lies, and the sample data writes the layout:
// one numbering for all three, so a control cannot be written where the screen no longer looks.
#include <cstdint>

namespace play_controls {

inline constexpr uint32_t kLayout = 43;

inline constexpr uint32_t kPortrait = 36;
// The band the controls lie on, and its second part on the screens that split it.
inline constexpr uint32_t kPanel = 534;
inline constexpr uint32_t kSecondPanel = 721;
inline constexpr uint32_t kAutomap = 535;
// The movement buttons, in the order the two rows of three show them.
inline constexpr uint32_t kTurnLeft = 536;
inline constexpr uint32_t kForward = 537;
inline constexpr uint32_t kTurnRight = 538;
inline constexpr uint32_t kStrafeLeft = 539;
inline constexpr uint32_t kBack = 540;
inline constexpr uint32_t kStrafeRight = 541;
// The action buttons and the two bars between them.
inline constexpr uint32_t kAttack = 542;
inline constexpr uint32_t kSpellBook = 543;
inline constexpr uint32_t kHpBar = 544;
inline constexpr uint32_t kManaBar = 545;
inline constexpr uint32_t kPotions = 546;
inline constexpr uint32_t kRest = 547;
// The compass strip inside its frame.
inline constexpr uint32_t kCompass = 548;
inline constexpr uint32_t kCompassBorder = 549;
// Where the 3-D view lies.
inline constexpr uint32_t kView = 550;

}  // namespace play_controls
