/*
 * Offers the first run's choice and records it. `Depart` passes it to a behaviour tree as
 * `isNewTrip` and enables the tree; `EnterNextScene` reads the same variable back to pick the
 * scene. Two pages take turns, the main one and the languages.
 */
#include "core/menus/trip_select_scene.h"

#include "core/localization.h"
#include "core/menus/pages.h"
#include "core/scene_controller.h"
#include "core/scene_splash.h"
#include "platform/audio/audio.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/trees/behaviour_tree.h"
#include "platform/ui/tween.h"

namespace {

constexpr int kWhaleShip = 6;

BehaviourTree& Departure() {
    return *Find("TripSelect")->Get<BehaviourTree>();
}

}  // namespace

void TripSelectScene::OnStart() {
    Audio::PlayMusic(kMenuMusic);
    SceneSplash::Get()->StartSplash(SceneSplash::FadeMode::SceneStart2);
}

void TripSelectScene::Depart(bool isNewTrip) {
    // Saved before the tree starts, so that quitting during the video does not bring the choice up
    // again.
    Use<Prefs>().SetInt(PrefKey::kTripSelected, 1);
    Use<Prefs>().Save();
    Departure().SetVariable("isNewTrip", isNewTrip);
    Departure().SetEnabled(true);
}

void TripSelectScene::EnterNextScene() {
    if (Departure().Variable("isNewTrip").Bool()) {
        Scenes::Load("Scene_06");
        Use<Prefs>().SetInt(PrefKey::kSceneID, kWhaleShip);
        SceneController::Get().Clear();
        SceneController::Get().UpdateCompleteScene(kWhaleShip - 1);
    } else {
        Use<Prefs>().SetInt(PrefKey::kSavePoint, 0);
        Scenes::Load("Scene_00");
    }
}

void TripSelectScene::ChangeToLanguagePage() {
    // A page fading out stays active until `PageTweenAlphaFinished` puts it away, so a request to
    // return to it before then is ignored.
    if (!langPageTa->Owner().IsActive()) SwitchPage(*mainPageTa, *langPageTa);
}

void TripSelectScene::ChangeToMainPage() {
    if (!mainPageTa->Owner().IsActive()) SwitchPage(*langPageTa, *mainPageTa);
}

void TripSelectScene::SelectLanguage(Ref<LanguageType> item) {
    SceneController::Get().SetLanguage(item->type);
    // A page's texts are read as it is activated, and after a quick choice this one has not gone yet.
    mainPageTa->Owner().SetActive(false);
    ChangeToMainPage();
}

void TripSelectScene::PageTweenAlphaFinished(Ref<AlphaTween> ta) {
    // A fade-in that ends here has the value 1 and leaves its page active.
    if (ta->Value() <= 0) ta->Owner().SetActive(false);
}
