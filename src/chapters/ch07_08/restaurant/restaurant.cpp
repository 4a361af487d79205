/*
 * Runs the coffee errand as a relay: an animation of the cup, the door, the machine or the waiter
 * completes, and its reaction starts the next step. The waiter keeps its state in pointIndex, the
 * stop he walks to, from 0 to 3, and skeletonMoving, which switches Step from strolling to the
 * errand. WalkTheErrand brings him to a stop, ProcessPoint acts there, and MoveNext sends him on.
 * If a link does not complete, the errand waits there. The console and the farewell waiter stand
 * apart from this chain.
 */
#include "chapters/ch07_08/restaurant/restaurant.h"

#include <cmath>

#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/ch07_08/city/hologram.h"
#include "chapters/common/carried_items.h"
#include "chapters/common/carrying.h"
#include "chapters/common/staging.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"
#include "platform/scene/clock.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"

using namespace City;

namespace {

constexpr int kRestaurantSection = 4;
constexpr int kCoffeeMachine = 8219;
constexpr int kKitchenDoor = 8240;
constexpr int kLeavingWaiter = 8242;
constexpr int kGoodbye = 83069;
// Half of a window 0.1 wide around the target. A frame's step has to stay shorter than the window,
// or he could pass over it and have to turn back.
constexpr float kArrived = 0.05f;
/// The waiter stands behind the glass at this height, and steps back out to the other.
constexpr float kInTheKitchenY = -55.93f;
constexpr float kOutOfTheKitchenY = -55.83f;
constexpr float kInTheKitchenZ = 0.5f;
/// He stops this far left of the cup to pick it up.
constexpr float kBesideTheCup = 0.753852f;
constexpr const char* kCoffeeDropPoint =
    "Scene/Puzzles/Puzzle-3/Environments/Puzzle-3-Restaurant/Points/CoffeeDropPoint";

WaiterAnimationStateListener& Waiter() {
    return Actor<WaiterAnimationStateListener>(Upper::kWaiter);
}

// The follower goes first, or it would keep pulling the cup to the waiter's bone. A cup without
// one is just moved to the loose items.
void LetGoOfTheCup(Object& cup) {
    if (const Ref<BoneFollower> follower = cup.Get<BoneFollower>()) follower->Destroy();
    cup.SetParent(Find(kLooseItems));
}

}  // namespace

WaiterAnimationStateListener::WaiterAnimationStateListener() {
    OnAnimationStart({
        {"waiter_walk",
         [this] {
             if (SceneController::Get().soundSection == kRestaurantSection && !Audio::IsPlaying("WaiterMove")) {
                 Audio::Play("WaiterMove", Owner());
             }
         }},
        {"waiter_special",
         [this] {
             if (SceneController::Get().soundSection == kRestaurantSection) Audio::Play("WaiterDish", Position());
         }},
        {"waiter_pickupcup", SoundHere("WaiterPickCup")},
        {"waiter_putback2", SoundHere("WaiterMakeCoffe")},
        {"waiter_putback", SoundHere("WaiterPutBackCup")},
        {{"waiter_talk", "waiter_talk2", "waiter_talk3", "waiter_talk4"},
         [this] { chatting = true; },
         SoundHere("WaiterTalk")},
    });
    OnAnimationEnd({
        {"waiter_walk", Silence("WaiterMove")},
    });
    OnAnimationComplete({
        {"waiter_special", Then("waiter_stay")},
        {"waiter_stay", [this] { NextAnimation(); }},
        {{"waiter_talk", "waiter_talk2", "waiter_talk3", "waiter_talk4"}, [this] { chatting = false; }},
        {"waiter_putback", [this] { MoveNext(true); }},
        {{"waiter_putback2", "waiter_pickupcup"}, ThenLoop("waiter_stay")},
    });
}

void WaiterAnimationStateListener::Step() {
    if (chatting) return;
    skeletonMoving ? WalkTheErrand() : Stroll();
}

// Turns speed towards the target and leaves it so for the next stroll. Arrival is tested before
// the step: at 9.96 with the target at 10, he is 0.04 away and stops there, without closing the
// gap.
void WaiterAnimationStateListener::WalkTheErrand() {
    if (!CheckMoving() || !targetPos) return;
    const float dx = targetPos->Position().x - Position().x;
    speed = dx > 0 ? std::abs(speed) : -std::abs(speed);
    if (std::abs(dx) < kArrived) {
        StopMove();
        ProcessPoint();
        return;
    }
    Owner().Translate({speed * Time::Delta(), 0, 0});
    ChangeToState("waiter_walk", 0, true);
}

