/*
 * Moves things into and out of Kyo's hands when his animations call for it. Two tables describe
 * the ordinary items, and the methods deal with those that need more: pipe ends, the two halves of
 * the memory's pipe, the crate, the box, the launch card and the door bar. Through all of it
 * `holdTinyObject` says whether his hands are full, and the bone follower on an item keeps it at
 * his hand, so letting go means ending both. The last methods hang Kyo and the loose metal on the
 * magnet, first LiftByMagnet and then LetMagnetGo.
 */
#include <optional>
#include <string>
#include <string_view>

#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/kyo_listener06.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/common/carried_items.h"
#include "chapters/common/conditions.h"
#include "core/scene_controller.h"
#include "interaction/interactive_field_test.h"
#include "interaction/skeleton_animation.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/audio/audio.h"
#include "platform/content/template.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape.h"
#include "platform/render/drawable.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/trees/behaviour_tree.h"
#include "platform/ui/tween.h"

using namespace Ship;
using namespace Ship::Item;

namespace {

constexpr const char* kReceiptStory = "Scene/Puzzles/Puzzle-4/Behaviours/TriggerDialogReceipt";
constexpr const char* kPipeJoined = "TheaterPipeConnect";
// Kitchen things fly less far than the rest, 30 against 50. An ingredient for the cook gets 150
// upwards, so that it rises in a steep arc.
constexpr float kKitchenThrow = 30, kThrow = 50, kIngredientLift = 150;
constexpr float kBarSpin = 100;
constexpr float kIngredientSeconds = 0.4f;
constexpr float kCardInSlotZ = 0.4f;
/// The steel pipe lies along the memory pipe, mirrored, at this place on it.
constexpr Vec3 kJoint{1.5f, 0.17f, 0};
constexpr int kPullPipeLine = 63023;
// One line more than there are tasks: the last has no task to tick off and is the one he repeats.
constexpr int kHatLines[] = {65009, 65010, 65011};
constexpr int kHatTasks[] = {67021, 67022};

/// What he takes from the kitchen, and most small things: upright in his left hand, just behind it.
Grip InHand(Vec3 offset = Vec3(0)) {
    return {.bone = "left_hand", .offset = offset, .initRotation = Vec3(0), .localZ = 0.02f};
}

// Starts a story's behaviour tree, but only if its object and those above it are active, so a
// story that is switched off stays off.
void EnableStory(const char* path) {
    const Ref<Object> story = Find(path);
    if (story && story->IsActiveInScene()) story->Get<BehaviourTree>()->SetEnabled(true);
}

void Say(int line) {
    DialogueMgr::Get()->AddDialogue(kKyo, line);
}

/// The hat has more to say each of the first times he picks it up.
void HatLine() {
    SceneController& scene = SceneController::Get();
    // The tasks serve as a counter. The first pick-up finds 67021 open, says 65009 and completes
    // it; the second gets as far as 67022 and says 65010; from the third on the loop finds nothing
    // open and 65011 is said.
    for (std::size_t i = 0; i < std::size(kHatTasks); ++i) {
        if (scene.GetTaskComplete(kHatTasks[i])) continue;
        Say(kHatLines[i]);
        scene.SetTaskComplete(kHatTasks[i]);
        return;
    }
    Say(kHatLines[std::size(kHatTasks)]);
}

/// The first time he tugs at either half of the memory's pipe, he remarks on it and strains. Says whether he did.
bool RemarkOnTheFirstPipe(KYO_Character06& kyo) {
    // Read before the flag is set below, otherwise the first time could not be told from later
    // ones.
    const bool first = !kyo.hasPickedShortPipe;
    if (first) {
        Say(kPullPipeLine);
        Audio::Play("KYOPullSteelPipe", kyo.Position());
    }
    kyo.hasPickedShortPipe = true;
    return first;
}

void ClankPipe(const Hero& kyo) {
    Audio::Play("KYO_pickup_doorbar", kyo.Position());
}

/// The steel half always clanks as it comes up, after his remark if it is his first.
void TugSteelPipe(Hero& hero) {
    // The cast is unchecked. It holds because this table is used only with Kyo.
    RemarkOnTheFirstPipe(static_cast<KYO_Character06&>(hero));
    ClankPipe(hero);
}

/// The memory's half clanks only when he has nothing to say about it.
void TugMemoryPipe(Hero& hero) {
    if (!RemarkOnTheFirstPipe(static_cast<KYO_Character06&>(hero))) ClankPipe(hero);
}

void SpinBar(Hero&, Object& bar) {
    // Turns the bar about z, in the plane of the picture. It needs a rigid body on the bar or
    // above it.
    bar.GetInParents<RigidBody>()->AddTorque({0, 0, kBarSpin});
}

// How each item sits in his hand, how it sounds, how hard it is thrown and what happens
// afterwards. The crate, the box and the two pipe halves have no throw force because PutDown and
// Throw handle them without this table.
const CarriedItems kHands{
    {.trigger = kSaucer, .grip = InHand(), .throwForce = kKitchenThrow},
    {.trigger = kBurger, .grip = InHand(), .throwForce = kKitchenThrow},
    {.trigger = kKitchenDecoy1, .grip = InHand({-0.25f, 0.2f, 0}), .throwForce = kKitchenThrow},
    {.trigger = kCactus, .grip = InHand({-0.2f, -0.2f, 0}), .throwForce = kKitchenThrow},
    {.trigger = kKitchenDecoy2, .grip = InHand({0, 0.2f, 0}), .throwForce = kKitchenThrow},
    {.trigger = kSponge, .grip = InHand({-0.12f, 0, 0}), .throwForce = kKitchenThrow},
    // The napkins fly out of his hand by themselves.
    {.trigger = kNapkin1, .grip = InHand()},
    {.trigger = kNapkin2, .grip = InHand()},
    {.trigger = kNapkin3, .grip = InHand()},
    {.trigger = kCrate,
     .grip = {.bone = "left_hand", .offset = Vec3(-0.1f, 0.5f, 0), .initRotation = Vec3(0), .localZ = 0.012f},
     .afterPickUp = [](Hero&, Object&) { EnableStory(kReceiptStory); }},
    {.trigger = kHat,
     .grip = InHand({-0.2f, 0.1f, 0}),
     .pickUpSound = "KYOPickUpHat",
     .throwForce = kThrow,
     .afterPickUp = [](Hero&, Object&) { HatLine(); }},
    {.trigger = kSafeKey, .grip = InHand(), .pickUpSound = "KYOPickUpKey", .throwForce = kThrow},
    {.trigger = kLaunchCard, .grip = InHand(), .pickUpSound = "KYOPickUpCard", .throwForce = kThrow},
    {.trigger = kBox,
     .grip = {.bone = "left_hand", .initRotation = Vec3(0), .localZ = 0.011f},
     .pickUpSound = "KYOPickUpBox"},
    {.trigger = kSteelPipe,
     .grip = {.bone = "left_hand", .followBoneRotation = true, .offset = Vec3(0, 0.5f, 0), .localZ = 0.01f},
     .afterPickUp = [](Hero& hero, Object&) { TugSteelPipe(hero); }},
    {.trigger = kMemoryPipe,
     .grip = {.bone = "left_hand", .offset = Vec3(-0.2f, 0.4f, 0), .initRotation = Vec3(0, 0, 60), .localZ = 0.01f},
     .afterPickUp = [](Hero& hero, Object&) { TugMemoryPipe(hero); }},
    {.trigger = kDoorBar,
     .grip = {.bone = "left_hand", .followBoneRotation = true, .localZ = 0.015f},
     .pickUpSound = "KYO_pickup_doorbar",
     .throwForce = kThrow,
     .throwSound = "KYO_throw_doorbar",
     .afterLettingGo = SpinBar},
};

/// What he takes from where it is fixed: the cactus from its pot, the sponge from the sink, a napkin from the box.
const CarriedItems kTakenFromPlace{
    {.trigger = kCactus, .grip = {.bone = "left_hand", .offset = Vec3(-0.2f, -0.2f, 0), .localZ = 0.01f}},
    {.trigger = kSponge, .grip = {.bone = "left_hand", .offset = Vec3(-0.12f, 0, 0), .localZ = 0.02f}},
    {.trigger = kNapkin1, .grip = {.bone = "left_hand", .localZ = 0.02f}},
    {.trigger = kNapkin2, .grip = {.bone = "left_hand", .localZ = 0.02f}},
    {.trigger = kNapkin3, .grip = {.bone = "left_hand", .localZ = 0.02f}},
};

/// Out of his hand and loose in the scene, where it falls.
void Drop(Object& item) {
    DetachFromBone(item, Find(kLooseItems));
}

float Side(const Hero& hero) {
    return hero.Facing();
}

void Push(Object& item, Vec3 force) {
    // Does nothing for an item without a body.
    if (const Ref<RigidBody> body = item.GetInParents<RigidBody>()) body->AddForce(force);
}

/// A half that becomes part of the other: it no longer moves or bumps into anything by itself.
void MakePartOf(Object& half, Object& whole) {
    // The follower goes first, or the half would still be drawn to his hand after it has joined
    // the other.
    if (const Ref<BoneFollower> hand = half.Get<BoneFollower>()) hand->Destroy();
    if (const Ref<RigidBody> body = half.Get<RigidBody>()) body->Destroy();
    if (const Ref<Shape> shape = half.Get<Shape>()) shape->SetEnabled(false);
    // The new parent comes before the scale and position, since both are relative to it. The scale
    // of −1 in x is what mirrors the half.
    half.SetParentKeepingLocal(whole);
    half.SetLocalScale({-1, 1, 1});
    half.SetLocalPosition(kJoint);
    half.SetRotation(whole.Rotation());
}

void CloseFields(std::initializer_list<int> fields) {
    for (const int field : fields) SceneController::Get().SetInteractiveFieldByID(field, false);
}

Ref<Object> PipelineOf(int pipe) {
    // Looked up by name from the pipe's number, so pipe 2 would be "Pipeline2". The result is null
    // if there is no such object.
    return Find("Pipeline" + std::to_string(pipe));
}

}  // namespace

