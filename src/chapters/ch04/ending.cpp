/*
 * Moves the ending's point forward until its first stop, plays the hall's arrival clips and notes
 * their ends, and plays two scene sounds.
 */
#include "chapters/ch04/ending.h"

#include "core/ids.h"
#include "core/scene_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio.h"

namespace {

/// Where the first walk of the ending stops, so that they may look back.
constexpr float kFirstStopX = 795.14f;

}  // namespace

void EndpointController::Step() {
    if (!startMove) return;
    Owner().Translate(Owner().Rotate({1, 0, 0}) * Time::Delta() * mult);
    // The stop happens once, on the first step beyond 795.14, for example at 795.2. Setting
    // startMove again then carries the point on, since stopMove stays true.
    if (stopMove || Position().x <= kFirstStopX) return;
    SceneController::Get().PlayAnimation(kKyo, "KYO_stay1", false, true, 1, 1);
    SceneController::Get().PlayAnimation(kDD, "DD_stay");
    stopMove = true;
    startMove = false;
}

void Scene04Part6InitAni::OnCreate() {
    m_Instance = this;
    m_Ani = Sibling<ClipPlayer>();
}

void Scene04Part6InitAni::PlayAnimation(const std::string& aniName) {
    m_Ani->Play(aniName);
}

void Scene04Part6InitAni::SetComplete(int aniID) {
    // Each flag stays set once its clip has reported; other numbers are ignored.
    if (aniID == 1) m_CompleteAni_1 = true;
    if (aniID == 2) m_CompleteAni_2 = true;
}

void Scene04_Listener::PlayGarbageFallDown() {
    Audio::Play("metalbag_falldwon", Position());
}

void Scene04_Listener::PlayWellCoverPlace() {
    Audio::Play("metaldoor_hit_metalbag", Position());
}
