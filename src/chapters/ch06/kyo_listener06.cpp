/*
 * Ties Kyo's animations to their consequences aboard the ship. The constructor fills tables keyed
 * by animation or event name, and their reactions run later, as animations start, complete, end or
 * send an event. Handlers reach the character through Kyo() and read what he holds or stands on at
 * that moment, so the character's state has to be up to date before the animation begins. Wheel
 * sounds form a small cycle of their own: a walk starts one, its end silences them, and a change
 * of ground swaps them. The robot arm hint is apart from all this and follows whoever calls its
 * check.
 */
#include "chapters/ch06/kyo_listener06.h"

#include "camera/main_camera.h"
#include "chapters/ch06/dd06.h"
#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/napkin_box.h"
#include "chapters/ch06/ship_ids.h"
#include "chapters/common/conditions.h"
#include "core/scene_controller.h"
#include "heroes/jamie_follow_controller.h"
#include "heroes/parameter_config.h"
#include "interaction/skeleton_animation.h"
#include "interaction/trigger_config_parameter.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"
#include "platform/physics/raycast.h"
#include "platform/render/camera.h"

using namespace Ship;

namespace {

constexpr const char* kWheels = "KYO_move";
constexpr const char* kWheelsOnMetal = "KYO_move_metal";
constexpr const char* kWheelsOnSand = "KYO_move_sand";
constexpr const char* kNapkinBox = "Scene/Puzzles/Puzzle-4/Interactions/Napkinbox";
constexpr int kRobotArm = 102;
constexpr const char* kDoorHint = "Scene/Introductions/IOS/Door";
/// The arm's swing during which it stands in the doorway, in degrees, both ends excluded.
constexpr float kArmInDoorwayFrom = 122, kArmInDoorwayTo = 155;
/// Where he sits on the memory machine, and lands coming out of the memory.
constexpr float kSeatedZ = 0.08f;
constexpr float kOutOfMemoryY = 45.74209f;
/// The floor of the electric room, where he sets DD down.
constexpr float kElectricRoomFloorY = 25.84f;
constexpr float kFloorZ = -0.1f;
constexpr Vec3 kHopBack{-2.7942f, 0, 0};
constexpr int kJamieLine = 61004;

// With no main camera the hero keeps the position recorded before.
void RecordCamera(Character& hero) {
    if (const Ref<Camera> camera = Camera::Main()) hero.cameraPosRecord = camera->Position();
}

}  // namespace

