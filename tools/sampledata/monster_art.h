#pragma once
// The sample world's monsters, one look for each kind, in each pose the 3-D view shows a monster
// in: standing, the two steps of a walk, winding up a blow, striking it, and hurt. The goblin
// carries a knife, the cave brute (taller and broader) a club, the archer a bow, and the shaman a
// staff whose stone glows as the spell is cast.
#include <cstdint>
#include <vector>

enum class SMonsterKind { Goblin, CaveBrute, Archer, Shaman };
inline constexpr SMonsterKind kMonsterKinds[] = {SMonsterKind::Goblin, SMonsterKind::CaveBrute, SMonsterKind::Archer,
                                                 SMonsterKind::Shaman};

// In the order of a monster type's first six pictures.
enum class SMonsterPose { Stand, Step, Stride, WindUp, Strike, Hurt };
inline constexpr int kMonsterPoses = 6;

// The kind in the pose, enlarged to the size the sample world's creatures stand at.
std::vector<uint8_t> MonsterPicture(SMonsterKind kind, SMonsterPose pose);
