/*
 * Ties the collector's clips to their consequences: sounds, spoken lines, effects and the turns of
 * its two fight controllers. The constructors only fill tables; the reactions in them run later,
 * when a clip starts, ends or completes, or when an event inside it arrives. Control goes round in
 * a circle: a controller plays an attack clip, events in clips call back into the controller for
 * marks and shots, and a completed clip sets the flag that allows the next attack. The walking
 * collector has a smaller listener of its own, whose events also drive clips of the great machine.
 */
#include "chapters/ch04/collector04.h"

#include "chapters/ch04/first_fight.h"
#include "chapters/ch04/laser.h"
#include "chapters/ch04/later_fight.h"

#include "camera/effect_mgr.h"
#include "chapters/ch04/marsh_ids.h"
#include "chapters/ch04/marsh_steps.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "interaction/skeleton_animation.h"
#include "interface/dialogue_mgr.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/skeleton/bone_follower.h"

using namespace Marsh;

namespace {

// Added when collector_attack4 completes. The start of collector_attack4_3 finds it again by name
// among the children of EffectMgr and destroys it, so that clip needs the laser to be there
// already.
constexpr int kLaserEffect = 40001;
constexpr Vec3 kLaserAt{211.8f, 2.25f, 0};

// The reaction runs long after this call has returned, so it captures by value. For the two
// strings that copies just the pointers, which is enough for literals; a temporary string would be
// gone by then. The collector is looked up when the reaction runs, so the sound comes from where
// it stands at that time.
Reaction Says(int textID, const char* bone, const char* sound = "Collector_talk") {
    return [=] {
        DialogueMgr::Get()->AddDialogue(Cast::kCollector, textID, {.boneName = bone});
        Audio::Play(sound, ActorObject(Cast::kCollector).Position());
    };
}

}  // namespace

