#pragma once
/// The longer tests and the steps of `Scene06Condition`, in a source file for each place, and the questions that
/// they all ask.

#include "chapters/ch06/dd06.h"
#include "chapters/ch06/kyo06.h"
#include "chapters/common/conditions.h"

class UI_Hamburg;
struct KyoLadders;

namespace Ship {

// The questions, shared by every place (ship_questions.cpp). A hero who is not aboard is never ready, never
// inside anything and carries nothing.

/// Kyo and DD as this chapter has them, or empty.
Ref<KYO_Character06> Kyo();
Ref<DD_Character06> DD();
/// The interaction button, and the throw button.
bool E();
bool T();
/// This prompt's press, or none at all: a test that a press alone passes.
bool FieldPressed(int field);
/// Under control and on the ground.
bool IsReady(const Character* hero);
bool IsUnderControl(const Character* hero);
/// He has something in his hands, named by his `pickUpItemTriggerID`, and it is one of these.
bool Carries(const Hero* hero, const std::vector<int>& items);
/// The item's rigid body rests: it still hangs where it started, or somebody carries it.
bool IsFixed(int item);
/// Stops a walk to a tap.
void StopTheWalk();

// Kyo's and DD's hands (carrying_steps.cpp).

bool KyoReachesForItem();
bool KyoReachesForLargeItem();
bool KyoMayThrow();
bool KyoMayPutDownLarge();
/// Kyo reaches for a thing that still hangs where it started.
bool KyoTakesDown(int item);
/// DD reaches for one of the kitchen's things at his hands, his chest, or above his head.
bool DDReachesLow();
bool DDReachesMiddle();
bool DDReachesHigh();
bool DDReachesForBridgeOrPipe();
bool DDTakesDown(int item);
bool DDMayPutDown();
bool DDMayPutDownLong();
/// Whoever can reach the door bar on its window is about to take it down.
bool ReachForDoorBar();

// Outside, the electric room and its pipes (electric_room_steps.cpp).

/// The ship's ladders, as the condition node asks about them.
const KyoLadders& Ladders();
bool EntersElectricRoom();
bool AsksAboutPipe();
bool ReachesForPipe();
bool TakesPipe();
bool FitsPipe();
void ShowPipeCheck();
bool HoldsFittedPipe();
bool AllPipesFitted();
void BringCameraBack();

// The memory, the cinema and the theatre (memory_steps.cpp).

bool LaysBridge();
bool StartsRescue();
bool KyoIsReadyForRescue();
bool RescueBegins();
bool UsesArcade();
bool RingsArcadeTicket();
bool TalksToTimeRobot();
void EnterTheater();
void BackTheater();
void ProcessEnterTheater();
void ProcessBackTheater();
void SeatJamie();

// The restaurant, the guard, the ship and the end (restaurant_steps.cpp).

bool EntersRestaurant();
bool UsesNapkinBox(Who who);
bool TalksToCook();
bool LeavesRestaurant();
bool NapkinBoxIsEmpty();
/// The panel of the burger's ingredients, while it shows.
Ref<UI_Hamburg> BurgerPanel();
bool GuardHoldsBurger();
bool GuardHasBeenAsked();
bool ComesToGuard();
bool TalksToGuard();
bool EntersCockpit();
bool LetsJamieFollow();

// Setting the ship up again for a chapter resumed at a checkpoint (setup_steps.cpp).

void InitStart();
void InitElectricRoom();
void InitCinema();
void InitBackTheater();
void InitRestaurant();
void InitShipCockpit();
void EnterCinemaInit();
void EnterElectricRoomInit();

}  // namespace Ship
