/*
 * Stores the player's progress in the preferences and loads the scene that comes next. The chapter
 * endings store first, and then clear the scene controller and load.
 */
#include "chapters/common/progress.h"

#include "core/scene_controller.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

namespace {

constexpr const char* kRelayScene = "JumpToScene";

void StoreChapterEnd(ChapterEnd end) {
    Use<Prefs>().SetInt(PrefKey::kSceneID, end.nextSceneID);
    SceneController::Get().UpdateCompleteScene(end.unlocks);
    // Saves as well, so the scene ID set above is written out with it, and the next chapter starts
    // from save point 0.
    StoreCheckpoint(0);
}

}  // namespace

void StoreCheckpoint(int savePoint) {
    Use<Prefs>().SetInt(PrefKey::kSavePoint, savePoint);
    Use<Prefs>().Save();
}

void EndChapter(ChapterEnd end, std::string_view scene) {
    StoreChapterEnd(end);
    LeaveFor(scene);
}

void EndChapter(ChapterEnd end, int sceneIndex) {
    StoreChapterEnd(end);
    LeaveFor(sceneIndex);
}

void EndChapterThroughRelay(ChapterEnd end, std::string_view scene) {
    StoreChapterEnd(end);
    SceneController::Get().Clear();
    // Kept as a string of its own, since the view need not outlive this call, and the relay scene
    // needs the name later.
    SceneController::Get().jumpToSceneName = std::string(scene);
    Scenes::Load(kRelayScene);
}

void LeaveFor(std::string_view scene) {
    SceneController::Get().Clear();
    Scenes::Load(scene);
}

void LeaveFor(int sceneIndex) {
    SceneController::Get().Clear();
    Scenes::Load(sceneIndex);
}
