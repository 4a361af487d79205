/*
 * Runs the slope's timed questions. The splash's callback, StartSlip, sets both heroes running and
 * holds the joypad to the right; from then on the heroes' triggers drive this component. ShowTips
 * turns the arrow and fades it in with its closing ring, StartJudge opens a question, and Step
 * matches the first key or swipe against it. The verdict then waits in m_PressCorrect for the
 * triggers further down.
 */
#include "chapters/ch00_02/slide/scene0201_controller.h"

#include <utility>

#include "camera/camera_controller.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "core/scene_splash.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "platform/ui/tween.h"

namespace {

using Direction = Scene0201Controller::Direction;

/// Of several in one frame, the first of these counts.
constexpr std::pair<Key, Direction> kAnswers[] = {
    {Key::Up, Direction::Up},
    {Key::Right, Direction::Right},
    {Key::Down, Direction::Down},
    {Key::Left, Direction::Left},
};

constexpr float kArrowFadeTime = 0.5f;
constexpr Vec3 kRingWideOpen{2.5f, 2.5f, 1};

/// The object's tween of that type, in game time.
template <class T>
T& TweenOn(Object& object) {
    T& tween = *object.Get<T>();
    tween.realTime = false;
    return tween;
}

void FadeTo(Object& object, float alpha) {
    // Starts from the current value, so a fade cut short at 0.4, say, carries on from there
    // without a jump.
    AlphaTween& fade = TweenOn<AlphaTween>(object);
    fade.Play(fade.Value(), alpha, kArrowFadeTime, Curve::Linear());
}

}  // namespace

void Scene0201Controller::OnStart() {
    m_Instance = this;
    m_Swipes.Listen(Use<Input>());
    border->Get<AlphaTween>()->finished.Subscribe(*this, &Scene0201Controller::Shine);
    SceneSplash::Get()->StartSplash(SceneSplash::FadeMode::SceneStart2, false,
                                    [self = Ref(this)] { self->StartSlip(); });
}

void Scene0201Controller::Lint() {
    onRightAnswer.Lint();
    onWrongAnswer.Lint();
}

void Scene0201Controller::StartSlip() {
    SceneController& story = SceneController::Get();
    CameraController::Get()->SetTarget(ActorObject(kKyo).Child("Offset/target"));

    story.PlayAnimation(kKyo, "KYO_walk1_body2", true);
    story.PlayAnimation(kKyo, "KYO_walk1_wheels2", true, true, 1, 1);
    story.PlayAnimation(kDD, "DD_walk_glide2", true);

    for (const int id : {kKyo, kDD}) story.GetCharacterByID(id)->canControl = true;
    InputController::Get()->lockInput = true;
    InputController::Get()->x = 1;
    m_Slipping = true;
}

void Scene0201Controller::ShowTips(bool show, Direction direction, float extraTime) {
    FadeTo(*tips, show ? 1 : 0);
    if (!show) return shine->SetActive(false);

    // Up is 0 and gives 90 degrees, Right gives 0, Down -90 and Left -180, all measured from an
    // arrow that points right.
    const Vec3 rotation(0, 0, 90 - 90 * static_cast<int>(direction));
    for (const Ref<Object>& part : {tips, border, shine}) part->SetRotation(rotation);
    border->SetActive(true);
    // The end of this fade calls Shine, through the subscription made in OnStart, so the ring
    // gives way to the glow after `extraTime` seconds.
    TweenOn<AlphaTween>(*border).Play(0, 1, extraTime, curve);
    TweenOn<ScaleTween>(*border).Play(kRingWideOpen, Vec3(1), extraTime, Curve::Linear());
}

void Scene0201Controller::Shine() {
    border->SetActive(false);
    shine->SetActive(true);
}

void Scene0201Controller::StartJudge(bool start, Direction direction) {
    m_StartJudge = start;
    // Closing a question leaves the verdict alone, because triggers such as kKyoTrips read it
    // after EndQuestion.
    if (!start) return;
    m_PressCorrect = false;
    correctDir = direction;
}

void Scene0201Controller::Step() {
    // Nobody stops on this slope, whatever a touch has just done to the joypad.
    if (m_Slipping) InputController::Get()->x = 1;

    // Taken in every frame, even with no question open, so that an old swipe is thrown away rather
    // than counted for the next question.
    const std::optional<Direction> answer = TakeAnswer();
    const bool browsingMenu = Time::Scale() == 0;
    if (!answer || !m_StartJudge || browsingMenu) return;
    m_StartJudge = false;
    m_PressCorrect = answer == correctDir;
    m_PressCorrect ? onRightAnswer() : onWrongAnswer();
}

std::optional<Direction> Scene0201Controller::TakeAnswer() {
    const std::optional<Key> swiped = m_Swipes.Take();
    for (const auto& [key, direction] : kAnswers) {
        if (swiped == key || Use<Input>().WasPressed(key)) return direction;
    }
    return std::nullopt;
}