KYO_AnimationStateListener06::KYO_AnimationStateListener06() {
    m_HasMetalGround = true;
    TalksAloud();
    OnAnimationStart({
        {"KYO_jump5", SoundAttached("KYOJumpTryReach")},
        {"KYO_whaleshipseconddoor_interactive", SoundHere("KYO_whaleGate_open")},
        {"KYO_greetings", SoundHere("KYO_greetings")},
        {"KYO_jump1_3", LandingSoundAboard(), KickUpDust()},
        {{"KYO_toohighwontjump", "KYO_scare_security"}, SoundHere("KYO_fear")},
        {{"KYO_walk1", "KYO_walk1_wheels"}, [this] { StartWalkSound(); }},
        {"KYO_walk1_body4", SoundAttached(kWheels)},
        {"KYO_seeshadow", SoundAttached("KYO_talk")},
        {"KYO_thrownapkin",
         [this] {
             // The napkin is searched for among the children of the object in his hands, so
             // throwing anything without a NapkinListener passes through here with no effect.
             if (const Ref<NapkinListener> napkin = Kyo().tinyObject->GetInChildren<NapkinListener>()) {
                 napkin->KYOThrow();
             }
         }},
        {"KYO_pickup", [this] { PickUpSound(); }},
        {"KYO_pickup3",
         [this] {
             // Of the items lifted with this animation only the crate is heard here; PickUpSound
             // has no case for it.
             if (Kyo().pickUpItemTriggerID == Item::kCrate) Audio::Play("KYOPickUpRecipe", Position());
         }},
        {"KYO_whaleshipfirstdoor_interactive", SoundHere("KYO_cantreachthedoor")},
        {"KYO_electricroom_throwtube", [this] { ThrowTubeSound(); }},
        {"KYO_getthenapkin", SoundHere("KYOTakeTissue"),
         [] {
             // The box is looked up on every pull. If it or its listener is absent, the taking
             // sound is still heard and no napkin is pulled.
             const Ref<Object> box = Find(kNapkinBox);
             if (const Ref<NapkinBoxListener> napkins = box ? box->Get<NapkinBoxListener>() : nullptr) {
                 napkins->PullNapkin();
             }
         }},
        {"KYO_getthecactus", SoundHere("KYOTakeCactus")},
        {"KYO_getthesponge", SoundHere("KYOTakeSponge")},
        {"KYO_memorymachine_jumpon", [this] { Owner().SetZ(kSeatedZ); }, SoundHere("KYOSeeMovie")},
    });
    // Where an entry both moves him and changes his state, the move is listed first: the climb out
    // of the memory sets his height and then goes to KYO_stay1.
    OnAnimationComplete({
        {"KYO_jump4", MoveBy(kHopBack), Then("KYO_stay1")},
        {"KYO_stayup", Then("KYO_stay1")},
        {"KYO_memoryscene_climbout3", [this] { Owner().SetY(kOutOfMemoryY); },
         [this] { ForceChangeToState("KYO_stay1", Track()); }},
        {"KYO_waitingforhelp2", Then("KYO_waitingforhelp3")},
        {{"KYO_getthecactus", "KYO_getthesponge", "KYO_getthenapkin"}, [this] { TakeFromItsPlace(); }},
        {"KYO_whaleshipfirstdoor_seeDD",
         [] {
             // Releases the lock that D_Jamie_00001 puts on Jamie below. In this table it is the
             // completion of this animation that lets him change state again.
             const Ref<SkeletonAnimation> jamie = SceneController::Get().GetSkeletonAnimationByID(kJamie);
             if (jamie) jamie->Sibling<JamieFollowController>()->canChangeState = true;
         }},
        {{"KYO_pushtheshipbutton3", "KYO_pulltheswitch"}, [this] { RecordCamera(Kyo()); }},
        {"KYO_memorymachine_jumpon", ThenLoop("KYO_memorymachine_stay")},
        {"KYO_electricroom_pullDDout2",
         [this] {
             // X comes from the body bone while the finished pose still applies, because the
             // animation carries the skeleton away from its object. Once KYO_stay1 poses the
             // bones, that place could no longer be read. Height and depth are fixed by the room.
             Owner().SetPosition({m_Animation->BoneInWorld("KYObone").x, kElectricRoomFloorY, kFloorZ});
             ChangeToState("KYO_stay1");
         }},
        {"KYO_burger", [this] { ChangeToState("KYO_stay1"); }},
    });
    // The sound is cut at the end of the walk itself, so it does not matter which state follows.
    OnAnimationEnd({
        {{"KYO_walk1", "KYO_walk1_body4", "KYO_walk1_wheels"}, [this] { StopWalkAudio(); }},
    });
    // Events come from within a running animation, so an item changes hands at the marked moment
    // of the gesture, not at its start or completion.
    OnEvent({
        {"A_Kyo_pickup", [this] { PickUp(); }},
        {"A_Kyo_throw", [this] { Throw(); }},
        {"A_Kyo_putdown", [this] { PutDown(); }},
        {"A_Kyo_throwtube", [this] { FitPipe(); }},
        {"A_Kyo_throw_ingredient", [this] { PutIngredientIn(); }},
        {"A_Kyo_DrivingRoomCard", [this] { PutCardIn(); }},
        {"A_Kyo_whaleshipseconddoor", [this] { WedgeDoorBar(); }},
        {"A_Kyo_magnetized", [this] { LiftByMagnet(); }},
        {"A_Kyo_magnetized_stop", [this] { LetMagnetGo(); }},
        {"A_Kyo_getsponge", Plays(Item::kSponge, "KYO")},
        {"A_Kyo_hideobject",
         [this] {
             // The held item is destroyed, not merely hidden, and only the first child goes. Empty
             // hands are left alone.
             if (!Kyo().tinyObject->Children().empty()) Kyo().tinyObject->Children().front()->Destroy();
         }},
        {"S_Kyo_climbdown1", SoundHere("KYO_footstep")},
        {"S_Kyo_happy", SoundHere("KYO_laugh")},
        {"S_Kyo_landing", SoundHere("KYO_jump_sand")},
        {"D_Jamie_00001",
         [] {
             const Ref<SkeletonAnimation> jamie = SceneController::Get().GetSkeletonAnimationByID(kJamie);
             if (!jamie) return;
             // The lock is set before the talking animation is played, and stays until
             // KYO_whaleshipfirstdoor_seeDD completes.
             jamie->Sibling<JamieFollowController>()->canChangeState = false;
             SceneController::Get().PlayAnimation(kJamie, "jamie_flytalk3", true, false);
             DialogueMgr::Get()->AddDialogue(
                 kJamie, kJamieLine, {.boneName = "bone5", .locType = LocationType::LeftTop, .checkFlip = true});
         }},
    });
}

