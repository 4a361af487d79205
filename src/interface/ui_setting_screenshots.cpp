/// The in-game menu's screenshots. The game is paused while one is shown, so every wait here is in real time.

#include <array>

#include "core/game_controller.h"
#include "core/platform_async.h"
#include "interface/screenshot.h"
#include "interface/ui_setting_controller.h"
#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/scene/log.h"
#include "platform/storage/files.h"
#include "platform/ui/click_area.h"
#include "platform/ui/sprite_widget.h"
#include "platform/ui/tween.h"

namespace {

constexpr const char* kPermissionResult = "OnCheckExternalStoragePermissionResult";
/// The host's other answers about pictures. The menu registers neither, but clears both as it goes, so that no
/// callback of a menu that is gone is ever called.
constexpr std::array kPhotoResults{"OnCheckPhotoPermissionResult", "OnSavePhotoResult"};
constexpr const char* kGallery = "/sdcard/DCIM/Screenshots";
constexpr int kSavedText = 46;
constexpr int kNotSavedText = 47;
constexpr float kSettle = 0.5f;

// False if there is no picture, if it cannot be encoded or if the file cannot be replaced. In the
// first two cases the file is not touched.
bool Write(const TextureWidget& preview, const std::string& path) {
    const auto png = preview.image ? preview.image->EncodeOpaquePng() : std::nullopt;
    return png && ReplaceFile(path, *png);
}

void Toast(int textID) {
    PlatformAsync::CallNative("showToast", GameController::Get().GetContentByID(textID));
}

}  // namespace

void UI_SettingController::OnStart() {
    // The callback holds `this`, so OnDestroy has to unregister it under the same name.
    PlatformAsync::RegisterNativeCallback(
        kPermissionResult, [this](const std::string& data) { OnCheckExternalStoragePermissionResult(data); });
    logoTf = ScreenShotTa->Owner().Child("Texture");
    logoTf->SetActive(false);
}

void UI_SettingController::OnDestroy() {
    PlatformAsync::UnregisterNativeCallback(kPermissionResult);
    for (const char* method : kPhotoResults) PlatformAsync::UnregisterNativeCallback(method);
}

void UI_SettingController::ScreenShot() {
    // Stays set until FadeScreenShot has put the panel away, so a second request cannot replace
    // the picture that is on show.
    if (std::exchange(m_StartScreenShot, true)) return;
    Time::SetScale(0);
    StartRoutine(Capture());
}

// The order matters: the frame is finished, then rendered to an image, and only then does the
// panel appear, which keeps it out of its own picture. The logo object stays hidden; only its
// pixels are used, to sign the image.
Routine UI_SettingController::Capture() {
    co_await EndOfFrame();
    const Ref<Camera> camera = Camera::Main();
    Image shot = camera->RenderToImage();
    if (const auto logo = logoTf->Get<TextureWidget>()->Pixels()) Sign(shot, *logo);

    // The preview keeps its height and takes the camera's shape: a height of 300 at an aspect of
    // 1.5 gives a width of 450.
    UI_ScreenShot->size.x = std::trunc(UI_ScreenShot->size.y * camera->Aspect());
    UI_ScreenShot->image = std::make_shared<Image>(std::move(shot));
    ScreenShotTa->Owner().SetActive(true);
    ScreenShotTa->PlayForward();
    co_await RealSeconds(kSettle);
    EnableScreenShotButtons(true);
}

void UI_SettingController::SaveScreenShot() {
    if (std::exchange(m_SaveScreenShot, true)) return;
    EnableScreenShotButtons(false);
    UI_saveScreenShot->Sibling<ScaleTween>()->Restart();
    StartRoutine(AskToSave());
}

// Only asks the host. The file is written in OnCheckExternalStoragePermissionResult, when the
// answer comes; the buttons return after the half second whether or not it has come.
Routine UI_SettingController::AskToSave() {
    co_await EndOfFrame();
    PlatformAsync::CallNative("checkExternalStoragePermission");
    co_await RealSeconds(kSettle);
    EnableScreenShotButtons(true);
    m_SaveScreenShot = false;
}

// A refusal ends the condition before a path is made or a file written. The picture is read from
// the preview, which closing the panel does not clear, so a late answer still finds one.
void UI_SettingController::OnCheckExternalStoragePermissionResult(const std::string& param) {
    Log::Info("{}{}", kPermissionResult, param);
    const Host& host = Use<Host>();
    const bool saved = PlatformAsync::Succeeded(param) &&
                       Write(*UI_ScreenShot, NewScreenShotPath(host.MapPath(kGallery), host.LocalTime()));
    if (saved) PlatformAsync::CallNative("scanPath", kGallery);
    Toast(saved ? kSavedText : kNotSavedText);
}

void UI_SettingController::ShareScreenshot() {
    if (std::exchange(m_ShareScreenShot, true)) return;
    UI_shareScreenShot->Sibling<ScaleTween>()->Restart();
    EnableScreenShotButtons(false);
    StartRoutine(WriteAndShare());
}

Routine UI_SettingController::WriteAndShare() {
    co_await EndOfFrame();
    // One fixed name in the host's data folder, so each share replaces the file of the last, and
    // no permission is asked for first.
    const std::string path = Use<Host>().DataFolder() + "/Screenshot.png";
    Write(*UI_ScreenShot, path) ? Share("", path, "", "") : Toast(kNotSavedText);
    EnableScreenShotButtons(true);
    m_ShareScreenShot = false;
}

void UI_SettingController::Share(const std::string& shareText, const std::string& imagePath, const std::string&,
                                 const std::string& subject) {
    Use<Host>().Share(imagePath, shareText, subject);
}

// There is no flag against a second tap here; disabling the buttons does that work. Time stays
// stopped until the panel has faded.
void UI_SettingController::CloseScreenShot() {
    ScreenShotTa->PlayReverse();
    EnableScreenShotButtons(false);
    UI_cancelScreenShot->Sibling<ScaleTween>()->Restart();
    StartRoutine(FadeScreenShot());
}

Routine UI_SettingController::FadeScreenShot() {
    co_await RealSeconds(kSettle);
    ScreenShotTa->Owner().SetActive(false);
    m_StartScreenShot = false;
    Time::SetScale(1);
}

// The three go on and off together, so that saving, sharing and closing cannot be started while
// another of them is under way.
void UI_SettingController::EnableScreenShotButtons(bool enable) {
    for (const auto& button : {UI_saveScreenShot, UI_shareScreenShot, UI_cancelScreenShot}) button->SetEnabled(enable);
}
