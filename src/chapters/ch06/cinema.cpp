/*
 * Runs the robot and the arcade machine from callbacks on their animations. The robot draws its
 * idles from idleState, which OnCreate fills according to the save point. Its turn, stay02to1,
 * calls BeginTurn at its start and EndTurn at its end. EndTurn starts walk2, and Step then moves
 * the object left until it has passed m_targetPos and can idle again. idleState has to hold its
 * pair before an idle is drawn.
 */
#include "chapters/ch06/cinema.h"

#include "chapters/ch06/ship_ids.h"
#include "chapters/ch06/theatre.h"
#include "core/ids.h"
#include "core/scene_controller.h"
#include "heroes/weighted_idle.h"
#include "interaction/skeleton_animation.h"
#include "platform/audio/audio.h"
#include "platform/storage/prefs.h"

using namespace Ship;

namespace {

constexpr const char* kIdleHum = "TimeRobotIdle";
/// The cinema's part of the ship, where the robot's idle is heard.
constexpr int kCinemaSection = 4;
/// From this checkpoint on the heroes have been to the memory.
constexpr int kBackFromMemory = 5;

const std::vector<std::string> kBesideScreen{"stay02", "stay02_random"};
const std::vector<std::string> kBySeats{"stay01", "stay01_random"};

}  // namespace

TimeRobotListener::TimeRobotListener() {
    // The callback keeps the bare pointer, so a sound name passed here must outlive the listener,
    // as string literals do. The hum stops before the speech, and a later random idle can bring it
    // back.
    const auto talks = [this](const char* sound) {
        return [this, sound] {
            Audio::Stop(kIdleHum);
            Audio::Play(sound, Position());
        };
    };
    OnAnimationStart({
        {{"stay01_random", "stay02_random"},
         [this] {
             if (SceneController::Get().soundSection == kCinemaSection) Audio::Play(kIdleHum, Position());
         }},
        {"talk", talks("TimeRobotTalk01")},
        {"talk02", talks("TimeRobotTalk02")},
        {"stay01_random02", talks("TimeRobotTalk03")},
        {"stay02to1", [this] { BeginTurn(); }},
    });
    OnAnimationComplete({
        {{"stay01", "stay02", "stay01_random", "stay02_random", "stay01_random02", "talk", "talk02"},
         [this] { IdleLoop(); }},
        {"stay02to1", [this] { EndTurn(); }},
    });
    OnEvent({{"S_oldbot_walk", SoundHere("TimeRobotWalk")}});
}

void TimeRobotListener::OnCreate() {
    ReactingListener::OnCreate();
    // A game loaded at 5 or later finds the robot already placed and facing as after its walk; at
    // 4 it keeps its place from the scene and gets the idles beside the screen.
    if (Use<Prefs>().GetInt(PrefKey::kSavePoint) >= kBackFromMemory) {
        Owner().SetPosition(m_targetPos);
        Sibling<SkeletonAnimation>()->flipX = true;
        idleState = kBySeats;
    } else {
        idleState = kBesideScreen;
    }
}

std::string TimeRobotListener::RandomIdleState() const {
    return DrawIdle(idleState, idleWeight);
}

void TimeRobotListener::BeginTurn() {
    // Closed through the turn and the walk; Step opens it again on arrival.
    SceneController::Get().SetInteractiveFieldByID(Place::kTimeRobot, false);
    Audio::Stop(kIdleHum);
    Audio::Play("TimeRobotBack", Position());
    if (theaterMovie) theaterMovie->Close(false);
    SceneController::Get().PlayAnimation(Cast::kMemoryMachine, "off", false, true);
}

// Its turn has carried its body round by its bones; its object now catches up with its root before it walks.
void TimeRobotListener::EndTurn() {
    // Read before the rest pose, which puts the bones back and would lose the distance the turn
    // has covered.
    const Vec3 root = m_Animation->BoneInWorld("root");
    StopState(0);
    m_Animation->SetToRestPose();
    Owner().SetPosition({root.x, root.y, 0});
    SceneController::Get().SetInteractiveFieldByID(Place::kMemoryMachine, true);
    idleState = kBySeats;
    ChangeToState("walk2", 0, true);
}

void TimeRobotListener::Step() {
    if (curState != "walk2") return;
    // He walks towards smaller x, so with the target at 109 he goes on at 109.5 and stops at
    // 108.9. EndTurn has already changed idleState, so this draw gives an idle by the seats.
    if (Position().x < m_targetPos.x) {
        ForceChangeToState(RandomIdleState(), 0, true);
        m_Animation->flipX = true;
        SceneController::Get().SetInteractiveFieldByID(Place::kTimeRobot, true);
    } else {
        Owner().Translate({-speed * Time::Delta(), 0, 0});
    }
}

ArcadegameListener::ArcadegameListener() {
    OnAnimationStart({
        {"start", SoundHere("ArcadeStart")},
        {"win", SoundHere("ArcadeWin")},
    });
    OnAnimationComplete({
        {"start", ThenLoop("win")},
        {"win",
         [this] {
             // The win loops and can complete many times; the flag lets the first one alone set
             // the machine moving.
             if (hasWin) return;
             hasWin = true;
             SceneController::Get().PlayAnimation(Cast::kArcadeMachine, "move", false, true);
         }},
    });
}