// The cast is unchecked: m_Cha has to be set and has to be a KYO_Character06, so this listener
// cannot serve another character.
KYO_Character06& KYO_AnimationStateListener06::Kyo() const {
    return static_cast<KYO_Character06&>(*m_Cha);
}

void KYO_AnimationStateListener06::OnEnable() {
    KyoListener::OnEnable();
    // Subscribed after the base is enabled and dropped before it is disabled, so the handler only
    // hears of ground changes while the base is set up.
    ParameterConfig::audioWalkChanged().Subscribe(*this, &KYO_AnimationStateListener06::AudioWalkChanged);
}

void KYO_AnimationStateListener06::OnDisable() {
    ParameterConfig::audioWalkChanged().Unsubscribe(*this);
    KyoListener::OnDisable();
}

// Asked afresh each time and possibly null. Callers also test the sound name for being empty,
// since a stretch of ground may set one sound and not the other.
Ref<TriggerConfigParameter> KYO_AnimationStateListener06::GroundSounds() const {
    return Kyo().GetConfigTrigger();
}

// Which sound is playing is not remembered, so all three are stopped. A stretch of ground has to
// name one of these three for its sound to be silenced here.
void KYO_AnimationStateListener06::StopWalkAudio() {
    for (const char* wheels : {kWheelsOnMetal, kWheelsOnSand, kWheels}) Audio::Stop(wheels);
}

void KYO_AnimationStateListener06::AudioWalkChanged(ParameterConfig&) {
    // The old sound stops before the speed is looked at, so two floors never sound together and a
    // hero at rest falls silent.
    StopWalkAudio();
    // Only exactly zero counts as rest; a negative speed, rolling the other way, goes on to play.
    if (m_Cha->velocity.x == 0) return;
    const Ref<TriggerConfigParameter> ground = GroundSounds();
    Audio::Play(ground && !ground->audioWalk.empty() ? ground->audioWalk : std::string(kWheels), Owner());
}

// Being on DD's head or over "Sound2" outranks the ground's own sound. On the head above ground
// that names KYO_move_sand, he is still heard as KYO_move_metal. Ground with no name of its own
// leaves plain KYO_move.
void KYO_AnimationStateListener06::StartWalkSound() {
    std::string sound = kWheels;
    if (Kyo().isOnHead || IsOver("Sound2")) {
        sound = kWheelsOnMetal;
    } else if (const Ref<TriggerConfigParameter> ground = GroundSounds(); ground && !ground->audioWalk.empty()) {
        sound = ground->audioWalk;
    }
    Audio::Play(sound, Owner());
}

// A box or metal still sounds as itself; elsewhere a stretch of floor with a landing sound of its own is heard in
// place of sand.
Reaction KYO_AnimationStateListener06::LandingSoundAboard() {
    // The common landing reaction is made once, while the constructor builds its table, and kept
    // in the lambda; the ground is read anew at each landing.
    return [this, landing = LandingSound()] {
        const Ref<TriggerConfigParameter> ground = GroundSounds();
        const bool soundsOfItsOwn = ground && !ground->audioFallToGround.empty();
        // For example, ground with its own landing sound is heard when neither marker is under
        // him, but over "Sound2" the same ground gives way to landing().
        if (soundsOfItsOwn && !IsOver("Sound1") && !IsOver("Sound2")) {
            return Audio::Play(ground->audioFallToGround, Owner());
        }
        landing();
    };
}

