#pragma once
/// The longer tests and the steps of `Scene09Condition`, in a source file for each place.

class Hero;

namespace Snow {

// storm_steps.cpp: the sleigh and the snowstorm

/// The item, if any, that the player reaches for with Kyo. The cup counts only while it lies free.
bool ReachForItem();
bool ReachForFixedCup();
bool MayThrow();

void StartSleighRun();
/// The player no longer has either hero, the prompts between them close, and `hero` is the one that the story and
/// the camera follow.
void HandOverTo(Hero& hero);
void ProtectKyo();
bool RescueJamie();
/// Jamie hangs in Kyo's hand again, as she did in the storm, for a resume in the room.
void CarryJamieAgain();

// room_steps.cpp: the gas station, the bonfire and on to the next chapter

void SitDD();
void LetJamiePullDD();
void LetJamieFollow();
void ComeIntoTheRoom();
bool InteractWithFire();
void LeaveForNextChapter();

}  // namespace Snow