void KYO_AnimationStateListener06::PickUp() {
    KYO_Character06& kyo = Kyo();
    // With full hands nothing is picked up, so an item is never replaced by another without being
    // let go first.
    if (kyo.holdTinyObject) return;
    // With the memory pipe already in his hands, taking the steel pipe is taking the two as one.
    if (kyo.pickUpItemTriggerID == kSteelPipe && !kyo.tinyObject->Children().empty()) {
        // This is the second half of a join that Throw began. Throw left the memory pipe hanging
        // at his hand with the steel pipe as its child, but with `holdTinyObject` false. Here the
        // pair becomes one carried item under the memory pipe's number. Setting the flag also
        // keeps him from making his first-time remark later.
        kyo.hasPickedShortPipe = true;
        ClankPipe(kyo);
        kyo.pickUpItemTriggerID = kMemoryPipe;
        kyo.holdTinyObject = true;
        CloseAsTaken(kMemoryPipe);
        return;
    }
    kHands.PickUp(kyo);
}

void KYO_AnimationStateListener06::Throw() {
    KYO_Character06& kyo = Kyo();
    if (!kyo.holdTinyObject) return;
    // Two numbers matter below: `held` is what is in his hand, while `pickUpItemTriggerID` is what
    // he last reached for. When they name the two halves of the pipe, letting go turns into
    // joining.
    const int held = kyo.CarriedTriggerID();
    const Ref<Object> item = ItemOfTrigger(held);
    if (!item) return;

    if (PipeOf(held)) {
        // A pipe's free end goes back under its own pipeline, not among the loose things, as it is
        // still part of that pipe.
        DetachFromBone(*item, PipelineOf(held));
        kyo.holdTinyObject = false;
        Audio::Play("KYOInstallPipeFail", Position());
    } else if (held == kSteelPipe && kyo.pickUpItemTriggerID == kMemoryPipe) {
        // He brings the steel pipe to the memory pipe where it lies.
        if (const Ref<Object> memoryPipe = ItemOfTrigger(kMemoryPipe)) JoinPipes(*item, *memoryPipe);
    } else if (held == kMemoryPipe && kyo.pickUpItemTriggerID == kSteelPipe) {
        // He brings the memory pipe to the steel pipe, and keeps the two in his hands.
        if (const Ref<Object> steelPipe = ItemOfTrigger(kSteelPipe)) {
            // The steel pipe becomes the child whichever half he was holding. As only the child
            // loses its follower, the memory pipe stays at his hand here, ready for PickUp to take
            // the pair.
            JoinPipes(*steelPipe, *item);
            CloseFields({kSteelPipe});
            SceneController::Get().GetInteractiveFieldByID(kMemoryPipe)->hasTaken = false;
        }
    } else if (held == kSteelPipe || held == kMemoryPipe) {
        // He reached for neither half, so the pipe just falls. The memory pipe needs its gravity
        // switched on for that.
        Drop(*item);
        if (held == kMemoryPipe) item->GetInParents<RigidBody>()->gravity = true;
        Reopen(held);
        kyo.holdTinyObject = false;
    } else {
        kHands.Throw(kyo);
    }
}