void WaiterAnimationStateListener::Stroll() {
    if (curState != "waiter_walk") return;
    Owner().Translate({speed * Time::Delta(), 0, 0});
    m_Animation->flipX = speed < 0;
    const float x = Position().x;
    if (x >= leftBorder && x <= rightBorder) return;
    // Back onto the border before speed turns, or a shorter first step on his next walk could
    // leave him outside and turn him again. With the right border at 8, an x of 8.03 becomes 8.
    Owner().SetX(x < leftBorder ? leftBorder : rightBorder);
    speed = -speed;
    ChangeToState("waiter_stay");
}

// Runs when waiter_stay completes. The guard keeps waits within the errand, such as the one at the
// glass door, from becoming a stroll. A roll up to 69 stays, 70 to 89 walks and the rest play
// waiter_special, so 85 sends him walking.
void WaiterAnimationStateListener::NextAnimation() {
    if (chatting || skeletonMoving) return;
    const int r = Random::Int(0, 100);
    if (r <= 69) {
        ForceChangeToState("waiter_stay", 0, true);
    } else if (r <= 89) {
        ForceChangeToState("waiter_walk", 0, true);
    } else {
        ForceChangeToState("waiter_special");
    }
}

// Counts on pointIndex being -1, so that MoveNext makes it 0, the cup's point. Without
// skeletonMoving, Step would go on strolling and ignore the target.
void WaiterAnimationStateListener::PickCoffee() {
    skeletonMoving = true;
    MoveNext(false);
}

void WaiterAnimationStateListener::MoveNext(bool finalFlipX) {
    ++pointIndex;
    StartMove(At(points, pointIndex), finalFlipX);
}

// No case here walks on to the next stop by itself. Stop 0 waits for the cup's pickup to complete,
// stop 1 for the door, the cup and the machine in turn, and stop 2 for his own waiter_putback.
// Stop 3 ends the errand and puts pointIndex back to -1 for the next one.
void WaiterAnimationStateListener::ProcessPoint() {
    switch (pointIndex) {
        case 0:
            ChangeToState("waiter_pickupcup");
            coffeeCup->ChangeToState("pickupbyWaiter");
            break;
        case 1:
            ChangeToState("waiter_stay");
            OpenGlassDoor();
            break;
        case 2:
            m_Animation->flipX = false;
            ChangeToState("waiter_putback");
            coffeeCup->ChangeToState("putbackbyWaiter");
            break;
        case 3:
            skeletonMoving = false;
            ChangeToState("waiter_stay");
            pointIndex = -1;
            SceneController::Get().SetInteractiveFieldByID(Upper::kCoffee, true);
            SceneController::Get().SetInteractiveFieldByID(Upper::kWaiter, true);
            break;
        default: break;
    }
}

void WaiterAnimationStateListener::OpenGlassDoor() {
    glassDoor->ChangeToState("Kitchendoor_open");
}

void WaiterAnimationStateListener::CloseGlassDoor() {
    glassDoor->ChangeToState("Kitchendoor_close");
}

// Called for the cup from the floor and again for the cup from the machine. LetGoOfTheCup destroys
// the follower in between, so each hold attaches afresh.
void WaiterAnimationStateListener::HoldTheCup() {
    Object& cup = coffeeCup->Owner();
    cup.SetParent(Owner());
    BoneFollower& follower = AttachToBone(
        cup, *m_Animation, {.bone = "bone8", .offset = Vec3(-0.18f, 0.08f, 0), .initRotation = Vec3(0), .localZ = 0});
    cup.SetLocalRotation(Vec3(0));
    follower.SetEnabled(true);
}

void WaiterAnimationStateListener::PickUpCupFromFloor() {
    HoldTheCup();
    MoveNext(true);
}

void WaiterAnimationStateListener::PutCupOnCoffeeMachine() {
    LetGoOfTheCup(coffeeCup->Owner());
    ChangeToState("waiter_putback2");
    coffeeCup->ChangeToState("putbackbyWaiter2");
}

void WaiterAnimationStateListener::TakeCupFromCoffeeMachine() {
    ChangeToState("waiter_takeawaycup");
    coffeeCup->ChangeToState("takenbyWaiter");
}

void WaiterAnimationStateListener::GetOutGlassDoor() {
    HoldTheCup();
    CloseGlassDoor();
}

