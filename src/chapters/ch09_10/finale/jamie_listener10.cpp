/*
 * Ends and starts of Jamie's animations change what hangs from her arms. The constructor ties
 * clips to the methods below, and these move an item or Kyo under the hero's tinyObject, fasten it
 * to a bone and set the flags that let her fly on. Taking and letting go mirror each other, and
 * both go by the trigger ID, which tells an item from Kyo. Step is separate: while a move is on,
 * it flies her through the hero's own capsule mover until she is close to the target.
 */
#include "chapters/ch09_10/finale/jamie_listener10.h"

#include <algorithm>
#include <array>

#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "chapters/common/carried_items.h"
#include "core/scene_controller.h"
#include "interaction/scene_trigger.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/capsule_mover.h"
#include "platform/skeleton/bone_follower.h"

namespace {

using namespace Finale;

/// What she carries hangs from this bone; what she says is said over the other.
constexpr const char* kCarryBone = "bone19";
constexpr const char* kHeadBone = "bone5";
/// A story's flight ends this close to its point.
constexpr float kArrived = 0.05f;

// PickUpItem and LetGo both check this list, so an item whose trigger ID is not in it is neither
// taken nor put down by them.
constexpr std::array kCarriedItems{10309, Item::kBoxKey, Item::kDesignPaper, Item::kStick, Item::kSpanner};

bool IsCarriedItem(int trigger) {
    return std::ranges::find(kCarriedItems, trigger) != kCarriedItems.end();
}

UI_ThrowController& ThrowButton() {
    return *UIController::Instance->throwCtrl;
}

}  // namespace

Jamie_AnimationStateListener10::Jamie_AnimationStateListener10() {
    // DropForGood runs as its clip starts; the other changes to her load wait for the end of
    // theirs.
    OnAnimationStart({
        // She has no follower of her own here: as a hero she follows by herself.
        {"jamie_fnl", [] {}},
        {"jamie_memoryscene_impatient", SoundAttached("JamieImpatient")},
        {"jamie_memoryscene_impatient3", SoundAttached("JamieImpatient3")},
        {"jamie_choice_O", SoundAttached("JamieToHuman")},
        {{"jamie_surprised2", "jamie_surprised3", "jamie_surprised4"}, SoundHere("JamieSurpriced")},
        {"jamie_choice_pickup4", [this] { DropForGood(); }, SoundHere("jamie_crowbar")},
        {"jamie_up", SoundHere("JamieCatchKYO")},
    });
    // The last entries hand back what was held: the switch press clears specialState and
    // dontChangeState, and the change of hero sets canControl, canFollow and changeComplete
    // together.
    OnAnimationComplete({
        {"jamie_fallingdown4", FaceLeft(), Then("jamie_flystay")},
        {"jamie_LabExterior_fixDD", [this] { ForceChangeToState("jamie_flystay", 0, true); }},
        {"KYO_memoryscene_beginning2", ThenLoop("KYO_memoryscene_beginning2_stay")},
        {"KYO_memoryscene_beginning3", ThenLoop("KYO_memoryscene_beginning3_stay")},
        {"jamie_LabExterior_talk1", ThenLoop("jamie_LabExterior_talk2")},
        {"jamie_LabExterior_talk3", ThenLoop("jamie_LabExterior_talk4")},
        {"jamie_workingground02_presstheswitch3", [this] { m_Cha->specialState = m_Cha->dontChangeState = false; }},
        {"jamie_switchcharacter3", [this] { m_Cha->canControl = m_Cha->canFollow = changeComplete = true; }},
        {"jamie_fnl3", [this] { PickUpItem(); }},
        {"jamie_up", [this] { CatchKyo(); }},
        {"jamie_sit", [this] { LetGo(); }},
    });
    OnEvent({
        {"A_jamie_talk",
         [] {
             DialogueMgr::Get()->AddDialogue(
                 kJamie, 105030, {.boneName = kHeadBone, .canSimu = true, .locType = LocationType::RightTop});
         }},
    });
}

void Jamie_AnimationStateListener10::OnCreate() {
    JamieListener::OnCreate();
    m_Cha = Sibling<Jamie_Character10>();
}

