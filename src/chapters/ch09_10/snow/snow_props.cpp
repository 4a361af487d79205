/*
 * Moves three independent props: a bot driven by its animations, a sky placed from the camera at
 * each physics step, and a door that switches on a behaviour tree. They share no state.
 */
#include "chapters/ch09_10/snow/snow_props.h"

#include "camera/camera_controller.h"
#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/body.h"
#include "platform/render/drawable.h"
#include "platform/trees/behaviour_tree.h"

namespace {

constexpr const char* kRoomStory = "Scene/Puzzles/Global/Behaviours/EnterRoom";

}  // namespace

CleaningBotListener::CleaningBotListener() {
    speed = 5;
    tolerance = 0.1f;
    flies = true;
    OnAnimationStart({
        {{"talk01", "talk02"}, SoundAttached("CleaningBotTalk")},
    });
    OnAnimationComplete({
        {{"talk01", "talk02"}, ThenLoop("stay01")},
        {{"turnaround", "turnaround2"}, ThenLoop("stay02")},
    });
}

void CleaningBotListener::Step() {
    // The bot turns toward Kyo only when it has no walk to carry on with.
    if (!WalkToTarget()) FaceKyo();
}

void CleaningBotListener::FaceKyo() {
    if (!m_Cha) m_Cha = SceneController::Get().GetCharacterByID(kKyo);
    if (!m_Cha) return;
    const bool kyoOnTheRight = m_Cha->Position().x > Position().x;
    if (kyoOnTheRight == m_LookAtRight) return;
    ChangeToState(kyoOnTheRight ? "turnaround" : "turnaround2", 0, false);
    // Remembered as soon as the turn starts, so later frames do not restart the animation.
    m_LookAtRight = kyoOnTheRight;
}

void SkyFollow09::PhysicsStep() {
    const Vec3 camera = CameraController::Get()->Owner().Position();
    Owner().SetPosition({camera.x, camera.y, Position().z});
    // Left of the first place the alpha keeps its last value. With places at x = 0 and 100 and
    // alphas 1 and 0.4, a camera at 50 gives 0.7. The two places must differ in x, since their
    // distance is a divisor.
    if (camera.x < leftPos.x) return;
    // Past the right-hand place it goes on changing the same way.
    const float along = (camera.x - leftPos.x) / (rightPos.x - leftPos.x);
    spriteRenderer->tint.a = leftAlpha + along * (rightAlpha - leftAlpha);
}

void TriggerEnterRoom::OnTriggerEnter(Shape& other) {
    if (TriggerIDOf(other) != kDDBodyTrigger) return;
    Find(kRoomStory)->Get<BehaviourTree>()->SetEnabled(true);
    Owner().Destroy();
}