void KYO_AnimationStateListener06::JoinPipes(Object& steelPipe, Object& memoryPipe) {
    MakePartOf(steelPipe, memoryPipe);
    Audio::Play(kPipeJoined, Position());
    // Cleared in both kinds of join. Where he keeps the pair, PickUp sets it again.
    Kyo().holdTinyObject = false;
}

// Handles only the crate and the box. Anything else stays in his hand, and with empty hands there
// is no item and nothing happens.
void KYO_AnimationStateListener06::PutDown() {
    KYO_Character06& kyo = Kyo();
    const int held = kyo.CarriedTriggerID();
    const Ref<Object> item = kyo.holdTinyObject ? ItemOfTrigger(held) : nullptr;
    if (!item) return;
    if (held == kCrate) {
        Drop(*item);
        if (const Ref<BoneFollower> hand = item->Get<BoneFollower>()) hand->Destroy();
        // Put down on the cook's counter, the recipe stays there for him.
        const bool forTheCook =
            m_Animation->State().Current(0) == "KYO_cooking_putdown" && m_Animation->State().IsEmpty(1);
        // It counts as given to the cook only if the cooking put-down plays on track 0 and track 1
        // is empty. Then its prompt is closed as taken; put down anywhere else, the crate can be
        // picked up again.
        if (forTheCook) item->SetZ(0.1f);
        Push(*item, {kKitchenThrow * Side(kyo), 0, 0});
        forTheCook ? CloseAsTaken(kCrate) : Reopen(kCrate);
        SceneController::Get().GetInteractiveFieldByID(kCrate)->hasTaken = false;
        kyo.holdTinyObject = false;
    } else if (held == kBox) {
        Drop(*item);
        // The box gets no push, unlike the crate: it is let go where he stands, at depth 0 among
        // the loose things.
        item->SetLocalZ(0);
        kyo.holdTinyObject = false;
        Reopen(kBox);
        Audio::Play("KYOThrowBox", Position());
    }
}

