/*
 * Turns DD's animations into sounds and into taking, laying down and throwing things. PickUp acts
 * on pickUpItemTriggerID, the thing he reaches for, while PutDown acts on CarriedTriggerID, the
 * thing in his hand; both leave ordinary items to the kDDHands table. The bridge needs more: its
 * hasBuildBridge flag, the obstacles at the gap and the jump triggers must change together. The
 * door bar is torn off and thrown by methods of its own, and TakeCactus takes the cactus or a
 * napkin without going through the table.
 */
#include "chapters/ch06/dd_listener06.h"

#include "camera/main_camera.h"
#include "chapters/ch06/dd06.h"
#include "chapters/ch06/magnet_bot.h"
#include "chapters/ch06/napkin_box.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/common/carried_items.h"
#include "core/scene_controller.h"
#include "heroes/one_way_platform.h"
#include "interaction/borders.h"
#include "interaction/interactive_field_test.h"
#include "interaction/scene_trigger.h"
#include "interaction/skeleton_animation.h"
#include "interaction/trigger_config_parameter.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape.h"
#include "platform/render/camera.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/trees/behaviour_tree.h"

using namespace Ship;
using namespace Ship::Item;

namespace {

constexpr const char* kNapkinBox = "Scene/Puzzles/Puzzle-4/Interactions/Napkinbox";
constexpr const char* kReceiptStory = "Scene/Puzzles/Puzzle-4/Behaviours/TriggerDialogReceipt";
constexpr float kBarThrow = 50, kBarSpin = 100, kBridgeDrop = 100;
constexpr float kLaidDownZ = -0.12f;
constexpr Vec3 kCactusInHand{0.2f, -0.4f, 0};

/// In his big hand, in front of it unless said otherwise.
Grip InDDsHand(float localZ, Vec3 offset = Vec3(0), bool followBoneRotation = false) {
    return {.bone = "DD_hand9",
            .followBoneRotation = followBoneRotation,
            .offset = offset,
            .initRotation = Vec3(0),
            .localZ = localZ};
}

/// A napkin he takes out of the box leaves the box as one pulled does.
void TakeOutOfBox(Hero&, Object& item) {
    const Ref<Object> box = Find(kNapkinBox);
    // Without the box or its listener the napkin is simply taken.
    if (const Ref<NapkinBoxListener> napkins = box ? box->Get<NapkinBoxListener>() : nullptr) {
        napkins->TakenFromBox(item);
    }
}

void LayDown(Hero&, Object& item) {
    // The follower ties the thing to the hand bone, so it has to go, or the thing would not stay
    // where it is laid. The depth is set once the hand no longer governs it.
    if (const Ref<BoneFollower> hand = item.Get<BoneFollower>()) hand->Destroy();
    item.SetLocalZ(kLaidDownZ);
}

CarriedItem Kitchen(int item, Vec3 offset = Vec3(0)) {
    return {.trigger = item, .grip = InDDsHand(-0.01f, offset), .pickUpSound = "KYO_pickup", .afterLettingGo = LayDown};
}

// One row for each thing he carries by the table. Every row but the bridge's removes the
// BoneFollower in afterLettingGo; the bridge's has none because PutDown does that itself. A new
// row needs one or the other, or its item stays tied to the hand.
const CarriedItems kDDHands{
    Kitchen(kSaucer),
    Kitchen(kKitchenDecoy1),
    Kitchen(kCactus, kCactusInHand),
    Kitchen(kKitchenDecoy2),
    Kitchen(kSponge, {0, -0.3f, 0}),
    Kitchen(kNapkin1),
    Kitchen(kNapkin2),
    Kitchen(kNapkin3),
    Kitchen(kBurger),
    {.trigger = kCrate,
     .grip = InDDsHand(-0.01f),
     .pickUpSound = "KYO_pickup",
     .afterPickUp =
         [](Hero&, Object&) {
             const Ref<Object> story = Find(kReceiptStory);
             // Taking the crate starts the story by enabling its tree, and does so only while the
             // story's object is present and active in the scene.
             if (story && story->IsActiveInScene()) story->Get<BehaviourTree>()->SetEnabled(true);
         },
     .afterLettingGo = LayDown},
    {.trigger = kSteelPipe,
     .grip = InDDsHand(0.01f),
     .intangibleInHand = true,
     .pickUpSound = "KYO_pickup_doorbar",
     .afterLettingGo =
         [](Hero&, Object& item) {
             // Unlike LayDown, this leaves the pipe at the depth it has.
             if (const Ref<BoneFollower> hand = item.Get<BoneFollower>()) hand->Destroy();
         }},
    {.trigger = kSteelBridge, .grip = InDDsHand(0.01f, {0.4f, -0.22f, 0}), .pickUpSound = "DDPickUpStealBridge"},
};

}  // namespace