// Runs as KYO_pickup starts, so the item's ID must be set by then. An ID without a case makes no
// sound.
void KYO_AnimationStateListener06::PickUpSound() {
    const int item = Kyo().pickUpItemTriggerID;
    switch (item) {
        case Item::kSaucer: return Audio::Play("KYOPickUpSaucer", Position());
        case Item::kKitchenDecoy1: return Audio::Play("KYOPickUpWineBottle", Position());
        case Item::kCactus: return Audio::Play("KYOPickUpCactus", Position());
        case Item::kKitchenDecoy2: return Audio::Play("KYOPickUpWineGlass", Position());
        case Item::kSponge: return Audio::Play("KYOPickUpSponge", Position());
        case Item::kBurger: return Audio::Play("KYOPickUpBurger", Position());
        case Item::kNapkin1:
        case Item::kNapkin2:
        case Item::kNapkin3:
            // The napkin is reached through its ID. If no skeleton has that ID the grab is
            // skipped, yet the tissue sound still plays.
            if (const Ref<SkeletonAnimation> napkin = SceneController::Get().GetSkeletonAnimationByID(item)) {
                napkin->Sibling<NapkinListener>()->GrabByKYO();
            }
            return Audio::Play("KYOPickUpTissue", Position());
    }
}

// Chooses the sound only; the pipe is fitted later, when the animation sends A_Kyo_throwtube. An
// item that is no pipe, or a pipe whose socket Kyo is not at, gets the failing sound.
void KYO_AnimationStateListener06::ThrowTubeSound() {
    const Pipe* pipe = PipeOf(Kyo().pickUpItemTriggerID);
    const bool fits = pipe && Holds(pipe->socket, Who::Kyo);
    Audio::Play(fits ? "KYOInstallPipeSuccess" : "KYOInstallPipeFail", Position());
}

// He climbs up DD's side with his own skeleton's motion, and his object then catches up with where his body is.
void KYO_AnimationStateListener06::ArriveOnHead() {
    constexpr float kHeadSide = 0.0352803f;
    constexpr float kHeadRise = 0.00030653f;
    // Both bones are read before the object moves, since their world positions move along with it.
    const Vec3 body = m_Animation->BoneInWorld("KYObone");
    const Vec3 wheels = m_Animation->BoneInWorld("bone54");
    // The sideways offset is mirrored with the skeleton, so he ends up equally placed from either
    // side.
    const float side = m_Animation->flipX ? -kHeadSide : kHeadSide;
    // With the body at x 10 and the wheels at x 8, he moves by 10 - 8.0352803 = 1.9647197
    // unflipped, and by 2.0352803 flipped. Depth is left to the next step.
    Owner().Translate({body.x - (wheels.x + side), body.y - (wheels.y - kHeadRise), 0});
    const Ref<DD_Character06> dd = DD_Character06::Get();
    if (dd) Owner().SetZ(dd->Position().z);
    ChangeToState("KYO_stay1", Track());
    // The platform is switched on last, when he already stands at his new place and depth. Without
    // DD he still comes to rest in KYO_stay1.
    if (dd) dd->SetHeadPlatform(true);
}

// Has to be called repeatedly for the hint to follow the arm. The arm and the hint are looked up
// until found and then kept, and nothing is shown or hidden before both are there.
void KYO_AnimationStateListener06::CheckRobotArmCondition() {
    if (!m_RobotArmAni) m_RobotArmAni = SceneController::Get().GetSkeletonAnimationByID(kRobotArm);
    if (!m_RobotIntro) {
        if (const Ref<Object> door = Find(kDoorHint)) m_RobotIntro = door->Child("Intro_2");
    }
    if (!m_RobotArmAni || !m_RobotIntro) return;
    const float angle = m_RobotArmAni->Bone("bone8").angle;
    const bool inDoorway =
        m_RobotArmAni->State().Current(0) == "working" && angle > kArmInDoorwayFrom && angle < kArmInDoorwayTo;
    // Set on every call, so the hint also goes away: at 140 degrees in "working" it shows, at 155
    // or in another animation it is hidden.
    m_RobotIntro->SetActive(inDoorway);
}
