#pragma once
/// What Kyo does with the town's five small things: the screw, the key, the chef's eye, the wire and the bulb.

class KYO_Character02;

namespace KyoHands {

/// From the ground: whichever of the screw, the key and the eye his `pickUpItemTriggerID` names.
void PickUp(KYO_Character02& kyo);
/// Whatever he carries. For the wire, that means plugging it into the happy robot.
void Throw(KYO_Character02& kyo);

void InsertKey(KYO_Character02& kyo);
void TakeWire(KYO_Character02& kyo);
void TakeEye(KYO_Character02& kyo);
void InsertEye(KYO_Character02& kyo);

void TakeBulb(KYO_Character02& kyo);
void MoveBulbToLeftHand();
/// At the top of a ladder he shows the bulb in front of him; at its foot it goes behind him again.
void HoldBulbUp(KYO_Character02& kyo);
void LowerBulb(KYO_Character02& kyo);
void GiveBulbToDD(KYO_Character02& kyo);

}  // namespace KyoHands