DD_AnimationStateListener06::DD_AnimationStateListener06() {
    OnAnimationStart({
        {"DD_memoryscene_hearkyo2", SoundHere("DDFoundKYO")},
        {"DD_memoryscene_hearkyo3", SoundHere("DDLookDownKYO")},
        {"DD_greetings", SoundHere("DD_greetings")},
        {"DD_getthecactus",
         [] {
             const Ref<SkeletonAnimation> cactus = SceneController::Get().GetSkeletonAnimationByID(kCactus);
             // The same local depth that the grip gives the cactus once TakeCactus puts it in his
             // hand.
             if (cactus) cactus->Owner().SetLocalZ(-0.01f);
         }},
        {"DD_whaleshipfirstdoor_interactive", SoundHere("DD_destroythedoorbar")},
        {"DD_electricroom_pulledbyKYO2", SoundHere("DDStuckByKYO")},
        {"DD_putdownpad2",
         [this] {
             // The animation can play with other things in his hands, so the held item decides;
             // the two look triggers matter for the long steel pieces alone.
             if (DD().CarriedTriggerID() != kSteelBridge && DD().CarriedTriggerID() != kSteelPipe) return;
             for (const char* side : {"Scene/Puzzles/Puzzle-3/Triggers/Check/LookAtRight",
                                      "Scene/Puzzles/Puzzle-3/Triggers/Check/LookAtLeft"}) {
                 if (const Ref<Object> look = Find(side)) look->Get<LookAtDirection>()->LookAt();
             }
         }},
    });
    OnAnimationComplete({
        {"DD_rescueKYO3", ThenLoop("DD_stay"), Plays(kKyo, "KYO_stay1")},
        {"DD_pulltheswitch",
         [this] {
             if (const Ref<Camera> camera = Camera::Main()) DD().cameraPosRecord = camera->Position();
         }},
        {"DD_getthenapkin", [this] { TakeCactus(); }},
    });
    OnEvent({
        {"A_DD_pickup", [this] { PickUp(); }},
        {"A_DD_throw", [this] { ThrowDoorBar(); }},
        {"A_DD_putdown", [this] { PutDown(); }},
        {"A_DD_whaleshipfirstdoor", [this] { TearOffDoorBar(); }},
        {"A_DD_cactusfollow", [this] { TakeCactus(); }},
        {"A_DD_electricroomhit", KickUpDust()},
        {"S_DD_sit", SoundHere("DD_sitdwon")},
        {"S_DD_knockdoor", SoundHere("DD_trytoopenshipgate")},
        {"S_DD_walk", [this] { WalkSound(); }},
        {"S_DD_hitseesaw", SoundHere("DD_touchseesaw")},
        {"S_DD_sandjump", SoundHere("DD_surfsand")},
        {{"S_DD_seesaw", "S_DD_ground", "S_DD_landing"}, SoundHere("DD_jump1_3")},
    });
}

DD_Character06& DD_AnimationStateListener06::DD() const {
    // The cast is unchecked: this listener belongs on a DD_Character06, and m_Cha must be set
    // before a callback gets here.
    return static_cast<DD_Character06&>(*m_Cha);
}

