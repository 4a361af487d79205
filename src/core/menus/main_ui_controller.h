#pragma once
/// The main menu.

#include <vector>

#include "platform/scene/component.h"

class AlphaTween;
class ClickArea;
class LanguageType;
class ScaleTween;

/// Continue, a new game, the list of chapters and the languages, before a picture of the chapter the player is in.
/// Each `ts` is the tween of the button that was tapped.
class MainUIController : public Component {
public:
    enum PageNumber { kMain = 1, kChapters, kLanguages, kAgeRating };

    Ref<Object> mainPage, chapterPage, languagePage, cadpaPage;
    Ref<ScaleTween> newGame, continueGame, chapterTs, languageTs, cadpaTs;
    /// `basic` gives way to `detail`, which holds the buttons `chapter` and `language`.
    Ref<Object> basic, detail;
    Ref<ClickArea> chapter, language;
    std::vector<Ref<Object>> chapterList;
    Ref<Object> cameraTrans;
    /// The question whether to quit.
    Ref<AlphaTween> returnDesktop;
    /// Shown to a player who is here because the chapter they set out for is not in this version of the game.
    Ref<Object> comingSoon;
    SETTINGS(Component, mainPage, chapterPage, languagePage, cadpaPage, newGame, continueGame, chapterTs, languageTs,
             cadpaTs, basic, detail, chapter, language, chapterList, cameraTrans, returnDesktop, comingSoon)

    void ContinueGame();
    void NewGame();
    /// By its place in the list, from 1.
    void SelectChapter(int number, Ref<ScaleTween> ts);

    void Chapter();
    void Language();
    void ShowCADPA();
    void ReturnMain(Ref<ScaleTween> ts);
    void SelectLanguage(Ref<ScaleTween> ts, Ref<LanguageType> type);
    void ChangeToPage(int page);

    void ShowDetail();
    void CloseDetail();
    /// Shows the age rating's button in the stores that ask for one.
    void CheckCADPA();

    void ReturnDesktop();
    void CancelReturnDesktop(Ref<ScaleTween> ts);

    METHODS(Component, ContinueGame, NewGame, SelectChapter, Chapter, Language, ShowCADPA, ReturnMain, SelectLanguage,
            ChangeToPage, ShowDetail, CloseDetail, CheckCADPA, ReturnDesktop, CancelReturnDesktop)

private:
    void OnStart() override;
    void Step() override;

    void ShowBackground();
    void CompleteLoadBg();
    void RefreshChapterPage();
    Object& Page(int page) const;
    Routine ChangeToAnotherPage(int fromPage, int toPage);

    /// Locks the menu, fades it out, and goes on with `enter`.
    void Leave(ScaleTween& ts, void (MainUIController::*enter)());
    void EnterNewGame();
    void EnterContinueGame();
    void EnterChapter();
    /// There was nowhere to go.
    void ComeBack();

    int m_CurPage = kMain;
    /// The page or the scene is changing.
    bool m_Lock = false;
    bool m_ReturnDesktop = false;
    int m_Chapter = 0;
};

/// An entry of the list of chapters.
class UI_Chapter : public Component {
public:
    int chapter = 0;
    SETTINGS(Component, chapter)

private:
    void OnStart() override;
    void OnClick() override;

    Ref<MainUIController> m_UIController;
};
