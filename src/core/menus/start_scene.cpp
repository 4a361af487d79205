/*
 * Leads from the store's opening screens to the first scene that suits the player's progress.
 * Channel splash, notice, logo and main page follow one another, moved on by timers or the end of
 * a video. The enter button then leads, in some stores through a login at the host, to a short
 * video whose end loads the next scene. The store's channel, asked of the host, picks the
 * branches.
 */
#include "core/menus/start_scene.h"

#include <algorithm>
#include <array>

#include "core/platform_async.h"
#include "core/scene_controller.h"
#include "interface/common_dialog.h"
#include "platform/host/host.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/tween.h"
#include "platform/video/video_player.h"

namespace {

constexpr const char* kLoginResult = "OnChannelLoginResult";
// These stores must report a login before the game goes on; any other channel skips straight to
// the logo video.
constexpr std::array kLoginChannels{"huawei1", "bilibili", "xiaomi", "vivo_inapp", "oppo"};

/// Which of the logo's two versions this store shows.
const char* Edition() {
    return PlatformAsync::CheckChinaChannel() ? "cn" : "en";
}

const char* SplashVideo() {
    return PlatformAsync::CheckChinaChannel() ? "Video/cn" : "Video/en";
}

void LogIn() {
    PlatformAsync::CallNative("channelLogin");
}

bool CheckNeedSelectTrip() {
    return !Use<Prefs>().Has(PrefKey::kTripSelected);
}

/// Someone who has not finished the prologue has nothing to choose in the main menu.
bool IsNewcomer() {
    const Prefs& prefs = Use<Prefs>();
    // Scene 1 with no completed scene on record still counts as new; scene 2, or scene 1 with such
    // a record, does not.
    return !prefs.Has(PrefKey::kSceneID) ||
           (!prefs.Has(PrefKey::kCompleteScene) && prefs.GetInt(PrefKey::kSceneID) < 2);
}

}  // namespace

void StartScene::OnStart() {
    logoVideo->ended.Subscribe(*this, &StartScene::LoopPointReached);
    if (useVideoSplash) {
        splashVideo = splashTf->Child(SplashVideo())->Get<VideoPlayer>();
        splashVideo->ended.Subscribe(*this, &StartScene::SplashVideoReached);
    }
    PlatformAsync::RegisterNativeCallback(kLoginResult,
                                          [this](const std::string& data) { OnChannelLoginResult(data); });
    CheckCADPA();
    ProcessLanguage();
    ProcessService();
    ShowChannelSplash();
}

void StartScene::OnDestroy() {
    // The callback holds a bare `this`, so leaving it would let a late login answer reach a
    // destroyed object. It would also block the next `StartScene`, since a name's first callback
    // stays until it is unregistered.
    PlatformAsync::UnregisterNativeCallback(kLoginResult);
}

void StartScene::CheckCADPA() {
    mainPage->Child("CADPA")->SetActive(PlatformAsync::CheckChinaChannel());
}

void StartScene::ProcessLanguage() {
    SceneController& game = SceneController::Get();
    // Chinese is only a default: it is set while the language still reads -1, so one chosen
    // earlier stays.
    if (PlatformAsync::CheckChinaChannel() && game.GetLanguageFiled() == -1) game.SetLanguage(Language::chinese);
}

void StartScene::ProcessService() {
    if (PlatformAsync::GetChannel() == "oppo") mainPage->Child("Service")->SetActive(true);
}

void StartScene::ShowChannelSplash() {
    if (PlatformAsync::GetChannel() != "bilibili") return ShowSplash();
    Find("UI Root/ChannelSplash")->SetActive(true);
    Find("UI Root/ChannelSplash/BG/Bilibili")->SetActive(true);
    After(3, [this] { ShowSplash(); });
}

void StartScene::ShowSplash() {
    Find("UI Root/ChannelSplash")->SetActive(false);
    PlatformAsync::CheckChinaChannel() ? ShowGameNotice() : ShowGameLogo();
}

void StartScene::ShowGameNotice() {
    notice->SetActive(true);
    After(4, [this] { ShowGameLogo(); });
}

void StartScene::ShowGameLogo() {
    notice->SetActive(false);
    if (useVideoSplash) {
        splashVideo->Owner().SetActive(true);
        splashVideo->Play();
    } else {
        logo->Owner().SetActive(true);
        logo->Owner().Child(Edition())->SetActive(true);
        logo->PlayForward();
    }
}

void StartScene::SplashVideoReached() {
    splashVideo->targetCameraAlpha = 0;
    LogoTweenFinish();
}

void StartScene::LogoTweenFinish() {
    mainPage->SetActive(true);
    CheckAuthority();
}

void StartScene::CheckAuthority() {
    // In these stores anything but a stored 1 brings the question up, so it returns at each start
    // until `AuthorizeConfirm` has saved the answer.
    if (PlatformAsync::CheckChinaChannel() && Use<Prefs>().GetInt(PrefKey::kAuthorized) != 1) {
        mainPage->Child("Authority")->SetActive(true);
    }
}

void StartScene::AuthorizeConfirm() {
    mainPage->Child("Authority")->SetActive(false);
    Use<Prefs>().SetInt(PrefKey::kAuthorized, 1);
    Use<Prefs>().Save();
}

void StartScene::ShowCADPA() {
    mainPage->Child("CADPANotice")->SetActive(true);
}

void StartScene::EnterGame() {
    // The flag stays set after a failed login; another attempt comes from the dialog, which is
    // given `LogIn` directly.
    if (std::exchange(hasEnterGame, true)) return;
    const std::string channel = PlatformAsync::GetChannel();
    std::ranges::count(kLoginChannels, channel) > 0 ? LogIn() : PlayLogoVideo();
}

void StartScene::OnChannelLoginResult(const std::string& data) {
    if (PlatformAsync::Succeeded(data)) return PlayLogoVideo();
    // Only Chinese stores ask for a login: "The login failed", "Log in again", "Quit the game".
    const auto quit = [] { Use<Host>().Quit(); };
    // The callback stays registered, so a second login's answer arrives in this method again and
    // may reopen the dialog.
    commonDialog->init("游戏登录失败", LogIn, quit, "重新登录", "退出游戏");
    commonDialog->Open();
}

void StartScene::PlayLogoVideo() {
    mainPage->SetActive(false);
    logoVideo->Owner().SetActive(true);
    mediaPlaying = true;
}

Routine StartScene::StartVideo() {
    logoVideo->Prepare();
    while (!logoVideo->IsPrepared()) co_await NextFrame();
    logoVideo->Seek(mediaFrames);
    logoVideo->Play();
}

void StartScene::LoopPointReached() {
    mediaPlaying = false;
    JumpToScene();
}

void StartScene::JumpToScene() {
    // The trip choice comes before progress is looked at. After it, a new trip that stored scene 6
    // goes to `MainScene`, and an old trip without a stored scene goes to `Scene_00`.
    Scenes::Load(CheckNeedSelectTrip() ? "TripSelectScene" : IsNewcomer() ? "Scene_00" : "MainScene");
}