void DD_AnimationStateListener06::PickUp() {
    DD_Character06& dd = DD();
    // Copied before the table runs, so the tests after it still ask about the thing he set out to
    // take.
    const int item = dd.pickUpItemTriggerID;
    const Ref<Object> object = ItemOfTrigger(item);
    // The box is told while the napkin is still in its place, before the hand takes it; TakeCactus
    // keeps the same order.
    if (object && (item == kNapkin1 || item == kNapkin2 || item == kNapkin3)) TakeOutOfBox(dd, *object);
    // Goes on only for a bridge that was really taken. A refused pick-up must not open the gap
    // again or wake the bot.
    if (!kDDHands.PickUp(dd) || item != kSteelBridge) return;

    if (const Ref<AdjustJumpPos06> ends = object->GetInChildren<AdjustJumpPos06>()) ends->stayOnColliders = false;
    // The flag and the gap change together: with the bridge in his hands the obstacles stand again
    // and the jumps are off.
    dd.hasBuildBridge = false;
    ShowBridge(false);
    // Taking the bridge away wakes the magnet bot, which was sleeping on the other side of the gap. After the
    // rescue it has left for good, and there is nobody to wake.
    if (const Ref<Object> bot = Find("Scene/Puzzles/Puzzle-3/Interactions/MagnetBot/magnetbot")) {
        if (const Ref<MagnetBot> magnet = bot->Get<MagnetBot>()) magnet->Wakeup();
    }
}

// Obstacles and jumps are opposites: a laid bridge removes the barriers at both edges and turns on
// the jumps, and a lifted one does the reverse. Parts not found are passed over.
void DD_AnimationStateListener06::ShowBridge(bool laid) {
    const Ref<Object> gap = Find("Scene/Puzzles/Puzzle-3/Obstacles");
    const Ref<Object> jumps = Find("Scene/Puzzles/Puzzle-3/Triggers/Jump");
    for (const char* side : {"BridgeLeft", "BridgeRight"}) {
        if (const Ref<Object> obstacle = gap ? gap->Child(side) : nullptr) obstacle->SetActive(!laid);
    }
    for (const char* side : {"BridgeJumpRight", "BridgeJumpLeft"}) {
        if (const Ref<Object> jump = jumps ? jumps->Child(side) : nullptr) jump->SetActive(laid);
    }
}

void DD_AnimationStateListener06::PutDown() {
    DD_Character06& dd = DD();
    const int held = dd.CarriedTriggerID();
    // A carried number of zero stands for nothing in hand, so an event that comes with empty hands
    // is ignored.
    if (!dd.holdTinyObject || !held) return;
    if (held != kSteelBridge) {
        kDDHands.PutDown(dd);
        return;
    }
    const Ref<Object> bridge = ItemOfTrigger(kSteelBridge);
    // Throw must come before LayAcrossTheGap, which stops the body and fixes its place; the other
    // way round, the drop would push a bridge already laid.
    dd.Throw(*bridge, Find(kLooseItems), kBridgeDrop);
    // The flag is read here and not set, so whatever starts the putting down must have set it
    // beforehand. If it is false, the bridge is just dropped where he stands and the gap stays
    // closed.
    if (dd.hasBuildBridge) LayAcrossTheGap(*bridge);
    Reopen(kSteelBridge);
    if (const Ref<BoneFollower> hand = bridge->Get<BoneFollower>()) hand->Destroy();
    ShowBridge(dd.hasBuildBridge);
    Audio::Play("DDPutDownStealBridge", Position());
}

