/*
 * Turns a destination or a prompt into screen taps and waits for the hero to follow them. Both
 * public functions loop: they wait until a tap can work, tap, then look at the hero again instead
 * of trusting the tap. WalkTo measures the hero's own position, while UsePrompt relies on the
 * prompt's state and on the move controller's target.
 */
#include "playtest/walk.h"

#include <cmath>

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/ios_move_controller.h"
#include "interaction/ui_interactive.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"

namespace {

constexpr int kFramesBetweenTaps = 20;
constexpr int kFramesUntilBlocked = 240;
constexpr float kNearEnough = 0.25f;
constexpr float kLeastProgress = 0.05f;

// Compares x alone, and having no current hero counts as arrived.
bool HasArrived() {
    const Ref<Character> hero = SceneController::Get().curCharacter;
    return !hero || std::abs(hero->Position().x - IOSMoveController::Get()->Target().x) <= kNearEnough;
}

/// The screen position nearest to `goal` at which a tap makes the hero walk, trying other heights first.
std::optional<Vec2> FreeSpotToward(Vec3 goal, Vec3 hero) {
    constexpr int kColumns = 8;
    const Vec2 size = Screen::Size();
    const Camera& camera = *Camera::Main();
    const Vec2 wanted = glm::clamp(Vec2(camera.WorldToScreen(goal)), size * 0.03f, size * 0.97f);
    const float heroX = glm::clamp(camera.WorldToScreen(hero).x, 0.0f, size.x - 1);

    for (int column = 0; column < kColumns; ++column) {
        // Column 0 is the wanted x and later ones close in on the hero without reaching them: from
        // 800 toward 400 the tries are 800, 750 and so on down to 450.
        const float x = Lerp(wanted.x, heroX, float(column) / kColumns);
        for (const float y : {wanted.y / size.y, 0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
            const Ref<Object> touched = TouchedAt({x, y * size.y});
            if (touched && touched->Get<IOSMoveController>()) return Vec2(x, y * size.y);
        }
    }
    return std::nullopt;
}

}  // namespace

void WalkTo(Player& player, const Destination& destination) {
    Vec3 lastProgress{NAN};
    int framesStill = 0;
    for (int framesToTap = 0;; --framesToTap, player.Wait()) {
        player.WaitOut(ControlObstacle);
        const Vec3 hero = SceneController::Get().curCharacter->Position();
        // Without a y, the hero's own height and depth are used, so only x adds to the distance.
        const Vec3 goal{destination.x, destination.y.value_or(hero.y), hero.z};
        const bool there = glm::distance(hero, goal) <= destination.tolerance;
        if (there && !IsWalking()) return;

        // The negated test matters: the first distance is NaN, every comparison with it is false,
        // and so the first pass records a position.
        if (!(glm::distance(hero, lastProgress) < kLeastProgress)) {
            lastProgress = hero;
            framesStill = 0;
        } else if (++framesStill > kFramesUntilBlocked) {
            player.GiveUp(fmt::format("gets no further than x = {:.2f}", hero.x));
        }

        // A hero within tolerance but still moving gets no new tap; the loop waits for them to
        // stop.
        if (there || framesToTap > 0 || IsWalking()) continue;
        std::optional<Vec2> spot;
        player.WaitOut([&] {
            spot = FreeSpotToward(goal, hero);
            return spot ? "" : "there is nowhere on the screen to tap for a walk";
        });
        player.Tap(*spot);
        framesToTap = kFramesBetweenTaps;
    }
}

void UsePrompt(Player& player, const PromptName& name) {
    while (true) {
        Ref<UI_Interactive> prompt;
        Aim aim;
        player.WaitOut([&]() -> std::string {
            if (!(prompt = name.Find())) return "no such prompt is on offer";
            if (IsWalkingBarred()) return "walking is barred";
            return (aim = AimAt(prompt->Owner())).obstacle;
        });
        player.Tap(aim.position);

        // Covers a prompt that needed no walk.
        if (!IsWalking() && (!prompt || prompt->WasTaken())) break;

        // The prompt may leave while the hero is on the way, as a jump's always does; arriving still presses its
        // button.
        const bool setOff = IsWalking();
        player.WaitOut([] { return IsWalking() ? "the hero is still on the way" : ""; });
        if (setOff && HasArrived()) break;
        // Stopping short leads to another tap, after nineteen checks that report an obstacle.
        player.WaitOut(
            [frames = 0]() mutable { return ++frames < kFramesBetweenTaps ? "the hero cannot get there" : ""; });
    }
    // The prompt holds its button for a moment, and the story needs that long to answer.
    player.Wait(0.2f);
}
