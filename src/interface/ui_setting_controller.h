#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

class AlphaTween;
class ClickArea;
class LanguageController;
class ScaleTween;
class SpriteWidget;
class TextureWidget;
class UI_DetailController;
class UI_HintController;
class UI_OpenMenuController;

/// The in-game menu: a button that unfolds into more, the pages that pause the game, the hint that is offered to a
/// player who has been stuck for a while (ui_setting_hints.cpp), and screenshots (ui_setting_screenshots.cpp).
class UI_SettingController : public Component {
public:
    static constexpr int kNoHint = -1;

    Ref<UI_OpenMenuController> openMenu;
    Ref<UI_DetailController> detailMenu;
    /// Covers the screen behind the open panel, and closes it when tapped.
    Ref<ClickArea> mainUICollider;

    /// The three pages, the dimmers behind them (the second is the quit page's), and the buttons that open them.
    Ref<LanguageController> languageCtrl, returanMainScene, quitGameObj;
    Ref<AlphaTween> background, background_2;
    Ref<SpriteWidget> languageSprite, returnMainSprite, quitGameSprite;

    Ref<UI_HintController> hint;
    Ref<Object> hintSpark;
    /// The hint's page, and the frame on it that takes the picture.
    Ref<Object> center;
    Ref<TextureWidget> hintPic;

    /// The screenshot's panel, its preview and its buttons.
    Ref<AlphaTween> ScreenShotTa;
    Ref<TextureWidget> UI_ScreenShot;
    Ref<ClickArea> UI_saveScreenShot, UI_shareScreenShot, UI_cancelScreenShot;

    SETTINGS(Component, openMenu, detailMenu, mainUICollider, languageCtrl, returanMainScene, quitGameObj, background,
             background_2, languageSprite, returnMainSprite, quitGameSprite, hint, hintSpark, center, hintPic,
             ScreenShotTa, UI_ScreenShot, UI_saveScreenShot, UI_shareScreenShot, UI_cancelScreenShot)

    /// The HUD's, if the scene has one.
    static Ref<UI_SettingController> Get();

    void OpenDetailUI();
    /// Does nothing unless the panel is open and ready.
    void CloseDetailUI();
    void OpenMainUI(bool colliderEnable);

    // `ts` is the tween of the button that was tapped.
    void chooseLanguage();
    void closeLanguage();
    void showReturnMainScene();
    void returnMainScene(Ref<ScaleTween> ts);
    void cancelReturnMainScene(Ref<ScaleTween> ts);
    void showQuitGame();
    void quitGame(Ref<ScaleTween> ts);
    void cancelQuit(Ref<ScaleTween> ts);
    void ShowPrivacy();

    /// Begins to time the first of these hints, unless it is being timed already.
    void StartHint(const std::vector<int>& hintList);
    /// The player has done what that hint explains.
    void CompleteHint(int hintID);
    void ShowHint();
    void HintSparkEnd() { hintSpark->SetActive(false); }

    void ScreenShot();
    void SaveScreenShot();
    void ShareScreenshot();
    void CloseScreenShot();
    void OnCheckExternalStoragePermissionResult(const std::string& param);

    METHODS(Component, OpenDetailUI, CloseDetailUI, OpenMainUI, chooseLanguage, closeLanguage, showReturnMainScene,
            returnMainScene, cancelReturnMainScene, showQuitGame, quitGame, cancelQuit, ShowPrivacy, StartHint,
            CompleteHint, ShowHint, HintSparkEnd, ScreenShot, SaveScreenShot, ShareScreenshot, CloseScreenShot)

private:
    /// One of the pages that pause the game.
    struct Page {
        Ref<LanguageController> sheet;
        Ref<AlphaTween> dimmer;
        Ref<SpriteWidget> button;
        /// The depth at which the button shows above the dimmer.
        int raisedDepth;
        bool foldsPanel;
    };
    Page LanguagePage() const;
    Page ReturnPage() const;
    Page QuitPage() const;

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClick() override { CloseDetailUI(); }
    void Step() override;

    Routine Unfold();
    Routine Fold();
    void Open(const Page& page);
    void Cancel(const Page& page, Ref<ScaleTween> ts);
    Routine Resume(Page page);
    void PutAway(const Page& page);
    void MainScene();

    void TimeHint(int hintID);
    void HideHintButton();
    Routine RemoveHintButton();

    Routine Capture();
    Routine AskToSave();
    Routine WriteAndShare();
    Routine FadeScreenShot();
    /// `url` has no place in the share.
    void Share(const std::string& shareText, const std::string& imagePath, const std::string& url,
               const std::string& subject);
    void EnableScreenShotButtons(bool enable);

    /// An answer to the return or quit page is being carried out.
    bool hasChoose = false;

    std::vector<int> m_HintList;
    int m_CurHintID = kNoHint;
    /// How long the current hint has waited, and how long it must.
    float m_StartTime = 0;
    float m_Duration = 0;
    bool m_VisibleHintSpark = false;

    Ref<Object> logoTf;
    bool m_StartScreenShot = false;
    bool m_SaveScreenShot = false;
    bool m_ShareScreenShot = false;
};
