/*
 * Runs the block's machines: the air blower and its lever, the floating stage, the block lift and
 * the jet. Most of it hangs on animations: a call or an animation's start sets things moving, and
 * its completion settles the machine in its next state or sets off another machine. So the lever
 * turns the blower only when its own animation is done, and the jet's arrival reaches into the
 * block lift. Heroes who ride are attached at the start of a ride and set down at its end.
 */
#include "chapters/ch07_08/block/machines.h"

#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/common/riding.h"
#include "chapters/common/staging.h"
#include "heroes/character.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/shape.h"
#include "platform/scene/log.h"

using namespace City;

namespace {

constexpr int kBlockLift = 8332;
constexpr float kPush = 400;
constexpr float kBounce = 100;
/// Only right of here does the blower's upward air reach what Kyo throws.
constexpr float kBlowsOnTheBall = 645;
constexpr Vec3 kLift{0, 160, 0};
constexpr float kBesideIt = 0.02f;

}  // namespace

AirblowerListener::AirblowerListener() {
    OnAnimationComplete({
        {"turntomode01", [this] { ForceChangeToState("work_mode01", Track(), true); }},
        {"turntomode02", [this] { ForceChangeToState("work_mode02", Track(), true); }},
    });
}

// Mode 01 is the upward one. The flag flips at once, so the lift in `GetContributeForce` comes or
// goes as the turn begins, not when the work loop starts.
void AirblowerListener::Switch() {
    ForceChangeToState(m_ToUp ? "turntomode02" : "turntomode01");
    m_ToUp = !m_ToUp;
}

void AirblowerListener::Push() {
    Sibling<RigidBody>()->AddForce({m_Animation->flipX ? -kPush : kPush, 0, 0});
}

// Blowing upward at x = 650 this gives (0, 160, 0); at exactly 645, or in the other mode, it gives
// nothing.
Vec3 AirblowerListener::GetContributeForce() const {
    return m_ToUp && Position().x > kBlowsOnTheBall ? kLift : Vec3(0);
}

void AirblowerListener::Step() {
    const Vec3 at = kyoInteractPos->LocalPosition();
    // Only the depth changes, swapping sides with the blower's facing, so the point where Kyo
    // works it stays on the matching side after a turn.
    kyoInteractPos->SetLocalPosition({at.x, at.y, m_Animation->flipX ? kBesideIt : -kBesideIt});
}

void AirblowerListener::OnCollision(const Collision& collision) {
    const std::string& name = collision.other.Owner().Name();
    Log::Info("the air blower hit {}", name);
    // It turns back at the ends of its run.
    if (name == "Right") {
        // The facing has to change before the force below is worked out. At "Right" it flips to
        // the left, so the bounce is -100 and drives it away from that end.
        m_Animation->flipX = true;
    } else if (name == "Left") {
        m_Animation->flipX = false;
    } else {
        return;
    }
    Sibling<RigidBody>()->AddForce({m_Animation->flipX ? -kBounce : kBounce, 0, 0});
}

AirblowerSwitchListener::AirblowerSwitchListener() {
    OnAnimationStart({
        {{"changemode01", "changemode1"}, SoundHere("ElecroomPowerPush")},
    });
    OnAnimationComplete({
        {"changemode01",
         [this] {
             ForceChangeToState("stay2", Track());
             Actor<AirblowerListener>(Block::kBlower).Switch();
         }},
        {"changemode1",
         [this] {
             ForceChangeToState("stay", Track());
             Actor<AirblowerListener>(Block::kBlower).Switch();
         }},
    });
}

// Only the lever moves here. The blower keeps a direction flag of its own and is turned once for
// each lever animation that completes.
void AirblowerSwitchListener::Switch() {
    ChangeToState(up ? "changemode1" : "changemode01");
    up = !up;
}

void AniBlockStageFloat::PauseFloat() {
    m_Ani->SetSpeed("BlockStageFloat", 0);
}

void AniBlockStageFloat::ContinueFloat() {
    m_Ani->SetSpeed("BlockStageFloat", 1);
}

void AniBlockStageFloat::AtTop() {
    intro2->SetActive(true);
}

// DD counts as riding when his direct parent bears this object's name, so a rename or an extra
// object between them would break the test. Without DD in the scene nothing is shown.
void AniBlockStageFloat::AtBottom() {
    const Ref<Character> dd = SceneController::Get().GetCharacterByID(kDD);
    // Not while DD rides it.
    if (!dd || (dd->Owner().Parent() && dd->Owner().Parent()->Name() == Owner().Name())) return;
    intro1->SetActive(true);
}

void AniBlockStageFloat::Floating() {
    intro1->SetActive(false);
    intro2->SetActive(false);
}

// The first ride, "elevtor01", carries DD alone and sets only him down. The second, "elevtor02",
// carries both heroes, with the left border up for as long as it lasts; the top floor appears
// before they alight, so that it is there when they are let go.
BlockControllerListener::BlockControllerListener() {
    OnAnimationStart({
        {"elevtor01", [this] { Hang(kDD, "FollowBone8"); }},
        {"elevtor02",
         [this] {
             Show("FollowBone/LeftBorder", true);
             Audio::Play("TopElevatorUp", Position());
             Hang(kDD, "FollowBone");
             Hang(kKyo, "FollowBone");
         }},
    });
    OnAnimationComplete({
        {"elevtor01",
         [this] {
             Alight({.who = Who::DD, .holdsStill = false});
             Show("FollowBone8/LeftBorder", false);
             Show("Obstacle/BlockControl/RightBorder", false);
         }},
        {"elevtor1", [this] { Show("FollowBone", true); }},
        {"elevtor02",
         [this] {
             Show("FollowBone/LeftBorder", false);
             Show("Obstacle/TopFloor", true);
             Alight({.holdsStill = false});
         }},
    });
}

// Makes the hero a child of the bone, so that he moves with it. The hero and the named child must
// both exist.
void BlockControllerListener::Hang(int heroID, const char* under) {
    SceneController::Get().GetCharacterByID(heroID)->Owner().SetParent(Owner().Child(under));
}

void BlockControllerListener::Show(const char* part, bool shown) {
    Owner().Child(part)->SetActive(shown);
}

void BlockControllerListener::DisableBorder() {
    Show("Obstacle/TopFloor/Right", true);
}

JetFlyToParkListener::JetFlyToParkListener() {
    OnAnimationStart({
        {"fly2", [this] { Board(Owner(), {.holdsStill = false}); }},
    });
    OnAnimationComplete({
        {"fly2",
         [this] {
             // The arrival flight plays once; after it the jet stays in the looping "fly".
             ForceChangeToState("fly", Track(), true);
             Actor<BlockControllerListener>(kBlockLift).DisableBorder();
         }},
    });
}

void JetFlyToParkListener::JumpDown() {
    Alight({.holdsStill = false});
    // Both heroes' animations run at normal speed from here, whatever their time scale was during
    // the ride.
    for (const int hero : {kKyo, kDD}) SceneController::Get().GetSkeletonAnimationByID(hero)->timeScale = 1;
}
