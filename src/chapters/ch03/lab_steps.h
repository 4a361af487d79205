#pragma once
/// The steps that chapter 03's condition node takes, by place.

#include <vector>

#include "chapters/common/conditions.h"
#include "platform/scene/routine.h"

class Hero;
struct KyoLadders;

namespace Lab {

// Ladders
/// The lab's ladders, as the condition node asks about them.
const KyoLadders& Ladders();

// Rooms, and the camera in them
void EnterFromCorridor();
void GoIntoStoreHouse();
void LeaveStoreHouse();
void GoIntoBedroom();
void LeaveBedroom();
/// Puts the camera on the room of the hero under control.
void FrameRoom();
void OpenWayToLift();

// Items
/// He carries it in his hands, as the story last gave it to him.
bool Held(const Hero& hero, int item);
/// It hangs from his hands now.
bool Carries(const Hero& hero, int item);
/// The player reaches for one of these with the hero, who must be under control and on the ground: the first, in
/// the order given, whose prompt was pressed while he stood inside its trigger and that the other hero has not got.
/// The press is used up.
bool PicksUp(Hero& hero, const std::vector<ItemReach>& items);
bool KyoMayThrow();
/// The current hero has the photo frame.
bool CurrentHeroHasPhotoFrame();
bool PlateGoesLeft();
void ArmBoomButton();
/// Neither hero has anything in hand any more: the throw button forgets both and is gone at once, as the lab is left
/// behind, as the retry puts things back, and as the pan reaches the farm.
void TakeThrowButtonAway();

// The scanner and the interface's reading panels
/// The scanner tries the camera held up to it: it lets the heroes on only if the camera faces it.
void ScanCamera();
/// Opens or folds a panel of the interface by its two tweens.
void Unfold(const Ref<Object>& panel, bool open);
/// Hides the card's close button once the card has folded away.
Routine HideCardExit();

// Coming back into the lab at a checkpoint, or for the first time
void SetUpLab();
void PlaceLabItems();
void LookAtLab();
void ResumeAfterScan();

// The lift, and the escape
bool LiftIsDown();
/// Opens the lift's door to the lab, unless it is open.
void CallLift();
void SendLift(bool up);
void RideLift();
void IdleInLift();
void BeginEscape();
void StartCountdown();

// Outside, on the farm and in the villa
void ComeOutOfLab();
/// As `PicksUp`; Jamie stops calling for help once Kyo takes the first.
bool KyoPicksUpAPart(const std::vector<ItemReach>& parts);
/// All three of her parts are back, and she has yet to come to life.
bool JamieIsWhole();
void SpotTurtle();
void StartPanToFarm();
void EndPan();
void ArriveOnFarm();
bool MayEnterVilla();
void PowerUpTurtle();
/// The turtle's screen shows its code, unless it has been entered already.
void ShowCode();
void HideCode();
/// Whether both heroes are dressed for the trip; from now on they may take their things off again.
bool SuitUp();
void StartTurtle();
void Fly();
void LeaveForChapter04();

}  // namespace Lab
