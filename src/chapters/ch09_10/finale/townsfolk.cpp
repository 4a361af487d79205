/*
 * The constructors register what each character does when clips start, end or fire events: mostly
 * a sound at the start and an idle at the end. A clip listed for a sound but not for an end gets
 * no follow-up here. The Step overrides add what a clip alone does not do, moving the object along
 * or turning it to Kyo. The white bird also swaps its bone follower around each flight, and the
 * green boy removes himself.
 */
#include "chapters/ch09_10/finale/townsfolk.h"

#include "chapters/ch09_10/finale/walk_to_point.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/weighted_idle.h"
#include "platform/scene/clock.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"

namespace {

/// The green boy's walk takes him out of the town after this many loops.
constexpr int kGreenBoyLeavesAfter = 25;
/// Where the bird's body sits over its perching bone.
constexpr Vec3 kPerch{-0.0085f, -0.1159f, 0};
constexpr const char* kNPCDDWalk = "DD_walk";

}  // namespace

// Of the 30 draws, 0 to 9 give an idle, 10 to 19 the walk, and 20 to 29 leave the current state
// alone.
NPCDDListener::NPCDDListener() {
    // A third of the draws leave him doing what he does.
    m_Odds = {.draws = 30, .idleBelow = 10, .walkBelow = 20, .runs = false, .idlesBetweenEqualBorders = true};
    // He has one walk.
    walkState = {kNPCDDWalk};
    // Weights match states by index, so replacing the walk list with one entry calls for a list of
    // one weight.
    walkWeight = {1};
    OnAnimationComplete({
        {{"DD_stay", "DD_stay2", "DD_stay3", "DD_stay4", "DD_stay5"}, LoopOf(Spell::Idle)},
        {kNPCDDWalk, LoopOf(Spell::Walk)},
    });
}

// The object moves and the borders are checked only during the walk clip. As speed starts at 0, he
// walks on the spot unless the settings give him one.
void NPCDDListener::Step() {
    if (curState != kNPCDDWalk) return;
    Owner().Translate({Direction() * speed * Time::Delta(), 0, 0});
    TurnAtBorders();
}

EngineerListener::EngineerListener() {
    OnAnimationComplete({{{"stay", "stay_random", "stay_eyeblink", "talk", "talk2", "talk5"}, ThenIdle()}});
    OnAnimationStart({
        {"stay_random", SoundAttached("EngineerHatOff")},
        {{"talk", "talk2", "talk5", "point"}, SoundAttached("EngineerTalk")},
    });
}

void EngineerListener::Step() {
    if (!CheckMoving() || !GetTargetPos()) return;
    // StepTowards adds a stride along x to one straight at the target, so on level ground a
    // walkSpeed of 2 covers 4 units a second. It reports arrival on a frame that finds him already
    // there, and only then is hasMoving raised for the story.
    if (StepTowards(Owner(), GetTargetPos()->Position(), walkSpeed)) {
        StopMove();
        ChangeToState(RandomIdleState(), 0, true);
        hasMoving = true;
        return;
    }
    ChangeToState("walk", 0, true);
}

WhiteBirdListener::WhiteBirdListener() {
    OnAnimationComplete({{{"stay", "stay2", "stay3", "curious", "confused"}, ThenIdle()}});
    OnAnimationStart({
        {"fly5",
         [this] {
             // A follower left in place would hold the bird to the screen during the flight. The
             // check covers a bird that has none yet.
             if (const Ref<BoneFollower> perch = Sibling<BoneFollower>()) perch->Destroy();
         }},
    });
    OnAnimationComplete({
        {"fly5", [this] { Perch(); }},
    });
}

// The flight moves the body bone away from the object, so its world position is read before the
// object is moved there. The gap between body and screen becomes the follower's offset: a body at
// x 4 over a screen at x 3.5 gives 0.5, and the bird keeps that place as the screen moves. Depth
// stays out of it, since the follower does not follow z.
void WhiteBirdListener::Perch() {
    const Vec3 body = m_Animation->BoneInWorld("body") + kPerch;
    const Vec3 screen = followRenderer->BoneInWorld("DD_screen");
    BoneFollower& perch = Owner().Add<BoneFollower>();
    perch.skeleton = followRenderer;
    perch.boneName = "DD_screen";
    perch.followZPosition = perch.followBoneRotation = perch.followFlip = false;
    perch.offset = Vec3(Vec2(body - screen), 0);
    Owner().SetPosition(body);
    ThenIdle()();
}

Elliot10Listener::Elliot10Listener() {
    OnAnimationComplete({{{"talk_no", "talk", "talk02", "talk03", "stay", "stay2", "stay_eyeblink"}, ThenIdle()}});
    OnAnimationStart({
        {{"talk_no", "talk", "talk02", "talk03", "talk04", "talk05", "talk06", "talk07", "talk_yes"},
         SoundAttached("ElliotTalk")},
    });
}

