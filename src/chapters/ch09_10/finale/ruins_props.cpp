/*
 * Shakes, drops and moves the props of the storage room, the film set and the ruins. A quake in
 * the storage room starts at a trigger and passes from the shelves to the things on them, while
 * the film set rumbles from its own timer or when a trigger calls it. The rising capsules and the
 * islands remember where they started and work out each position from elapsed time, but the
 * floating capsules move a little each step and turn at two heights. The fall into the ruins ends
 * by giving the heroes, DD's part and the helmet back to normal play.
 */
#include "chapters/ch09_10/finale/ruins_props.h"

#include "camera/camera_controller.h"
#include "camera/effect_mgr.h"
#include "camera/screen_effects.h"
#include "chapters/ch09_10/finale/finale_ids.h"
#include "chapters/ch09_10/finale/finale_steps.h"
#include "chapters/ch09_10/finale/heroes10.h"
#include "chapters/ch09_10/finale/jamie10.h"
#include "chapters/common/carried_items.h"
#include "chapters/common/carrying.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "interaction/body.h"
#include "interaction/interactive_field_test.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/trees/behaviour_tree.h"

namespace {

using namespace Finale;

constexpr const char* kQuake = "Scene/Puzzles/Puzzle-6/Environments/Puzzle-6-Part2/Interactions/ShakeCamera";
constexpr float kRumbleEvery = 10;
constexpr int kFallingRocks = 40010;
constexpr Vec3 kRockFalls[] = {{166, 35, 0}, {190, 35, 0}};
constexpr int kBird = 10416;
/// Where things come to rest in the ruins.
constexpr Vec3 kKyoLands{11.2513f, 0, 0};
constexpr float kDDPartLandsX = 206.5f;
constexpr int kMostFramesApart = 30;

// Looks up the parents from the shape's owner, so any collider on a hero's body counts. A shape
// with no skeleton above it gives false, and so does DD, whose id is not in the list.
bool IsAHero(const Shape& other) {
    const Ref<SkeletonAnimation> skeleton = other.Owner().GetInParents<SkeletonAnimation>();
    return skeleton &&
           (skeleton->globalID == kKyo || skeleton->globalID == kJamie || skeleton->globalID == kHumanJamie);
}

/// The thing whose prompt has that id.
Object& ThingOfField(int field) {
    // The prompt must exist and sit on a child of the thing, because the field and the parent are
    // used without a test.
    return *SceneController::Get().GetInteractiveFieldByID(field)->Owner().Parent();
}

}  // namespace

void ShakeItem::Shake() {
    RigidBody& body = *Sibling<RigidBody>();
    body.AddForce(force);
    body.AddTorque(torque);
}

void ShakePlatform::Shake() {
    // The tilt is set, not added, so a second shake would leave the shelf at the same angle but
    // push its things again.
    Owner().SetRotation(rotateOffset);
    for (const Ref<ShakeItem>& item : items) item->Shake();
}

void StorgeRoomShake::OnTriggerEnter(Shape& other) {
    if (!IsAHero(other)) return;
    Find(kQuake)->Get<ShakeCamera>()->Shake();
    Audio::Play("SundriesDrop", Position());
    for (const Ref<ShakePlatform>& shelf : items) shelf->Shake();
    // Switching off its own object is what makes this quake happen only once.
    Owner().SetActive(false);
}

FilmsetListener::FilmsetListener() {
    OnAnimationComplete({
        {"watch", ThenLoop("watch_stay")},
    });
}

void FilmsetListener::Step() {
    if (!startShake) return;
    m_CurTime += Time::Delta();
    // The timer starts at 10, so the first step after startShake is set already rumbles: 10 + 0.02
    // is over 10. While startShake is false the timer stands still and later goes on from the same
    // value.
    if (m_CurTime > kRumbleEvery) Shake();
}

void FilmsetListener::Shake() {
    CameraController::Get()->StartShake(1, 1);
    EffectMgr& effects = *EffectMgr::Get();
    for (const Vec3 at : kRockFalls) effects.AddEffect(kFallingRocks, at, &effects.Owner());
    Audio::Play("cave_rock_debris", Position());
    // The reset is here and not in Step, so a rumble set off by TriggerDropItem also puts the next
    // timed one ten seconds away.
    m_CurTime = 0;
}

void TriggerDropItem::OnTriggerEnter(Shape& other) {
    const int body = TriggerIDOf(other);
    if (body != kJamieBodyTrigger && body != kHumanJamieBodyTrigger) return;
    Actor<FilmsetListener>(Cast::kFilmSet).Shake();
    Find("Scene/Puzzles/Puzzle-6/Interactions")->Child("Crowbar")->SetActive(true);
    // The trigger destroys itself, so the crowbar falls once. It comes last because the object is
    // no longer needed after it.
    Owner().Destroy();
}

void TriggerDropScrew::OnTriggerEnter(Shape& other) {
    const int body = TriggerIDOf(other);
    if (body != kKyoBodyTrigger && body != kJamieBodyTrigger) return;
    const KYO_Character10& kyo = *KYO_Character10::Get();
    // The id alone is not enough: BirdFlyAway, for one, empties Kyo's hand without clearing
    // pickUpItemTriggerID.
    if (!kyo.holdTinyObject || kyo.pickUpItemTriggerID != Item::kScrew) return;
    Find("Scene/Puzzles/Puzzle-3/Behaviours/TriggerDropScrew")->Get<BehaviourTree>()->SetEnabled(true);
}

