#pragma once

#include <string>

#include "platform/scene/component.h"

class AlphaTween;
class CommonDialog;
class VideoPlayer;

/// The first scene: whatever the store's channel must show, the logo, and the page with the enter button. A short
/// video then leads to wherever the player's progress belongs.
class StartScene : public Component {
public:
    /// The logo is one of the videos under `splashTf`, rather than the tween `logo`.
    bool useVideoSplash = false;
    Ref<Object> splashTf;
    Ref<AlphaTween> logo;
    Ref<Object> notice;
    Ref<CommonDialog> commonDialog;
    Ref<Object> mainPage;
    /// Plays when its object is activated.
    Ref<VideoPlayer> logoVideo;
    SETTINGS(Component, useVideoSplash, splashTf, logo, notice, commonDialog, mainPage, logoVideo)

    void LogoTweenFinish();
    void AuthorizeConfirm();
    void ShowCADPA();
    /// Works once.
    void EnterGame();
    METHODS(Component, LogoTweenFinish, AuthorizeConfirm, ShowCADPA, EnterGame)

    void OnChannelLoginResult(const std::string& data);
    /// Plays the logo video from `mediaFrames`.
    Routine StartVideo();

private:
    void OnStart() override;
    void OnDestroy() override;

    void CheckCADPA();
    void ProcessLanguage();
    void ProcessService();
    void ShowChannelSplash();
    void ShowSplash();
    void ShowGameNotice();
    void ShowGameLogo();
    void SplashVideoReached();
    void CheckAuthority();
    void PlayLogoVideo();
    void LoopPointReached();
    void JumpToScene();

    Ref<VideoPlayer> splashVideo;
    bool mediaPlaying = false;
    int mediaFrames = 0;
    bool hasEnterGame = false;
};
