/*
 * Gives the street's passers-by a single greeting and keeps the garden bird in flight. A hero
 * entering a passer-by's trigger starts his step to the left and a timer; when it runs out, his
 * hologram starts and he says the line listed under his ID, and two of them also make DD or Jamie
 * react. The bird flies between two x borders, choosing a new height at each turn.
 */
#include "chapters/ch07_08/street/passers_by.h"

#include <cmath>

#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/ch07_08/city/hologram.h"
#include "chapters/common/staging.h"
#include "heroes/jamie_follow_controller.h"
#include "interaction/body.h"
#include "interface/dialogue_mgr.h"
#include "platform/audio/audio.h"
#include "platform/physics/shape.h"
#include "platform/scene/clock.h"

namespace {

constexpr int kStartlesDD = 8235;
constexpr int kConfusesJamie = 8230;
constexpr float kBirdTurns = 0.5f;

struct Line {
    int passerBy = 0;
    int text = 0;
    LocationType corner = LocationType::LeftTop;
};

/// What each passer-by says.
constexpr Line kLines[] = {
    {kStartlesDD, 83064, LocationType::RightTop},
    {kConfusesJamie, 83055},
    {8233, 83056},
    {8228, 83057},
    {8232, 83058},
    {8229, 83059},
    {8231, 83060},
};

}  // namespace

NpcOnStreetListener::NpcOnStreetListener() {
    OnAnimationComplete({
        {{"talk02", "talk", "talk03", "talk_yes", "talk_no"}, ThenLoop("stay")},
    });
}

void NpcOnStreetListener::OnCreate() {
    ReactingListener::OnCreate();
    // Measured from where he stands at creation: from x = 100 with the default offset he stops
    // just past 99. At the default speed that takes about a second, so he is standing again before
    // the 1.5 s delay is over.
    m_LeftBorder = Position().x + offsetX;
}

void NpcOnStreetListener::OnTriggerEnter(Shape& other) {
    if (!IsKyoOrDDBody(other)) return;
    // Switched off at the first hero, so the greeting is not started again by the next one to come
    // by.
    Sibling<BoxShape>()->SetEnabled(false);
    ChangeToState("walk", 0, true);
    After(talkDelayTime, [this] { Talk(); });
}

void NpcOnStreetListener::Talk() {
    Sibling<HologramControl>()->StartHologram();
    Audio::Play("NPCTalk", Owner());
    const int id = m_Animation->globalID;
    // A greeting stands beside whatever the heroes are saying: a passer-by never cuts a story line short.
    for (const Line& line : kLines) {
        if (line.passerBy != id) continue;
        DialogueMgr::Get()->AddDialogue(id, line.text, {.boneName = "hair01", .canSimu = true, .locType = line.corner});
    }
    if (id == kStartlesDD) {
        ChangeToState("talk");
        DD_Character08& dd = *DD_Character08::Get();
        // DD's body is split and locked before the surprised animation is played on him.
        dd.splitBody = dd.lockBody = true;
        SceneController::Get().PlayAnimation(kDD, "DD_S08-S3_surprised3");
    } else if (id == kConfusesJamie && !Actor<JamieFollowController>(kJamie).onDDHead) {
        // Sitting on DD's head she does not look round; in the air, the light person puzzles her.
        Actor<JamieFollowController>(kJamie).canChangeState = false;
        SceneController::Get().PlayAnimation(kJamie, "jamie_fly_confused4");
    }
}

void NpcOnStreetListener::Step() {
    if (curState == "walk") {
        Owner().Translate({-speed * Time::Delta(), 0, 0});
        if (Position().x < m_LeftBorder) ChangeToState("stay", 0, true);
        return;
    }
    // Once he is no longer walking he keeps turning towards the current hero, if there is one;
    // flipped means facing left.
    if (const Ref<Character> hero = SceneController::Get().curCharacter) {
        m_Animation->flipX = hero->Position().x < Position().x;
    }
}

GardenBirdListener::GardenBirdListener() {
    OnAnimationStart({
        {"fly4", SoundAttached("WhiteBirdFlyAway")},
    });
    // Flying away is final: the end of "fly4" destroys the bird's object instead of choosing
    // another idle.
    OnAnimationComplete({
        {{"curious", "stay", "stay2", "stay3", "flap"}, ThenIdle()},
        {"fly4", [this] { Owner().Destroy(); }},
    });
}

void GardenBirdListener::OnStart() {
    WeightedIdleListener::OnStart();
    RandomFlyPoint();
}

// Turns the bird round first, then picks the border on the side it now faces: 520 when flipped,
// 434 when not.
void GardenBirdListener::RandomFlyPoint() {
    m_Animation->flipX = !m_Animation->flipX;
    const Vec3 at = Position();
    m_FlyPoint = {m_Animation->flipX ? m_RightBorder : m_LeftBorder, Random::Range(m_BottomBorder, m_TopBorder), at.z};

    // It leans into its flight, up or down.
    const float f = m_FlyPoint.x < at.x ? 1 : -1;
    // The level direction of flight: (-1, 0) towards a goal on the left, (1, 0) towards one on the
    // right.
    const Vec2 along{-f, 0};
    const Vec2 toGoal = glm::normalize(Vec2(m_FlyPoint - at));
    constexpr float kDegreesPerRadian = 57.29578f;
    // Rounding can push the dot product slightly past 1, where acos gives no number, hence the
    // clamp.
    const float degrees = kDegreesPerRadian * std::acos(glm::clamp(glm::dot(along, toGoal), -1.0f, 1.0f));
    // A goal 10 to the right and 10 up gives 45 degrees and a turn of +45; the same goal to the
    // left gives -45. Both raise the leading end.
    Owner().SetLocalRotation({0, 0, degrees * (m_FlyPoint.y > at.y ? -f : f)});
}

void GardenBirdListener::Step() {
    if (isLand) return;
    const Vec3 to = m_FlyPoint - Position();
    const float step = speed * Time::Delta();
    // The last step is cut short at the goal, which also keeps a zero vector from being
    // normalized.
    Owner().SetPosition(glm::length(to) <= step ? m_FlyPoint : Position() + glm::normalize(to) * step);
    // Just the x distance counts, so it turns within 0.5 of the border whatever its height.
    if (std::abs(m_FlyPoint.x - Position().x) < kBirdTurns) RandomFlyPoint();
}
