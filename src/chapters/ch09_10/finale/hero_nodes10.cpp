/*
 * Hands control between Kyo and his partners, lists the ladder entrances, moves the camera's
 * vertical limits and holds followers back. A switch first takes control from the heroes in the
 * scene, then swaps the follow targets: the one taken over stops following, and Kyo or DD, when
 * left behind, is sent after the new hero unless specialState holds him. SceneController's
 * curCharacter says who is played, and the camera volumes read it too. Taking over either waits
 * for an animation or happens at once, and the branches differ in who sets canControl again.
 */
#include "chapters/ch09_10/finale/hero_nodes10.h"

#include <cmath>

#include "camera/camera_controller.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "platform/audio/audio.h"

namespace {

/// A follower stays where he is while the other is this much higher or lower.
constexpr float kStorey = 2;

}  // namespace

// The base rules and the ladder come first. The last rule also protects ToHuman, which uses human
// Jamie without looking whether she is there.
bool ChangeCharacter10::Refuses() const {
    const SceneController& story = SceneController::Get();
    if (ChangeCharacter::Refuses() || story.curCharacter->WhetherClimbLadder()) return true;
    // Once human Jamie is chosen, Kyo has nobody to hand over to until she has come into the scene.
    const bool wantsHuman =
        story.CurCharacterID() == kKyo && UIController::Instance->changeCha->exchangeJamie && story.selectHuman;
    return wantsHuman && !story.GetCharacterByID(kHumanJamie);
}

// Returns true on every path. The hero is read before anything changes, because the branches below
// replace curCharacter.
bool ChangeCharacter10::Switch() {
    SceneController& story = SceneController::Get();
    // Some of the four may be absent from the scene, so each is looked up and tested. Whoever ends
    // up in control must be given canControl again afterwards.
    for (const int hero : {kKyo, kDD, kJamie, kHumanJamie}) {
        if (const Ref<Character> found = story.GetCharacterByID(hero)) found->canControl = false;
    }

    const int from = story.CurCharacterID();
    if (from != kKyo) {
        BackToKyo(from);
        return true;
    }
    if (!UIController::Instance->changeCha->exchangeJamie) {
        ToDD();
    } else if (story.selectHuman) {
        ToHuman();
        return true;
    } else if (!ToJamie()) {
        // ToJamie has then already made her current and offered the throw button, so the shared
        // ending is skipped.
        return true;
    }
    // ToDD and ToJamie have put the new hero into curCharacter by now; called any earlier, this
    // would get Kyo.
    MakeCurrent(*story.curCharacter);
    OfferThrowButton();
    return true;
}

// Human Jamie needs no case of her own here. With fixedTarget cleared, Jamie's step moves her
// target after the played hero again instead of leaving it where it was sent.
void ChangeCharacter10::BackToKyo(int from) {
    KYO_Character10& kyo = *KYO_Character10::Get();
    if (from == kJamie) Jamie_Character10::Get()->fixedTarget = false;
    if (from == kDD) {
        DD_Character10& dd = *DD_Character10::Get();
        if (!dd.specialState) dd.follow->SetTarget(kyo.ani);
    }
    kyo.follow->SetTarget(nullptr);
    AimCamera(kyo);
    TakeOver(kyo);
    // Jamie's own step also stops this sound when she is not current, but it returns early under
    // specialState or without canFollow, so the sound is ended here.
    Audio::Stop("JamieFly");
    Greet(kyo);
}

void ChangeCharacter10::ToDD() {
    KYO_Character10& kyo = *KYO_Character10::Get();
    DD_Character10& dd = *DD_Character10::Get();
    dd.follow->SetTarget(nullptr);
    // Under specialState Kyo keeps whatever target he had.
    if (!kyo.specialState) kyo.follow->SetTarget(dd.ani);
    AimCamera(dd);
    Greet(dd);
    // If Kyo stands on a head as control passes, the anchor is set to his exact position, and
    // flipRelative keeps whether the two face the same way: both flipped or both unflipped gives
    // true.
    kyo.isOnHead = kyo.StandsOn("Head");
    if (kyo.isOnHead) {
        dd.headAnchor->SetPosition(kyo.Position());
        dd.flipRelative = dd.ani->flipX == kyo.ani->flipX;
    }
    dd.SetMove(false);
    SceneController::Get().curCharacter = dd;
}

