/*
 * Reacts to shapes entering volumes and to finished animations by setting flags on Kyo, Jamie and
 * the scene's fields. Most volumes ask IsKyosBody, so that other shapes pass without effect;
 * AddForceByTrigger instead takes anything with a rigid body. The two volumes that govern
 * following are told apart by input: one answers to up, the other to down.
 */
#include "chapters/ch09_10/finale/props10.h"

#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "core/scene_controller.h"
#include "heroes/follow_object.h"
#include "heroes/input_controller.h"
#include "interaction/body.h"
#include "interaction/interactive_field_test.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/trees/behaviour_tree.h"

namespace {

bool IsKyosBody(const Shape& shape) {
    return TriggerIDOf(shape) == kKyoBodyTrigger;
}

}  // namespace

void TriggerDialog10::OnStart() {
    m_Collider = Sibling<BoxShape>();
    KYO_Character10::Get()->ani->State().Subscribe(*this);
}

void TriggerDialog10::HandleComplete(AnimationState& state, int trackIndex, int /*loopCount*/) {
    // Asked of the animation that completed, which the platform names even if Kyo's listener has moved on from it.
    const std::string& completed = state.Current(trackIndex);
    // Each trigger hears Kyo's animations whether it has been entered or not, so the end of any of
    // these talks clears splitBody, whichever trigger set it.
    if (completed == "KYO_talk1" || completed == "KYO_talk2" || completed == "KYO_talk4") {
        KYO_Character10::Get()->splitBody = false;
    }
}

void TriggerDialog10::OnTriggerEnter(Shape& other) {
    if (!IsKyosBody(other)) return;
    // Switched off before anything else happens, so the line is said once.
    m_Collider->SetEnabled(false);
    const bool byKyo = targetId == kKyo;
    if (byKyo) {
        KYO_Character10::Get()->splitBody = true;
    } else {
        Jamie_Character10::Get()->dontChangeState = true;
    }
    DialogueMgr::Get()->AddDialogue(
        targetId, textId, {.boneName = byKyo ? "" : "bone5", .locType = LocationType::RightTop, .checkFlip = true});
    SceneController::Get().PlayAnimation(targetId, ani);
}

GramophoneAnimationStateListener::GramophoneAnimationStateListener() {
    OnAnimationStart({
        {"poweron", SoundAttached("GramophoneStart")},
        {"poweroff", Silence("GramophoneStart")},
    });
    // The flag changes when the animation ends, so playing is still false during "poweron" and
    // still true during "poweroff".
    OnAnimationComplete({
        {"poweron", [this] { playing = true; }, ThenLoop("play")},
        {"poweroff", [this] { playing = false; }, ThenLoop("stay")},
    });
}

HouseLockerListener::HouseLockerListener() {
    OnAnimationComplete({
        {"KyoHouseLocker_open",
         [this] {
             opened = true;
             SceneController::Get().SetInteractiveFieldByID(Finale::Item::kDesignPaper, true);
         }},
    });
}

void ActiveField::OnTriggerEnter(Shape& other) {
    if (!IsKyosBody(other)) return;
    for (const Ref<Object>& shown : tfs) shown->SetActive(true);
}

void ActiveField::OnTriggerExit(Shape& other) {
    if (!IsKyosBody(other)) return;
    for (const Ref<Object>& shown : tfs) shown->SetActive(false);
}

void AddForceByTrigger::OnTriggerEnter(Shape& other) {
    // The shape may sit on a child of the object that has the body, so the parents are searched
    // too; a shape with no body is ignored.
    const Ref<RigidBody> body = other.Owner().GetInParents<RigidBody>();
    if (!body) return;
    body->AddForce(force);
    body->AddTorque(torque);
}

void KYOClimbUpChinampa::OnTriggerEnter(Shape& other) {
    const Ref<KYO_Character10> kyo = KYO_Character10::Get();
    // Input must point up here, while KYOJamieFollowed needs it to point down; an input of 0 sets
    // off neither.
    if (InputController::Get()->y <= 0 || !kyo->WhetherClimbLadder() || !IsKyosBody(other)) return;
    kyo->follow->forbidFollowed = true;
    Jamie_Character10::Get()->forbidFollowed = true;
    // The flight starts only if its object is there and active; following is forbidden either way.
    const Ref<Object> flight = Find("Scene/Puzzles/Puzzle-5/Behaviours/JamieFlyChinampa");
    if (flight && flight->IsActive()) flight->Get<BehaviourTree>()->SetEnabled(true);
}

void KYOJamieFollowed::OnTriggerEnter(Shape& other) {
    if (InputController::Get()->y >= 0 || !IsKyosBody(other)) return;
    KYO_Character10::Get()->follow->forbidFollowed = forbidFollowed;
    Jamie_Character10::Get()->forbidFollowed = forbidFollowed;
}

Ref<KYOHelmet> KYOHelmet::OfField() {
    return SceneController::Get().GetInteractiveFieldByID(Finale::Zone::kHelmet)->Owner().Parent()->Get<KYOHelmet>();
}

void KYOHelmet::Step() {
    const Ref<Character> kyo = SceneController::Get().GetCharacterByID(kKyo);
    // Off his head, both models keep their last state. On it, one is switched on and the other
    // off: the rear on a ladder, the front otherwise.
    if (!kyo || !isOnHead) return;
    m_OnLadder = kyo->WhetherClimbLadder();
    front->SetActive(!m_OnLadder);
    rear->SetActive(m_OnLadder);
}