SailorBotListener::SailorBotListener() {
    OnAnimationComplete({{{"hello", "standby", "standby2", "standby3", "talk01", "talk02", "talk03"}, ThenIdle()}});
    OnAnimationStart({
        {{"hello", "talk01", "talk02", "talk03"}, SoundHere("SailorBotTalk")},
    });
}

void SailorBotListener::Step() {
    if (!m_KYO) m_KYO = SceneController::Get().GetCharacterByID(kKyo);
    // The comparison runs opposite to Tommy's: this skeleton faces lower x when unflipped, so it
    // is flipped when Kyo stands at a higher x.
    if (m_KYO) m_Animation->flipX = Position().x < m_KYO->Position().x;
}

GreenBoyListener::GreenBoyListener() {
    OnAnimationComplete({{{"stay_listentomusic", "stay_listentomusic_blink"}, ThenIdle()}});
    OnAnimationStart({
        {"stay_listentomusic",
         [this] {
             // m_Beating means that the beat has yet to be started. The first listening clip
             // starts it and clears the flag, so later loops do not stack a second beat, and once
             // talk has silenced it nothing here brings it back.
             if (!m_Beating) return;
             m_Beating = false;
             SoundHere("MusicBeat")();
         }},
        {{"talk_no", "talk02"}, Silence("MusicBeat"), SoundHere("GreenBoyTalk")},
    });
    OnAnimationComplete({
        {"walk",
         [this] {
             // This runs at the end of each walk loop, so the count is tested until it reaches 25.
             if (LoopCount() >= kGreenBoyLeavesAfter) Owner().Destroy();
         }},
    });
}

void GreenBoyListener::Step() {
    // The step is turned into his own frame, so rotating the object also changes the way he walks.
    if (curState == "walk") Owner().Translate(Owner().Rotate({-walkSpeed * Time::Delta(), 0, 0}));
}

ChefListener::ChefListener() {
    OnAnimationComplete({{{"chef_talk", "chef_talk2", "chef_stay", "chef_stay2"}, ThenIdle()}});
    OnAnimationStart({
        {{"chef_talk", "chef_talk2", "chef_talk3", "chef_talk_witheyes", "chef_dunno"}, SoundHere("ChefTalk")},
    });
    // Events inside the clips trigger the cooking sounds, which keeps them in time with the
    // gestures.
    OnEvent({
        {"S_chef_fry", SoundHere("chefrobot_frying")},
        {"S_chef_tomato", SoundHere("chefrobot_sauce")},
    });
}

ZackListener::ZackListener() {
    OnAnimationComplete({{{"stay2", "stay4", "stay_random", "stay_posechange2"}, ThenIdle()}});
    // Some states named as idles speak too: stay3 shares its voice with talk02, and
    // stay_posechange and stay_dustoff have their own.
    OnAnimationStart({
        {{"talk02", "stay3"}, SoundEverywhere("ZackTalk1")},
        {"talk03", SoundEverywhere("ZackTalk2")},
        {"stay_posechange", SoundEverywhere("ZackTalk3")},
        {"chef_talk", SoundEverywhere("ZackTalk4")},
        {"stay_dustoff", SoundEverywhere("ZackTalk5")},
    });
}

Chamberlain10Listener::Chamberlain10Listener() {
    OnAnimationComplete(
        {{{"chamberlain_awake_nod", "chamberlain_awake_stay", "chamberlain_awake_stay2", "chamberlain_awake_stay3"},
          ThenIdle()}});
}

RoadRobotListener::RoadRobotListener() {
    OnAnimationStart({
        {"stay3", SoundAttached("RoadRobotTtrip")},
        {"stay2", SoundAttached("RoadRobotStay2")},
        {"talk", SoundAttached("RoadRobotTalk1")},
        {"talk2", SoundAttached("RoadRobotTalk2")},
    });
    // Here stay2 and stay3 are single gestures that hand over to the looping stay, so no weighted
    // draw is involved.
    OnAnimationComplete({
        {{"stay2", "stay3", "talk", "talk2"}, ThenLoop("stay")},
    });
}

RadioRobotListener::RadioRobotListener() {
    OnAnimationStart({
        {{"confused_interact", "confused_interact2", "confused_interact3"}, SoundAttached("ConsumeRobotTalk")},
    });
    OnAnimationComplete({
        {{"confused_interact", "confused_interact2", "confused_interact3"}, ThenLoop("confused_stay")},
    });
}

MemoryKeeperListenery::MemoryKeeperListenery() {
    OnAnimationStart({
        {{"stay2", "talk", "talk2"}, SoundAttached("MemoryKeeperTalk")},
    });
    OnAnimationComplete({
        {{"stay2", "talk", "talk2"}, ThenLoop("stay")},
    });
}