void ChangeCharacter10::ToHuman() {
    KYO_Character10& kyo = *KYO_Character10::Get();
    Character& human = *SceneController::Get().GetCharacterByID(kHumanJamie);
    if (!kyo.specialState) kyo.follow->SetTarget(human.ani);
    // She has no greeting to wait for: she is the player's at once.
    PointCameraAt(human);
    // Switch has just cleared canControl for everyone, so it is set by hand here, together with
    // the flag that marks the change as done.
    human.aniStateListener->changeComplete = true;
    human.canControl = true;
    MakeCurrent(human);
    OfferThrowButton();
}

// StopFollow turns canFollow off, so her step holds her target at her own place until the flag is
// set again.
bool ChangeCharacter10::ToJamie() {
    KYO_Character10& kyo = *KYO_Character10::Get();
    Jamie_Character10& jamie = *Jamie_Character10::Get();
    if (!kyo.specialState) kyo.follow->SetTarget(jamie.ani);
    jamie.fixedTarget = true;
    jamie.StopFollow();
    PointCameraAt(jamie);
    jamie.SetMove(false);
    // With her animation locked, the switching animation is not awaited. Both flags are restored
    // here instead: canControl was cleared by Switch, canFollow by StopFollow just above.
    if (jamie.dontChangeState) {
        jamie.canControl = jamie.canFollow = true;
        MakeCurrent(jamie);
        OfferThrowButton();
        return false;
    }
    AwaitAnimation(jamie, "jamie_switchcharacter3");
    SceneController::Get().curCharacter = jamie;
    return true;
}

// Each ladder appears twice, once for the trigger at its foot and once for the one at its top.
ClimbLadder10::ClimbLadder10() {
    using namespace Finale::Zone;
    entrances = {
        {.trigger = kFirstLadderFoot, .ladder = "Ladder0", .end = End::Bottom},
        {.trigger = kFirstLadderTop, .ladder = "Ladder0", .end = End::Top},
        {.trigger = kSecondLadderFoot, .ladder = "Ladder1", .end = End::Bottom},
        {.trigger = kSecondLadderTop, .ladder = "Ladder1", .end = End::Top},
    };
}

void ChangeCameraVerticalBorder10::OnCreate() {
    m_CameraController = CameraController::Get();
}

// The shape may sit on a child of the hero, so the character is sought among the parents. A
// follower who passes through changes nothing.
void ChangeCameraVerticalBorder10::OnTriggerEnter(Shape& other) {
    const Ref<Character> hero = other.Owner().GetInParents<Character>();
    if (!hero || hero->ID() != SceneController::Get().CurCharacterID()) return;
    m_CameraController->topPos->SetPosition(topPos);
    m_CameraController->bottomPos->SetPosition(bottomPos);
    // Jamie is looked up until she is found and then kept. While she is absent only the camera
    // gets the new heights.
    if (!m_Jamie) m_Jamie = Jamie_Character10::Get();
    if (!m_Jamie) return;
    m_Jamie->cameraTopPos->SetPosition(topPos);
    m_Jamie->cameraBottomPos->SetPosition(bottomPos);
}

// Both Kyo and DD must be in the scene before anyone follows.
void Scene10FollowObject::Step() {
    const Ref<KYO_Character10> kyo = KYO_Character10::Get();
    if (!kyo || !DD_Character10::Get()) return;
    if (m_Cha->specialState || kyo->pickedByJamie) return;
    if (judgeHeight) {
        if (!GetTarget()) return;
        // The gap counts from exactly two units: a target at y 5 stops a follower at y 3, but not
        // one at y 3.5. The velocity is cleared because the base step, which is skipped here,
        // cannot do it.
        if (std::abs(GetTarget()->Position().y - Position().y) >= kStorey) {
            m_Cha->velocity = Vec3(0);
            return;
        }
    }
    FollowObject::Step();
}