// The item is the one named by pickUpItemTriggerID, which must be set before the clip ends. With
// an item already in her arms, no such trigger or an ID outside the list, nothing changes.
void Jamie_AnimationStateListener10::PickUpItem() {
    Jamie_Character10& jamie = *m_Cha;
    if (jamie.holdTinyObject) return;
    const Ref<SceneTrigger> trigger = SceneController::Get().GetTriggerByID(jamie.pickUpItemTriggerID);
    if (!trigger || !IsCarriedItem(trigger->triggerID)) return;

    // The trigger sits on a child of the item, so the parent is moved and the trigger comes along;
    // LetGo finds it again under tinyObject.
    Object& item = *trigger->Owner().Parent();
    item.SetParent(jamie.tinyObject);
    // An earlier follower would go on pulling the item to its own bone.
    if (const Ref<BoneFollower> old = item.Get<BoneFollower>()) old->Destroy();
    // The spanner is long: it hangs off to the side and keeps upright.
    const bool spanner = trigger->triggerID == Item::kSpanner;
    AttachToBone(item, *jamie.ani,
                 {.bone = kCarryBone, .followBoneRotation = !spanner, .offset = spanner ? Vec3(0.3f, 0, 0) : Vec3(0)});
    item.SetLocalZ(0);
    // holdTinyObject bars the next PickUpItem until LetGo or DropForGood clears it.
    jamie.holdTinyObject = jamie.canFollow = true;
    CloseAsTaken(trigger->triggerID);
    Audio::Play("MetalPicked", Owner());
}

void Jamie_AnimationStateListener10::CatchKyo() {
    KYO_Character10& kyo = *KYO_Character10::Get();
    kyo.Owner().SetParent(m_Cha->tinyObject);
    // Kyo hangs one unit below the bone. PickKYO comes last, when he is already in place.
    AttachToBone(kyo.Owner(), *m_Cha->ani, {.bone = kCarryBone, .offset = Vec3(0, -1, 0), .initRotation = Vec3(0)});
    kyo.Owner().SetLocalZ(-0.001f);
    m_Cha->PickKYO();
}

// What she holds is read from the trigger found under tinyObject, not from pickUpItemTriggerID. An
// item gets its trigger opened again, undoing CloseAsTaken; Kyo goes back among the instances.
void Jamie_AnimationStateListener10::LetGo() {
    Jamie_Character10& jamie = *m_Cha;
    if (!jamie.holdTinyObject && !jamie.WhetherHoldObject()) return;
    const Ref<SceneTrigger> trigger = jamie.tinyObject->GetInChildren<SceneTrigger>();
    if (!trigger) return;

    if (IsCarriedItem(trigger->triggerID)) {
        Object& item = *trigger->Owner().Parent();
        DetachFromBone(item, Find(kLooseItems));
        if (const Ref<BoneFollower> follower = item.Get<BoneFollower>()) follower->Destroy();
        jamie.holdTinyObject = false;
        Reopen(trigger->triggerID);
        jamie.canFollow = true;
    } else if (trigger->triggerID == kKyoBodyTrigger) {
        KYO_Character10& kyo = *KYO_Character10::Get();
        kyo.Owner().SetParent(Find("Instances"));
        kyo.DestroyBoneFollower();
        // He starts his fall from rest, without a vertical speed left from before.
        kyo.velocity.y = 0;
        jamie.LeaveKYO();
    }
}

// Unlike LetGo, this destroys the first child outright and reopens no trigger. With empty arms it
// leaves the throw button alone too.
void Jamie_AnimationStateListener10::DropForGood() {
    Jamie_Character10& jamie = *m_Cha;
    if (jamie.tinyObject->Children().empty()) return;
    ThrowButton().JamiePickUp = false;
    ThrowButton().Remove();
    jamie.holdTinyObject = false;
    jamie.tinyObject->Children().front()->Destroy();
}

void Jamie_AnimationStateListener10::Step() {
    if (!CheckMoving() || !GetTargetPos()) return;
    const Vec2 target(GetTargetPos()->Position());
    // m_Velocity lasts from frame to frame, which is what makes the flight smooth; the mover then
    // takes the step.
    SmoothDamp(Vec2(Position()), target, m_Velocity, smoothTime, speed);
    m_Cha->controller->Move(Vec3(m_Velocity, 0) * speed * Time::Delta());

    const Vec2 toTarget = target - Vec2(Position());
    // Squared lengths are compared, which saves a root: the limit is 0.0025, so an offset of
    // (0.03, 0.03) gives 0.0018 and ends the flight, while (0.04, 0.04) gives 0.0032 and goes on.
    if (glm::dot(toTarget, toTarget) < kArrived * kArrived) {
        StopMove();
        StopState(0);
        ChangeToState("jamie_flystay", 0, true);
    } else {
        ChangeToState("jamie_flywalk", 0, true);
    }
}