Collector_AnimationStateListener::Collector_AnimationStateListener() {
    // Only the plain collector_attackkyoinmarsh moves the machine onto Kyo. Variants 2 and 3 just
    // make their sound, since CatchTheStraggler has chosen their place before playing them.
    OnAnimationStart({
        {"collector_turtlefall", SoundHere("Collector_arm_appear")},
        {"collector_attackkyoinmarsh", [this] { Owner().SetPosition(ActorObject(kKyo).Position()); },
         SoundHere("Collector_attackkyoinmarsh")},
        {{"collector_attackkyoinmarsh2", "collector_attackkyoinmarsh3"}, SoundHere("Collector_attackkyoinmarsh")},
        {"collector_attack01", SoundHere("Collector_attack01")},
        {"collector_attack02", SoundHere("Collector_attack02")},
        {"collector_attackdd2", SoundHere("Collector_attackdd2")},
        {"collector_attackdd_fail", SoundHere("Collector_attackdd_fail")},
        {"collector_attackdd_sucess", SoundHere("dd_hit_collector")},
        {"collector_awesomehit", SoundHere("Collector_awesomehit")},
        {"collector_fallingdown", SoundHere("collector_fallingdown")},
        {"collector_suckemall", SoundHere("collector_suckemall")},
        {"collector_awesomestay_up", SoundHere("collector_move_top")},
        {"collector_awesomehit2", SoundHere("hit_collectorface")},
        {"collector_fnl5", [this] { Owner().SetZ(-0.7f); }},
        {"collector_awesomeblowoffwall", SoundHere("Collector_awesomeblowoffwall")},
        {{"collector_awesomewalk_up", "collector_upwalk"}, KeepSounding("collector_walk_top_loop")},
        {"collector_awesomeattack_first", Says(40165, "bone7")},
        {"collector_firsttimeengage1", SoundHere("Collector_appear")},
        {"collector_firsttimeengage2", SoundHere("Collector_climbdown1")},
        {"collector_firsttimeengage3", SoundHere("Collector_climbdown2")},
        {"collector_firsttimeengage4", SoundHere("Collector_scratching")},
        {"collector_firsttimeengage5", SoundHere("Collector_littlemovement"), SoundHere("Collector_handup")},
        {"collector_attack4", SoundHere("Collector_changeperiod1")},
        {"collector_attack4_3",
         [] { EffectMgr::Get()->Owner().Child("Lazer(Clone)")->Get<LazerController>()->DestroyLazer(); }},
    });
    OnAnimationEnd({
        {{"collector_awesomewalk_up", "collector_upwalk"}, Silence("collector_walk_top_loop")},
        {"collector_attackdd2", Silence("Collector_attackdd2")},
    });
    // This is where the first fight gets its next turn. Collector_Controller clears attack as it
    // strikes; when collector_attack or collector_attack2 completes, attackMove goes off, so the
    // machine no longer tracks the hero through that flag, and attack comes on, so Step begins to
    // count the next interval. If that entry were missing, the machine would strike once and then
    // wait.
    OnAnimationComplete({
        {"collector_firsttimeengage1", ThenLoop("collector_firsttimeengage1_stay")},
        {"collector_firsttimeengage2", ThenLoop("collector_firsttimeengage2_stay")},
        {"collector_firsttimeengage9", [this] { Sibling<Collector_Controller>()->attack = true; },
         ThenLoop("collector_upstay")},
        {{"collector_attack", "collector_attack2"},
         [this] { Sibling<Collector_Controller>()->attackMove = false; },
         [this] { Sibling<Collector_Controller>()->attack = true; },
         ThenLoop("collector_upstay")},
        {"collector_attack4", [] { EffectMgr::Get()->AddEffect(kLaserEffect, kLaserAt); },
         MoveBy({-27.7005f, -0.31245f, 0}), ThenLoop("collector_attack4_2")},
        {"collector_fallingdown", ThenLoop("collector_awesomestay"), [this] { LaterFight().startUp = true; }},
        {"collector_awesomeattack_first", [this] { LaterFight().state = CollectorState::Move; },
         ThenLoop("collector_awesomewalk")},
        {{"collector_awesomeattack", "collector_awesomeattack2", "collector_awesomeattack3",
          "collector_awesomeattack_4", "collector_awesomeattack5"},
         ThenLoop("collector_awesomewalk")},
        // Once the story has taken it over, a hit no longer sets it going again.
        {{"collector_awesomehit1", "collector_awesomehit2"},
         [this] {
             Collector_Controller2& fight = LaterFight();
             // In the Animator state startUp is left as it is, yet the clip still passes into its
             // standing loop.
             if (fight.state != CollectorState::Animator) fight.startUp = true;
         },
         ThenLoop("collector_awesomestay_up")},
        {"collector_awesomeattack_up",
         [this] {
             // Of the clips named collector_awesomeattack, only this one sets flags on completion.
             // The first changes the state instead, and the others just return to the walk.
             LaterFight().attack = true;
             LaterFight().hasShoot = false;
         },
         ThenLoop("collector_awesomestay_up")},
        {"collector_fnl1", ThenLoop("collector_fnl1_2")},
        {{"collector_awesometalk4_up", "collector_awesomeattack_swear", "collector_awesomeblowoffwall2"},
         ThenLoop("collector_awesomestay_up")},
    });
    // A_attackwait lays down a mark and A_attack sends a shot at it. The mark has to come first,
    // because Shoot reads the entry with the same index from the list that Alarm fills.
    OnEvent({
        {"A_attack", [this] { Sibling<Collector_Controller>()->Shoot(); }},
        {"A_attackwait", [this] { Sibling<Collector_Controller>()->Alarm(); }},
        {"A_collector_getturtle", [this] { SnatchTheTurtle(); }},
        {"A_collector_getturtle2", Shake(4, 0.4f),
         [] { Find("Scene_04/StaticObjects/Part0")->Get<ClipPlayer>()->Stop(); }},
        {"A_collector_stage3attack",
         [this] {
             // An absolute place, unlike the MoveBy after collector_attack4, so the machine ends
             // up here wherever it stood before.
             Owner().SetPosition({220.2005f, 0.7f, 0});
         },
         [] {
             // The obstacle moves in the same event as the machine and ends about 3.7 to the left
             // of it, at 216.5 against 220.2.
             Find("Scene_04/Obstacles/Part3/LeftObstacle")->SetPosition({216.5f, 5.75f, 0});
         },
         SoundHere("Collector_changeperiod2")},
        {"D_collector_00005", [] { DialogueMgr::Get()->AddDialogue(Vec3(0, 0.2f, 0), 40084); },
         [this] { StartRoutine(Turnaround()); }},
        {"A_collector_00001", Says(40104, "bone6")},
        {"A_collector_00002", Says(40105, "bone6")},
        {"A_collector_00003", Says(40106, "bone6")},
        {"A_collector_00004", Says(40107, "bone6")},
        {"A_collector_hitground", Shake(1, 1), Effect(40016), SoundHere("Collector_hitground")},
        {"A_collector_startpipe", Plays(35, "stay2"), Plays(29, "pipe_start"), Effect(40015),
         [] { Audio::Play("startsuck", ActorObject(kKyo).Position()); }},
        {"D_collector_00006", Says(40108, "bone6")},
        {"D_collector_00008", Says(40110, "bone6")},
        {"A_collector_awesomehit", [this] { LaterFight().PlayHitAni(); }},
        {"A_collector_awesomewait", [this] { LaterFight().Alarm(); }},
        {"A_collector_awesomeattack2",
         [this] {
             // The bone's position is relative to the machine, so the machine's own is added. With
             // the machine at (400, 2) and the bone at (-3, 5), the effect appears at (397, 8),
             // one unit above the bone. Scale and rotation are not taken into account.
             const Vec2 mouth = Sibling<Skeleton>()->Bone("bone7").position;
             EffectMgr::Get()->AddEffect(40019, Position() + Vec3(mouth.x, mouth.y + 1, 0));
         },
         [this] { LaterFight().Shoot(); }},
        {"A_collector_awesomeattack", Plays(kKyo, "KYO_ohitsbeautiful"), Plays(kDD, "DD_ohitsbeautiful"),
         Plays(36, "stop"), Effect(40008), Deactivate("Scene_04/StaticObjects/Part7/effect_scence04_end_light"),
         SoundHere("collector_scream"),
         [] { Find("Scene_04/DynamicObjects/Part6/laji_small04")->Get<ClipPlayer>()->Play("collectbox"); }},
        {"A_collector_realenter", [this] { SendOutTheWalker(); }},
        {{"S_collecotr_fall", "S_collector_gobackontop"}, SoundHere("collector_dead")},
        {"S_collector_scream", SoundHere("collector_scream")},
        {"D_collector_00009", Says(40167, "bone6", "Collector_ask")},
        {"D_collector_00010", Says(40168, "bone6")},
        {"D_collector_00011", Says(40169, "bone12")},
        {"S_collector_evilscream", SoundHere("collector_roar")},
        {"S_collector_standing", SoundHere("collector_move_top")},
    });
}