void KYO_AnimationStateListener06::TakeFromItsPlace() {
    // The second table holds other grips for triggers that kHands also lists, so an item may sit
    // differently when taken from its place than when picked up off the floor.
    kTakenFromPlace.PickUp(Kyo());
}

// Ends the carrying of a pipe's end and, if Kyo is at the right socket, fixes it there and records
// it. The last pipe also opens up the next part of the room. An unknown number, or a missing end
// or pipeline, leaves everything untouched.
void KYO_AnimationStateListener06::FitPipe() {
    KYO_Character06& kyo = Kyo();
    const int id = kyo.pickUpItemTriggerID;
    const Pipe* pipe = PipeOf(id);
    const Ref<Object> end = pipe ? ItemOfTrigger(id) : nullptr;
    const Ref<Object> pipeline = PipelineOf(id);
    if (!end || !pipeline) return;
    // The end leaves his hand before the socket is checked, so a miss frees his hands as well.
    DetachFromBone(*end, pipeline);
    kyo.holdTinyObject = false;
    // Away from the socket the end is only straightened. It is not recorded and its fields stay
    // open, so he can try again.
    if (!Holds(pipe->socket, Who::Kyo)) {
        end->SetRotation(Vec3(0));
        return;
    }

    constexpr int kFittedEndOrder = 4, kFittedPipeOrder = 3;
    constexpr float kFittedAngle = 4.75f;
    // Back down from the carried orders of 11 and 10. The end still lies one above its pipe.
    if (const Ref<Drawable> sprite = end->Get<Drawable>()) sprite->sortingOrder = kFittedEndOrder;
    if (const Ref<Object> content = Find("Puzzles/Puzzle-2/Interactions/Pipeline" + std::to_string(id) + "/Content")) {
        for (const Object* segment : content->Children()) {
            if (const Ref<Drawable> drawn = segment->Get<Drawable>()) drawn->sortingOrder = kFittedPipeOrder;
        }
    }
    // The "Installed" child marks the fitted place. Its local position can be copied because the
    // end now belongs to the same pipeline.
    end->SetLocalPosition(pipeline->Child("Installed")->LocalPosition());
    // It stays in its socket.
    end->GetInParents<RigidBody>()->kinematic = true;
    // Recorded before the check of all the pipes below, so that the last one counts.
    kyo.InstallPipeline(id);
    end->SetRotation({0, 0, kFittedAngle});
    // A fitted pipe can no longer be taken, fitted or asked about.
    CloseFields({pipe->pickUpField, pipe->installField, pipe->checkField});

    bool allFitted = true;
    for (const Pipe& each : kPipes) allFitted = allFitted && kyo.CheckPipelineComplete(each.id);
    // Only with every pipe in do the computer, Jamie's zone and the room's switch come into play.
    // A pipe fitted earlier ends with its spark alone.
    if (allFitted) {
        SceneController::Get().SetInteractiveFieldByID(Place::kComputer, true);
        SceneController::Get().SetTriggerByID(Zone::kJamieLeaves, true);
        Find("Scene/Puzzles/Puzzle-2/Interactions/ElectricRoomSwitch")->SetActive(true);
    }

    // A fixed height: the spark takes only its x from the fitted end.
    constexpr float kSparkY = 34;
    constexpr float kSparkSeconds = 1;
    Object& spark =
        Template::Load("Prefabs/Scene_06/PipeLinkSuccessEffect").InstantiateAt({end->Position().x, kSparkY, 0});
    // The spark is held by reference and checked, as it may be gone before the second is up.
    After(kSparkSeconds, [spark = Ref<Object>(spark)] {
        if (spark) spark->Destroy();
    });
}

