#pragma once
/// The longer tests and the steps of `Scene02Condition`, in a source file for each place.

class Seesaw_AnimationStateListener;
struct KyoLadders;

namespace Town {

// street_steps.cpp

/// The town's four ladders, as the ladder node climbs them.
const KyoLadders& Ladders();

void StartTruck();
void StopTruck();
bool TruckHasKey();
bool IsTruckBusy();

void GoIntoRestaurant();
void LeaveRestaurant();
void GoIntoShip();
void LeaveShip();
void GoIntoControlRoom();
void LeaveControlRoom();

/// Whether the player asks Kyo to pick something up. If so it is noted for when his hand gets there.
bool ReachForItem();
bool ReachForKey();
bool MayThrow();
bool CanOnlyLookAtKey();
void ClearBridge();
void TakeThrowButtonAway();
/// True once each time that Kyo comes by.
bool ClaimDuck();
void EndHopefulChat();

// square_steps.cpp

Seesaw_AnimationStateListener& Seesaw();
void FreeSeesaw();
void GrabLift();
void ReleaseLift();
bool WantsToSit();
bool WantsToGetOff();
void SitOnSeesaw();
void GetOffSeesaw();
void TrySeesaw();
void HandOverToFlungKyo();
bool BoardBulbExists();
void BeginBulbHandOver();
void SetBulbInHand(bool inHand);
void ResumePastBridge();

// shop_steps.cpp

void GoIntoShop();
void LeaveShop();
void GoUpstairs();
void GoDownstairs();
void ApproachHappyRobot();
void FrameOutlook();
void ResumeInShop();
void ResumeWithBulb();
void LeaveForSlide();
void LeaveForNextChapter();

}  // namespace Town