// Laid, the bridge rests on both edges of the gap, halfway between the places DD lays it from, and stays there under
// his weight until he lifts it again: a bridge that slid or tipped would drop him to the floor below for good.
void DD_AnimationStateListener06::LayAcrossTheGap(Object& bridge) {
    SceneController& scene = SceneController::Get();
    // The place where he faces right lies on the left edge, hence the crossed names.
    const Ref<SceneTrigger> left = scene.GetTriggerByID(Place::kBridgeRight);
    const Ref<SceneTrigger> right = scene.GetTriggerByID(Place::kBridgeLeft);
    const Ref<RigidBody> body = bridge.Get<RigidBody>();
    const Ref<BoxShape> beam = bridge.Get<BoxShape>();
    // With a part missing the bridge stays as Throw left it.
    if (!left || !right || !body || !beam) return;
    const float edgesY = std::min(left->Position().y, right->Position().y);
    // A kinematic body is not moved by gravity or by his weight, and clearing the velocity takes
    // away what the drop gave it.
    body->kinematic = true;
    body->velocity = Vec3(0);
    // Unmirrored, whichever way he faced, so that its prompt again asks him to stand on the right.
    bridge.SetRotation(Vec3(0));
    // The height taken from the beam below counts on this scale of 1.
    bridge.SetLocalScale(Vec3(1));
    // Midway in x, and half the beam's height above the lower edge, so that its underside lies
    // level with that edge. With edges at (10, 2) and (16, 2.2) and a beam 0.4 high, the bridge
    // goes to x 13 and y 2.2.
    bridge.SetPosition(
        Vec3((left->Position().x + right->Position().x) / 2, edgesY + beam->size.y / 2, bridge.Position().z));
}

void DD_AnimationStateListener06::ThrowDoorBar() {
    DD_Character06& dd = DD();
    // The throw event does nothing unless the bar is what he holds.
    if (!dd.holdTinyObject || dd.CarriedTriggerID() != kDoorBar) return;
    const Ref<Object> bar = ItemOfTrigger(kDoorBar);
    dd.Throw(*bar, Find(kLooseItems), kBarThrow);
    // The spin is added after Throw, to the rigid body found from the bar upward, so the bar turns
    // as it flies.
    bar->GetInParents<RigidBody>()->AddTorque({0, 0, kBarSpin});
    Reopen(kDoorBar);
    if (const Ref<BoneFollower> hand = bar->Get<BoneFollower>()) hand->Destroy();
}

// He tears the bar off the window, and from then on only Kyo may take it.
void DD_AnimationStateListener06::TearOffDoorBar() {
    DD_Character06& dd = DD();
    // The object is found by the number he reaches for, while the closing at the end names the
    // door bar outright, so this event belongs to an animation played on the bar.
    const Ref<Object> bar = ItemOfTrigger(dd.pickUpItemTriggerID);
    if (dd.holdTinyObject || !bar) return;
    // Here the bar turns with the hand bone, unlike the things gripped through InDDsHand with its
    // defaults.
    dd.PickUp(*bar, {.bone = "DD_hand9", .followBoneRotation = true, .localZ = 0.01f});
    constexpr Vec3 kBarReach{1, 1.5f, 2};
    if (const Ref<Object> reach = bar->Child("Intro_6102")) {
        if (const Ref<BoxShape> box = reach->Get<BoxShape>()) box->size = kBarReach;
    }
    if (const Ref<InteractiveFieldTest> field = bar->GetInChildren<InteractiveFieldTest>()) {
        field->DDCanInteractive = false;
    }
    CloseAsTaken(kDoorBar);
}

void DD_AnimationStateListener06::TakeCactus() {
    DD_Character06& dd = DD();
    const Ref<Object> item = ItemOfTrigger(dd.pickUpItemTriggerID);
    // If he already holds something, a second event changes nothing.
    if (dd.holdTinyObject || !item) return;
    const bool cactus = dd.pickUpItemTriggerID == kCactus;
    // Anything but the cactus is treated as a napkin from the box, so no third kind of item should
    // reach this method.
    if (!cactus) TakeOutOfBox(dd, *item);
    dd.PickUp(*item, InDDsHand(-0.01f, cactus ? kCactusInHand : Vec3(0)));
    // The table is not used here, so closing the item and playing the pick-up sound are done by
    // hand.
    CloseAsTaken(dd.pickUpItemTriggerID);
    Audio::Play("KYO_pickup", Position());
}

void DD_AnimationStateListener06::WalkSound() {
    const Ref<TriggerConfigParameter> ground = DD().GetConfigTrigger();
    // A floor with a walk sound of its own replaces the usual step. A floor without one, or no
    // such floor at all, falls through to DD_move.
    if (ground && !ground->audioWalk.empty()) return Audio::Play(ground->audioWalk, Owner());
    Audio::Play("DD_move", Position());
}
