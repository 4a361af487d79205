/*
 * Runs the in-game menu: it folds the button panel in and out and opens the language, return and
 * quit pages over a paused game. Each page is described by a `Page`, so `Open`, `Cancel`, `Resume`
 * and `PutAway` serve them all. They share two pieces of state: a time scale of 0 while a page is
 * up, and `hasChoose` once it has been answered. `Resume` undoes both.
 */
#include "interface/ui_setting_controller.h"

#include "core/menus/language_controller.h"
#include "core/platform_async.h"
#include "core/scene_controller.h"
#include "core/scene_splash.h"
#include "interface/menu_buttons.h"
#include "interface/ui_controller.h"
#include "platform/host/host.h"
#include "platform/scene/log.h"
#include "platform/scene/scenes.h"
#include "platform/ui/click_area.h"
#include "platform/ui/sprite_widget.h"
#include "platform/ui/tween.h"

namespace {

// A page's button rests at this depth; `Open` raises it to 15 or 17 and `PutAway` brings it back.
constexpr int kButtonDepth = 11;
constexpr float kDimmed = 0.5f;

}  // namespace

Ref<UI_SettingController> UI_SettingController::Get() {
    return UIController::Instance ? UIController::Instance->settingControl : nullptr;
}

UI_SettingController::Page UI_SettingController::LanguagePage() const {
    return {languageCtrl, background, languageSprite, 15, true};
}

UI_SettingController::Page UI_SettingController::ReturnPage() const {
    // Shares its dimmer with the language page. The pause check in `Open` keeps the two from being
    // up together.
    return {returanMainScene, background, returnMainSprite, 15, true};
}

UI_SettingController::Page UI_SettingController::QuitPage() const {
    return {quitGameObj, background_2, quitGameSprite, 17, false};
}

/// A cut-scene takes the menu away at any moment, and its routines with it, so it always comes back closed.
void UI_SettingController::OnEnable() {
    detailMenu->Reset();
    OpenMainUI(true);
    // An enabled collider means that the panel is fully open, which it is not yet.
    mainUICollider->SetEnabled(false);
    for (const Page& page : {LanguagePage(), ReturnPage(), QuitPage()}) PutAway(page);
    hasChoose = false;

    center->SetActive(false);
    ScreenShotTa->Owner().SetActive(false);
    EnableScreenShotButtons(false);
    m_StartScreenShot = m_SaveScreenShot = m_ShareScreenShot = false;
}

/// With the menu gone, nothing could end its pause.
void UI_SettingController::OnDisable() {
    if (Time::Scale() == 0) Time::SetScale(1);
}

void UI_SettingController::OpenMainUI(bool colliderEnable) {
    openMenu->Show(colliderEnable);
}

void UI_SettingController::OpenDetailUI() {
    StartRoutine(Unfold());
}

void UI_SettingController::CloseDetailUI() {
    // Does nothing while the panel is closed or still moving, so a second call cannot start a
    // second fold.
    if (mainUICollider->IsEnabled()) StartRoutine(Fold());
}

Routine UI_SettingController::Unfold() {
    openMenu->Hidden();
    detailMenu->Show();
    // Gives the panel time to arrive before its buttons and the closing tap work.
    co_await Seconds(1);
    detailMenu->EnableButtons();
    mainUICollider->SetEnabled(true);
}

Routine UI_SettingController::Fold() {
    mainUICollider->SetEnabled(false);
    detailMenu->Hidden();
    co_await Seconds(0.8f);
    // The menu button is back at 0.8 seconds but takes taps only at 1.0, when the panel is gone.
    OpenMainUI(false);
    co_await Seconds(0.2f);
    detailMenu->Owner().SetActive(false);
    OpenMainUI(true);
}

void UI_SettingController::chooseLanguage() {
    Open(LanguagePage());
}

void UI_SettingController::closeLanguage() {
    if (background->Owner().IsActive()) StartRoutine(Resume(LanguagePage()));
}

void UI_SettingController::showReturnMainScene() {
    Open(ReturnPage());
}

void UI_SettingController::returnMainScene(Ref<ScaleTween> ts) {
    // The first answer wins: from here a second tap, a cancel or another page is refused.
    if (std::exchange(hasChoose, true)) return;
    ts->Restart();
    SceneSplash::Get()->StartSplash(SceneSplash::FadeMode::SceneEnd, false, [this] { MainScene(); });
}

void UI_SettingController::MainScene() {
    SceneController::Get().Clear();
    // The page paused the game, and the time scale would otherwise carry over into the next scene.
    Time::SetScale(1);
    hasChoose = false;
    SceneController::Get().startGame = false;
    Scenes::Load("MainScene");
}

void UI_SettingController::cancelReturnMainScene(Ref<ScaleTween> ts) {
    Cancel(ReturnPage(), ts);
}

void UI_SettingController::showQuitGame() {
    Open(QuitPage());
}

void UI_SettingController::quitGame(Ref<ScaleTween>) {
    Use<Host>().Quit();
}

void UI_SettingController::cancelQuit(Ref<ScaleTween> ts) {
    Cancel(QuitPage(), ts);
}

void UI_SettingController::ShowPrivacy() {
    Log::Info("ShowPrivacy");
    PlatformAsync::CallNative("ShowPrivacy");
    CloseDetailUI();
}

void UI_SettingController::Open(const Page& page) {
    // Pausing while a cancel winds down would freeze it, and no answer would ever be taken again.
    if (Time::Scale() == 0 || hasChoose) return;
    Time::SetScale(0);
    page.dimmer->Owner().SetActive(true);
    page.dimmer->Play(0, kDimmed);
    page.sheet->Active(true);
    page.button->depth = page.raisedDepth;
}

void UI_SettingController::Cancel(const Page& page, Ref<ScaleTween> ts) {
    // An active dimmer is the sign that the page is up.
    if (hasChoose || !page.dimmer->Owner().IsActive()) return;
    hasChoose = true;
    ts->Restart();
    page.sheet->Active(false);
    StartRoutine(Resume(page));
}

// Takes the page by value: callers pass temporaries or references that may be gone when the
// routine wakes.
Routine UI_SettingController::Resume(Page page) {
    page.dimmer->Play(kDimmed, 0);
    // Must come before the wait, which would not run out while time stands still.
    Time::SetScale(1);
    co_await Seconds(0.5f);
    PutAway(page);
    hasChoose = false;
    // The language and return pages fold the panel as well; the quit page leaves it as it was.
    if (page.foldsPanel) CloseDetailUI();
}

void UI_SettingController::PutAway(const Page& page) {
    page.sheet->Owner().SetActive(false);
    page.dimmer->Owner().SetActive(false);
    page.button->depth = kButtonDepth;
}