void KYO_AnimationStateListener06::PutIngredientIn() {
    KYO_Character06& kyo = Kyo();
    // His hands are freed and the button put away before anything is looked up, so he isn't left
    // carrying when there is nothing under `tinyObject`.
    kyo.holdTinyObject = false;
    PutAwayThrowButton(kyo);
    if (kyo.tinyObject->Children().empty()) return;
    // Takes whatever hangs first at his hand, without asking for its number, so one method serves
    // every ingredient. It is fetched before Drop moves it elsewhere.
    Object& ingredient = *kyo.tinyObject->Children().front();
    if (const Ref<BoneFollower> hand = ingredient.Get<BoneFollower>()) hand->Destroy();
    Drop(ingredient);
    // With these forces the push is three times as strong upwards (150) as sideways (50). The
    // ingredient is removed 0.4 seconds later, while still on its way.
    Push(ingredient, {kThrow * Side(kyo), kIngredientLift, 0});
    After(kIngredientSeconds, [item = Ref<Object>(ingredient)] {
        if (item) item->Destroy();
    });
}

void KYO_AnimationStateListener06::PutCardIn() {
    KYO_Character06& kyo = Kyo();
    kyo.holdTinyObject = false;
    PutAwayThrowButton(kyo);
    const Ref<Object> card = ItemOfTrigger(kLaunchCard);
    if (!card) return;
    // Without this the card would be pulled back to his hand and not stay in the slot.
    if (const Ref<BoneFollower> hand = card->Get<BoneFollower>()) hand->Destroy();
    card->SetParent(Find(kLooseItems));
    // Set after the new parent, because the depth is relative to it. The card then plays its own
    // put-down animation.
    card->SetLocalZ(kCardInSlotZ);
    SceneController::Get().PlayAnimation(kLaunchCard, "putdown", false, true);
}

void KYO_AnimationStateListener06::WedgeDoorBar() {
    Kyo().holdTinyObject = false;
    const Ref<Object> bar = ItemOfTrigger(kDoorBar);
    if (!bar) return;
    if (const Ref<BoneFollower> hand = bar->Get<BoneFollower>()) hand->Destroy();
    bar->SetParent(Find(kLooseItems));
    // Keeps the bar from falling or being knocked away once it wedges the door. No force or spin
    // is given, unlike in a throw.
    if (const Ref<RigidBody> body = bar->Get<RigidBody>()) body->kinematic = true;
}

