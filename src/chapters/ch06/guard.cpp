/*
 * Ties the bot's animations to sounds and to whatever comes after them, so that one finished
 * animation starts the next. Without the burger a finished animation leads to a randomly drawn
 * idle; with it, the food states lead only to one another. Events raised by the animations do the
 * handover: one has Kyo play his burger animation, one runs TakeBurger, and one clears `avoid`,
 * the flag that makes Step move the bot.
 */
#include "chapters/ch06/guard.h"

#include "chapters/ch06/dd06.h"
#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/common/carried_items.h"
#include "core/scene_controller.h"
#include "platform/skeleton/bone_follower.h"

namespace {

/// The restaurant's part of the ship, where the bot's idle mutterings are heard.
constexpr int kRestaurantSection = 7;
// Scene units per second, since Step multiplies it by the time passed: two seconds of backing away
// move the bot one unit along x.
constexpr float kBackAwaySpeed = 0.5f;

}  // namespace

Inspector_AnimationStateListener06::Inspector_AnimationStateListener06() {
    // The section is looked up each time the animation starts, not when the listener is built, so
    // the same animation is silent while the player is elsewhere.
    const auto inRestaurant = [this](const char* sound) {
        const Reaction play = SoundAttached(sound);
        return [play] {
            if (SceneController::Get().soundSection == kRestaurantSection) play();
        };
    };
    const Reaction idle = [this] { ForceChangeToState(RandomIdleState(), Track(), true); };
    OnAnimationStart({
        {"talk", SoundAttached("SecurityBotTalkRandom1")},
        {"yawn", inRestaurant("SecurityBotYawn")},
        {"stay_withfood_random02", inRestaurant("SecurityBotTalkRandom2")},
        {"idea", SoundHere("SecurityBotIdea"),
         [] {
             if (const Ref<KYO_Character06> kyo = KYO_Character06::Get()) kyo->hasInteractInspector = true;
         }},
        {"gaze", SoundAttached("SecurityBotGaze")},
        {"pickupfood", SoundAttached("SecurityBotPickUpFood")},
        {"talk02", SoundAttached("SecurityBotTalk2")},
        {"walk_withfood", [this] { avoid = true; }, SoundAttached("SecurityBotFallback")},
    });
    OnAnimationComplete({
        {{"idea", "talk02", "stay_random", "yawn", "stay"}, idle},
        {"pickupfood", Deactivate("Scene/Puzzles/Puzzle-4/Obstacles/InspecterObstacle")},
        {{"stay_withfood", "walk_withfood"}, [this] { ForceChangeToState("stay_withfood_random", Track()); }},
        {{"stay_withfood_random", "stay_withfood_random02"}, [this] { ForceChangeToState("stay_withfood", Track()); }},
    });
    // How far the bot backs away is left to the animation: walk_withfood sets `avoid` as it
    // starts, and the stop event clears it.
    OnEvent({
        {"A_Securitybot_stop", [this] { avoid = false; }},
        {"A_Securitybot_KYO", Plays(kKyo, "KYO_burger")},
        {"A_Securitybot_pickup", [this] { TakeBurger(); }},
    });
}

// It takes the burger whether or not anyone is still holding it out; Kyo is asked first.
void Inspector_AnimationStateListener06::TakeBurger() {
    const Ref<KYO_Character06> kyo = KYO_Character06::Get();
    const Ref<DD_Character06> dd = DD_Character06::Get();
    // At most one hero lets go, because the loop stops at the first who holds the burger. A hero
    // carrying something else keeps it, and his throw button too.
    for (const Ref<Hero> hero : {Ref<Hero>(kyo), Ref<Hero>(dd)}) {
        if (!hero || !hero->holdTinyObject || hero->CarriedTriggerID() != Ship::Item::kBurger) continue;
        hero->holdTinyObject = false;
        PutAwayThrowButton(*hero);
        break;
    }
    if (const Ref<Object> burger = ItemOfTrigger(Ship::Item::kBurger)) {
        // The follower ties the burger to a hero's bone, so it has to go before the burger hangs
        // from the bot's hand.
        if (const Ref<BoneFollower> follower = burger->Get<BoneFollower>()) follower->Destroy();
        burger->SetParent(hand);
        burger->SetLocalZ(0);
    }
    holdHamburg = true;
}

void Inspector_AnimationStateListener06::Step() {
    if (avoid) Owner().Translate({kBackAwaySpeed * Time::Delta(), 0, 0});
}
