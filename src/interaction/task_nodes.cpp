#include "interaction/task_nodes.h"

#include <utility>

#include "core/scene_controller.h"
#include "platform/scene/clock.h"
#include "platform/storage/prefs.h"

namespace {

/// Far beyond any chapter's last checkpoint, so that a damaged save cannot keep the game counting tasks.
constexpr int kMostTasks = 1000;

}  // namespace

Status JudgeSavePoint::Tick() {
    SceneController& scene = SceneController::Get();
    Prefs& prefs = Use<Prefs>();
    scene.sceneID = sceneID;
    prefs.SetInt(PrefKey::kSceneID, sceneID);
    if (!prefs.Has(PrefKey::kSavePoint)) prefs.SetInt(PrefKey::kSavePoint, 0);
    // Continue leads to the chapter the player is in from now on, even if the game is killed before its first
    // checkpoint: a chapter entered from the list would otherwise be forgotten for the one stored before it.
    prefs.Save();

    const int savePoint = prefs.GetInt(PrefKey::kSavePoint);
    for (int task = 1; task < std::min(savePoint, kMostTasks); ++task) scene.SetTaskComplete(task);
    return Check(savePoint == 0);
}

Status SavePointOnce::Tick() {
    if (std::exchange(m_Execute, true) || SceneController::Get().startGame) return Status::Failure;
    const Prefs& prefs = Use<Prefs>();
    return Check(prefs.Has(PrefKey::kSavePoint) && prefs.GetInt(PrefKey::kSavePoint) == savePointID);
}

Status TaskComplete::Tick() {
    return Check(SceneController::Get().GetTaskComplete(TaskID));
}

Status CompleteTask::Tick() {
    SceneController& scene = SceneController::Get();
    scene.startGame = true;
    return Check(!scene.SetTaskComplete(taskID, complete));
}

Status RandomExecute::Tick() {
    return Check(Random::Value() < probability);
}
