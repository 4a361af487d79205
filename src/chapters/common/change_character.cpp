/*
 * Flips the control flags of both heroes, then takes the hero who now has control through the same
 * stages: follow targets and camera in `Lead`, the interface in `TakeOver`, and an animation in
 * `Greet`. Going to DD also frees him first and records how Kyo rides on his head.
 */
#include "chapters/common/change_character.h"

#include "chapters/common/dd_character.h"
#include "chapters/common/kyo_character.h"
#include "heroes/follow_object.h"

bool ChangeCharacter::Switch() {
    KyoCharacter& kyo = *KyoCharacter::Get();
    DDCharacter& dd = *DDCharacter::Get();
    SwapControl(kyo, dd) ? ToKyo(kyo, dd) : ToDD(kyo, dd);
    return true;
}

bool ChangeCharacter::SwapControl(KyoCharacter& kyo, DDCharacter& dd) {
    // Both flags are flipped, not set, so just one hero ends up in control only if just one was
    // before.
    kyo.canControl = !kyo.canControl;
    dd.canControl = !dd.canControl;
    return kyo.canControl;
}

void ChangeCharacter::ToKyo(KyoCharacter& kyo, DDCharacter& dd) {
    Lead(kyo, dd);
    TakeOver(kyo);
    Greet(kyo);
}

void ChangeCharacter::ToDD(KyoCharacter& kyo, DDCharacter& dd) {
    ReleaseDD(dd);
    Lead(dd, kyo);
    Greet(dd);

    kyo.isOnHead = kyo.StandsOn("Head");
    if (kyo.isOnHead) {
        dd.headAnchor->SetPosition(kyo.Position());
        // True when both face the same way: with both `flipX` true it is true, with one of them
        // false it is false.
        dd.flipRelative = dd.ani->flipX == kyo.ani->flipX;
    }
    TakeOver(dd);
}

void ChangeCharacter::Lead(Hero& leader, Hero& leftBehind) {
    // A hero who may not follow keeps the target he had, while the leader's is cleared in either
    // case.
    if (MayFollow(leftBehind)) leftBehind.follow->SetTarget(leader.ani);
    leader.follow->SetTarget(nullptr);
    AimCamera(leader);
}

bool ChangeCharacter::MayFollow(const Hero& hero) const {
    return hero.canFollow;
}

void ChangeCharacter::ReleaseDD(DDCharacter& dd) {
    dd.specialState = false;
}

void ChangeCharacter::AimCamera(const Hero& hero) {
    if (PointCameraAt(hero) && hero.ifChangeCameraY) EaseCameraHeight(hero.cameraTargetY);
}

void ChangeCharacter::TakeOver(Hero& hero) {
    hero.SetMove(false);
    MakeCurrent(hero);
    OfferThrowButton();
}

void ChangeCharacter::Greet(KyoCharacter& kyo) {
    // With his animation locked he gets control at once, and no greeting is played.
    if (kyo.dontChangeState) {
        kyo.canControl = true;
    } else {
        AwaitAnimation(kyo, "KYO_switchcharacter");
    }
}

void ChangeCharacter::Greet(DDCharacter& dd) {
    AwaitAnimation(dd, "DD_switchcharacter");
    if (dd.splitBody) dd.aniStateListener->ChangeToState("DD_stay_feet", 1, true);
}
