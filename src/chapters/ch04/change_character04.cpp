/*
 * Passes control between Kyo and DD, adjusting stance, head riding and small-object handling
 * around the shared Lead and TakeOver steps.
 */
#include "chapters/ch04/change_character04.h"

#include "chapters/ch04/heroes04.h"

bool ChangeCharacter04::Refuses() const {
    return ChangeCharacter::Refuses() || KyoCharacter::Get()->WhetherClimbLadder();
}

void ChangeCharacter04::ToKyo(KyoCharacter& kyo, DDCharacter& dd) {
    // Whatever he is pushing keeps him busy.
    if (dd.WhetherHoldObject()) dd.specialState = true;
    Lead(kyo, dd);
    TakeOver(kyo);
    kyo.enableTinyObject = false;
    Greet(kyo);
    if (kyo.dontChangeState) return;
    if (!static_cast<DD_Character04&>(dd).holdTurtle) dd.aniStateListener->ChangeToState("DD_stay");
}

void ChangeCharacter04::ToDD(KyoCharacter& kyo, DDCharacter& dd) {
    ReleaseDD(dd);
    Lead(dd, kyo);
    kyo.isOnHead = kyo.StandsOn("Head");
    if (kyo.isOnHead) {
        // The anchor takes Kyo's place at this moment, and flipRelative records whether both face
        // the same way: true if both are flipped or neither is.
        dd.headAnchor->SetPosition(kyo.Position());
        dd.flipRelative = dd.ani->flipX == kyo.ani->flipX;
    }
    dd.SetMove(false);
    kyo.aniStateListener->ChangeToState("KYO_stay1");
    kyo.enableTinyObject = true;
    TakeOver(dd);
    if (static_cast<DD_Character04&>(dd).holdTurtle) {
        dd.canControl = true;
        return;
    }
    Greet(dd);
}