// Inside this class the name hides Marsh::LaterFight, so the reactions reach the controller on
// their own object without a lookup by actor.
Collector_Controller2& Collector_AnimationStateListener::LaterFight() {
    return *Sibling<Collector_Controller2>();
}

void Collector_AnimationStateListener::SnatchTheTurtle() {
    SceneController& scene = SceneController::Get();
    scene.PlayAnimation(kKyo, "KYO_turtlefall");
    scene.PlayAnimation(kJamie, "jamie_turtlefall");
    scene.PlayAnimation(Cast::kSkyTurtle, "goingdown");
    for (const int rider : {kKyo, kJamie}) {
        Object& object = ActorObject(rider);
        // A rider without a BoneFollower is simply turned upright. Where there is one it goes off
        // first, as it could otherwise turn him again with the bone.
        if (const Ref<BoneFollower> seat = object.Get<BoneFollower>()) seat->SetEnabled(false);
        object.SetRotation(Vec3(0));
    }
}

void Collector_AnimationStateListener::SendOutTheWalker() {
    constexpr Vec3 kStepOut{9.3938f, 1.0104f, -0.02f};
    Object& walker = ActorObject(Cast::kWalkingCollector);
    // Placed before it is shown, so that it does not appear for a moment at its old place. The
    // offset counts from the machine's origin: with the machine at x 500 it comes out at 509.3938.
    walker.SetPosition(Position() + kStepOut);
    walker.SetActive(true);
    SceneController::Get().PlayAnimation(Cast::kWalkingCollector, "realcollector_fnl1");
}

// Runs as a routine so that the event returns at once and the spoken line is not held up by the
// one-second wait.
Routine Collector_AnimationStateListener::Turnaround() {
    co_await Seconds(1);
    SceneController::Get().PlayAnimation(kKyo, "KYO_surprised");
    SceneController::Get().PlayAnimation(kDD, "DD_surprised");
}

RealCollector_AnimationStateListener::RealCollector_AnimationStateListener() {
    OnAnimationStart({{"realcollector_walk2", SoundHere("cleanrobot_run")}});
    OnAnimationComplete({{{"realcollector_fnl7", "realcollector_fnl8"}, ThenLoop("realcollector_fnl6")}});
    // Each sweep also starts a clip on the great machine, which keeps the two figures in step
    // without a timer.
    OnEvent({
        {"A_realcollector_sweep1", Plays(Cast::kCollector, "collector_fnl6")},
        {"D_realcollector_00001",
         [] { DialogueMgr::Get()->AddDialogue(Cast::kWalkingCollector, 40129, {.boneName = "bone7"}); }},
        {"A_realcollector_sweep2", Plays(Cast::kCollector, "collector_fnl7")},
        {"D_realcollector_00002",
         [] { DialogueMgr::Get()->AddDialogue(Cast::kWalkingCollector, 40130, {.boneName = "bone7"}); }},
        {"S_realco_head", SoundHere("cleanrobot_head")},
        {"S_realco_sweep", SoundHere("cleanrobot_hand")},
        // The footsteps stay where they began.
        {"S_realco_walkstart", SoundHere("cleanrobot_foot_loop")},
        {"S_realco_walkstop", Silence("cleanrobot_foot_loop")},
    });
}

// The base class sets itself up before the object goes inactive; SendOutTheWalker turns it on
// again.
void RealCollector_AnimationStateListener::OnStart() {
    ReactingListener::OnStart();
    Owner().SetActive(false);
}