ToolBoxListener::ToolBoxListener() {
    OnAnimationStart({
        {"open", SoundAttached("SafeBoxOpen"),
         [] {
             // The prompt goes off as the lid starts to move, so the box can't be used again
             // during the clip. The helmet's prompt comes on only when the clip has ended.
             SceneController::Get().SetInteractiveFieldByID(Zone::kStrongBox, false);
             Find("Scene/Puzzles/Puzzle-4/Environments/Puzzle-4-Part1/Interactions")
                 ->Child("TriggerTommyMove")
                 ->SetActive(true);
         }},
        {"stayclose2", [this] { hasKey = true; }},
    });
    OnAnimationComplete({
        {"open",
         [this] {
             opened = true;
             SceneController::Get().SetInteractiveFieldByID(Zone::kHelmet, true);
         }},
    });
}

void AniFallToRuins::OnCreate() {
    m_Instance = this;
    m_Ani = Sibling<ClipPlayer>();
}

void AniFallToRuins::PlayAnimation(std::string_view aniName) {
    m_Ani->Play(aniName);
}

// Undoes what the fall had set up. The bird may already be gone, so it is tested, but the part,
// the helmet and both heroes must exist.
void AniFallToRuins::BirdFlyAway() {
    SceneController& story = SceneController::Get();
    if (const Ref<SkeletonAnimation> bird = story.GetSkeletonAnimationByID(kBird)) bird->Owner().Destroy();
    KYO_Character10& kyo = *KYO_Character10::Get();
    // This is a shift from where Kyo is now, while kDDPartLandsX below is an x that is set
    // outright.
    kyo.Owner().Translate(kKyoLands);
    Jamie_Character10& jamie = *Jamie_Character10::Get();
    jamie.Owner().SetParent(Find("Instances"));
    jamie.specialState = false;

    // DD's part drops from Kyo's hand and lands ahead of him.
    Object& part = *ItemOfTrigger(Item::kDDPart);
    // The follower has to go before the part is placed, or it would still tie the part to a bone.
    if (const Ref<BoneFollower> hold = part.Get<BoneFollower>()) hold->Destroy();
    part.SetParent(Find(kLooseItems));
    part.SetX(kDDPartLandsX);
    kyo.holdTinyObject = false;
    PutAwayThrowButton(kyo);
    // Clearing hasTaken marks the part as free to be picked up again, and the line below gives it
    // back to physics.
    story.GetInteractiveFieldByID(Item::kDDPart)->hasTaken = false;
    part.Get<RigidBody>()->kinematic = false;
    part.SetLocalRotation(Vec3(0));

    Object& helmet = ThingOfField(Zone::kHelmet);
    helmet.SetParent(Find(kLooseItems));
    helmet.Get<RigidBody>()->kinematic = false;
}

void RuinsSlopeFoot::Rest() {
    RestAtTheFootOfTheSlope();
}

CapcleListener::CapcleListener() {
    OnAnimationComplete({
        {"on", ThenLoop("stay2")},
    });
}

void CapcleListener::OnCreate() {
    ReactingListener::OnCreate();
    // The distance has a sign: with targetY at -51, a start at -66 gives 15 and a start at -40
    // gives -11, which moves it down.
    m_Dis = targetY - Position().y;
    m_OrigPos = Position();
}

void CapcleListener::Move() {
    m_Moving = true;
    SoundAttached("CapsuleRiseUp")();
}

void CapcleListener::Step() {
    if (!m_Moving) return;
    m_Time += Time::Delta();
    // Measured from the start each time, so errors don't add up. With a linear curve and a
    // duration of 2, one second gives 0.5 and so half of m_Dis. The position is set before the end
    // test, so the last step still places the capsule.
    Owner().SetPosition(m_OrigPos + Vec3(0, curve.Evaluate(m_Time / duration) * m_Dis, 0));
    if (m_Time > duration) m_Moving = false;
}

void CapsuleUp::OnStart() {
    m_OrignalPos = Position();
    m_Distance = {0, upOffset, 0};
}

void CapsuleUp::Step() {
    if (!m_Moving) return;
    curveTime += Time::Delta();
    Owner().SetPosition(m_OrignalPos + curve.Evaluate(curveTime / duration) * m_Distance);
    if (curveTime < duration) return;
    m_Moving = false;
    // The rise is over, so FloatCapsule on the same object takes over the movement.
    Sibling<FloatCapsule>()->SetEnabled(true);
}

void FloatCapsule::OnStart() {
    m_Top = Position() + Vec3(0, offset, 0);
    m_Bottom = Position() - Vec3(0, offset, 0);
    delayFrame = float(Random::Int(0, kMostFramesApart));
}

void FloatCapsule::Step() {
    // The wait is counted in steps, not seconds. A delayFrame of 5 skips four steps and moves on
    // the fifth, while 0 and 1 both move at once.
    if (++m_Frames < delayFrame) return;
    Owner().Translate(Owner().Rotate({0, speed * Time::Delta() * m_Direction, 0}));
    if (Position().y > m_Top.y) {
        // The direction is set and not flipped, so a capsule that is still above the top on the
        // next step keeps going down.
        m_Direction = -1;
    } else if (Position().y < m_Bottom.y) {
        m_Direction = 1;
    }
}

void FloatingIsland::Step() {
    _time += Time::Delta();
    if (_time < delay) return;
    // The test comes before the time is added, so the curve may be read once slightly past its end
    // before it starts again.
    if (_curveTime > YCurve.Duration()) _curveTime = 0;
    _curveTime += Time::Delta();
    Owner().SetPosition(_pos + Vec3(0, YCurve.Evaluate(_curveTime) * scale.y, 0));
}