CoffeeCupAnimationStateListener::CoffeeCupAnimationStateListener() {
    OnAnimationStart({
        {"drop", [this] { hasInteracted = true; }, SoundHere("CoffeDrop")},
    });
    OnAnimationComplete({
        {"drop", Settle("stay_onfloor"),
         [this] {
             // Settle comes before this in the list, so Position() is where the cup landed. With
             // the cup at x 10 the point goes to about 9.246, and it has to be there before
             // PickCoffee sends him off.
             Find(kCoffeeDropPoint)->SetPosition({Position().x - kBesideTheCup, Position().y, 0});
             Waiter().PickCoffee();
         }},
        {"pickupbyWaiter", Settle("stay"), [] { Waiter().PickUpCupFromFloor(); }},
        {"putbackbyWaiter2", Settle("stay", true), Plays(kCoffeeMachine, "coffeemachine_running2")},
        {"takenbyWaiter", Settle("stay"), [] { Waiter().GetOutGlassDoor(); }},
        {"putbackbyWaiter",
         [this] {
             LetGoOfTheCup(Owner());
             Owner().SetLocalZ(0);
         },
         Settle("stay", true)},
    });
}

// Adds the offset of the bone to the object's own position, so that the way the animation has
// travelled is not lost when `next` starts. An object at (10, 2) with the bone at (0.3, -0.2) ends
// at (10.3, 1.8). With `scaled`, x follows the object's local scale: at -1 it ends at 9.7 instead.
Reaction CoffeeCupAnimationStateListener::Settle(const char* next, bool scaled) {
    return [=, this] {
        Vec2 moved = m_Animation->Bone("bone").position;
        if (scaled) moved.x *= Owner().LocalScale().x;
        Owner().SetPosition(Position() + Vec3(moved, 0));
        Owner().SetLocalRotation(Vec3(0));
        ChangeToState(next, Track(), true);
    };
}

CoffeeMachineAnimationStateListener::CoffeeMachineAnimationStateListener() {
    OnAnimationComplete({
        {"coffeemachine_running2", ThenLoop("coffeemachine_stay"), [this] { waiter->TakeCupFromCoffeeMachine(); }},
    });
}

GlassDoorAnimationStateListener::GlassDoorAnimationStateListener() {
    OnAnimationStart({
        {"Kitchendoor_open", SoundAttached("GlassDoorOpen")},
        {"Kitchendoor_close", SoundHere("GlassDoorOpen"),
         [] {
             // He is back in front of the glass as soon as it starts to close, but walks on only
             // when it has closed.
             Object& waiter = Waiter().Owner();
             waiter.SetLocalPosition({waiter.LocalPosition().x, kOutOfTheKitchenY, 0});
         },
         SoundAttached("GlassDoorClose")},
    });
    OnAnimationComplete({
        {"Kitchendoor_open",
         [] {
             WaiterAnimationStateListener& waiter = Waiter();
             waiter.Owner().SetLocalPosition({waiter.Owner().LocalPosition().x, kInTheKitchenY, kInTheKitchenZ});
             waiter.inGlassDoor = true;
             waiter.PutCupOnCoffeeMachine();
         }},
        {"Kitchendoor_close",
         [] {
             Waiter().inGlassDoor = false;
             Waiter().MoveNext(true);
         }},
    });
}

RestaurantConsoleListener::RestaurantConsoleListener() {
    OnAnimationStart({
        {"on", SoundHere("ConsoleOpen")},
    });
    OnAnimationComplete({
        {"on", Plays(kKitchenDoor, "open")},
        {"off", Plays(kKitchenDoor, "close")},
    });
}

// The hologram starts with his walk, and the melt waits for an event within an animation. Both
// need a HologramControl beside this listener, as neither tests for one.
WaiterFinalListener::WaiterFinalListener() {
    OnAnimationStart({
        {"waiter_walk2", [this] { Sibling<HologramControl>()->StartHologram(); }, SoundAttached("NPCWaiterDisappear")},
    });
    OnAnimationComplete({
        {"waiter_walk2", Silence("WaiterMove")},
    });
    OnAnimationEnd({
        {"waiter_walk2", Silence("WaiterMove")},
    });
    OnEvent({
        {"A_waiter_talk",
         [] {
             DialogueMgr::Get()->AddDialogue(kLeavingWaiter, kGoodbye,
                                             {.boneName = "bone6", .canSimu = true, .locType = LocationType::LeftTop});
         }},
        {"S_waiter_stopwalk", Silence("WaiterMove")},
        {"S_waiter_plate", [] {}},
        {"A_waiter_disappear", [this] { Sibling<HologramControl>()->StartMelt(false); }},
    });
}

void WaiterFinalListener::OnStart() {
    ReactingListener::OnStart();
    m_Animation->flipX = true;
}