namespace {

// Where one thing ends up, in world coordinates, and its angle about z in degrees. Without an
// angle it keeps the rotation it has, as the key does.
struct Pulled {
    const char* path;
    Vec3 to;
    std::optional<float> angle;
};

/// What the magnet pulls up with Kyo, and where each thing sticks to it.
const Pulled kPulled[] = {
    {"Scene/Puzzles/Puzzle-3/Interactions/Spoon", {104.583f, 56.366f, -0.1f}, -5.3f},
    {"Scene/Puzzles/Puzzle-3/Interactions/Stick01", {104.722f, 56.525f, -0.1f}, -55},
    {"Scene/Puzzles/Puzzle-3/Interactions/Stick02", {104.649f, 56.568f, -0.1f}, -174.6f},
    {"Scene/Puzzles/Puzzle-3/Interactions/MemorysceneKey", {104.669f, 56.339f, -0.1f}, {}},
    {"Scene/Puzzles/Puzzle-3/Interactions/Radiobot", {104.678f, 56.376f, -0.05f}, 64.16f},
};
// The pipe is kept out of the table because Kyo hangs from it and it has to be freed from his hand
// first.
constexpr Vec3 kPipeOnMagnet{104.291f, 56.09f, -0.1f};
constexpr int kMagnetBot = 6301, kJunkBot = 6314, kRadio = 6313;
constexpr int kOnlookers[] = {6316, 6317, 6318};

void TweenTo(Object& object, Vec3 to) {
    const Ref<PositionTween> tween = object.Get<PositionTween>();
    // A thing without a tween stays where it is.
    if (!tween) return;
    // Both ends of the movement are world positions, so this must be set before Play.
    tween->worldSpace = true;
    tween->realTime = false;
    tween->Play(object.Position(), to);
}

/// The point of the magnet, which carries whatever sticks to it.
Ref<Object> MagnetPoint() {
    const Ref<SkeletonAnimation> bot = SceneController::Get().GetSkeletonAnimationByID(kMagnetBot);
    if (!bot) return nullptr;
    return bot->Owner().Child("root/bone/bone2/bone37");
}

}  // namespace

void KYO_AnimationStateListener06::LiftByMagnet() {
    const Ref<Object> pipe = Find("MemoryPipe");
    if (!pipe) return;
    // The pipe must stop following his hand before he is hung from it below. Otherwise each would
    // be moving the other.
    if (const Ref<BoneFollower> hand = pipe->Get<BoneFollower>()) hand->Destroy();
    Kyo().holdTinyObject = false;
    pipe->SetParent(Find(kLooseItems));
    // From here on the roles are reversed: he no longer carries the pipe, the pipe carries him,
    // and moving it to the magnet lifts him too.
    Owner().SetParent(pipe);

    TweenTo(*pipe, kPipeOnMagnet);
    for (const Pulled& thing : kPulled) {
        const Ref<Object> object = Find(thing.path);
        if (!object) continue;
        TweenTo(*object, thing.to);
        // The angle changes at once, while the position glides.
        if (thing.angle) object->SetRotation({0, 0, *thing.angle});
    }
    // His hands no longer hold anything he could throw, so the button goes.
    if (const Ref<UI_ThrowController> button = UIController::Instance->throwCtrl) button->SetPickUp(kKyo, false);
}

void KYO_AnimationStateListener06::LetMagnetGo() {
    // Hangs the pipe and the metal from the magnet's bone, so that they move with the bot's
    // animation from now on. It belongs after LiftByMagnet, which brings them up to the magnet;
    // Kyo goes along for as long as he hangs from the pipe.
    if (const Ref<Object> magnet = MagnetPoint()) {
        if (const Ref<Object> pipe = Find("MemoryPipe")) pipe->SetParent(magnet);
        for (const Pulled& thing : kPulled) {
            if (const Ref<Object> object = Find(thing.path)) object->SetParent(magnet);
        }
    }
    SceneController& scene = SceneController::Get();
    // Started in one go, so that DD's rescue, the magnet bot's part and the junk bot's being hit
    // run side by side. The parents are changed first, so the things are already attached when the
    // bot starts to move.
    scene.PlayAnimation(kDD, "DD_rescueKYO3", false, true);
    scene.PlayAnimation(kMagnetBot, "rescueKYO3", false, true);
    scene.PlayAnimation(kJunkBot, "hit", false, true);
    scene.PlayAnimation(kRadio, "stay_random", true, true);
    for (const int onlooker : kOnlookers) scene.PlayAnimation(onlooker, "stay", true, true);
    // The dust is switched off with the same call; if it isn't found, the rest has still been
    // done.
    if (const Ref<Object> dust = Find("Scene/Puzzles/Puzzle-3/Environments-Memory/Particle/Dust")) {
        dust->SetActive(false);
    }
}
