/*
 * Turns gestures and pauses into fed input and frames run on the session. Waiting goes through
 * Wait(), which checks the goals stacked by Attempt() before each frame and leaves a step by
 * exception: GoalReached unwinds to the Attempt() that pushed that goal, while GiveUp() throws
 * PlayFailure. Either can strike in mid-gesture, so Drag() and Press() let go through a scope
 * guard.
 */
#include "playtest/player.h"

#include <cmath>
#include <ranges>

#include "platform/scene/clock.h"

namespace {

constexpr int kFinger = 0;

/// Does something when its scope ends, however that happens.
template <class Function>
struct Finally {
    Function function;
    ~Finally() { function(); }
};
template <class Function>
Finally(Function) -> Finally<Function>;

}  // namespace

void Player::Tap(Vec2 position) {
    // RunFrame() checks no goals, so an `until` that already holds cannot part the touch from its
    // lift.
    Use<Input>().FeedTouch({kFinger, position});
    RunFrame();
    Use<Input>().FeedLift(kFinger);
    RunFrame();
}

void Player::Drag(Vec2 from, Vec2 to, float slideSeconds, float restSeconds, float pressure) {
    {
        const Finally lift{[] { Use<Input>().FeedLift(kFinger); }};
        Use<Input>().FeedTouch({kFinger, from, pressure});
        RunFrame();
        // Differing ends get at least one step, so the finger arrives even with `slideSeconds` 0;
        // equal ends skip the loop and just hold.
        const float frames = from == to ? 0 : std::max(1.0f, std::round(slideSeconds / Time::kFrame));
        for (int frame = 1; frame <= frames; ++frame) {
            Use<Input>().FeedTouch({kFinger, Lerp(from, to, frame / frames), pressure});
            Wait();
        }
        Wait(restSeconds);
    }
    // The lift was fed as the block closed; this frame lets the game see it.
    RunFrame();
}

void Player::Press(Key key, float seconds) {
    {
        const Finally release{[key] { Use<Input>().FeedKey(key, false); }};
        Use<Input>().FeedKey(key, true);
        RunFrame();
        Wait(seconds);
    }
    RunFrame();
}

void Player::StartAgain() {
    m_Session.Relaunch();
    m_Session.Open(firstScene);
}

void Player::Wait() {
    // Outermost first, so when several goals hold, the widest step ends. Testing `until` before
    // the deadline lets a goal met at the last moment count.
    for (size_t depth = 0; depth < m_Goals.size(); ++depth) {
        const Goal& goal = m_Goals[depth];
        if (goal.until && goal.until()) throw GoalReached{depth};
        if (Time::RealNow() > goal.deadline) GiveUp(m_Obstacle.empty() ? "timed out" : "timed out: " + m_Obstacle);
    }
    RunFrame();
}

void Player::Wait(float seconds) {
    for (int frame = 0; frame < std::round(seconds / Time::kFrame); ++frame) Wait();
}

void Player::WaitOut(const std::function<std::string()>& obstacle) {
    while (!(m_Obstacle = obstacle()).empty()) Wait();
}

void Player::RunFrame() {
    try {
        m_Session.RunFrame();
    } catch (const PlayFailure& failure) {
        GiveUp(failure.what());
    }
}

void Player::Attempt(const Data& step, float timeout, const Condition& until, Action play) {
    const size_t depth = m_Goals.size();
    m_Goals.push_back({step, Time::RealNow() + timeout, until});
    const Finally done{[this] { m_Goals.pop_back(); }};
    // Otherwise a timeout here could blame an earlier step's obstacle.
    m_Obstacle.clear();
    try {
        play();
    } catch (const GoalReached& reached) {
        // With two steps under way, GoalReached{0} passes through the inner Attempt(), whose depth
        // is 1, and stops at the outer.
        if (reached.depth != depth) throw;
    } catch (const ContentFault& fault) {
        // `done` pops the goal only after this handler, so the message still names this step.
        GiveUp(fault.what());
    }
}

void Player::GiveUp(const std::string& reason) const {
    constexpr size_t kLongestStep = 100;
    std::string text;
    for (const Goal& goal : m_Goals | std::views::reverse) {
        std::string step = Spell(goal.step);
        if (step.size() > kLongestStep) step = step.substr(0, kLongestStep) + "...";
        // The innermost step carries the reason; those around it follow as "within" lines.
        text += text.empty() ? fmt::format("{}{} {}", goal.step.Where().Prefix(), step, reason)
                             : fmt::format("\n  within {}{}", goal.step.Where().Prefix(), step);
    }
    throw PlayFailure(text.empty() ? reason : text);
}

std::string Spell(const Data& data) {
    if (!data) return "~";
    if (data.IsText()) return data.Text();

    std::string inside;
    const auto add = [&](const std::string& part) { inside += inside.empty() ? part : ", " + part; };
    if (data.IsList()) {
        for (const Data& item : data.Items()) add(Spell(item));
        return '[' + inside + ']';
    }
    for (const auto& [key, value] : data.Entries()) add(key.Text() + ": " + Spell(value));
    return '{' + inside + '}';
}
