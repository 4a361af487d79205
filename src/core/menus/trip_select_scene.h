#pragma once

#include "platform/scene/component.h"

class AlphaTween;
class LanguageType;

/// The choice of the very first run: to begin at the beginning, or aboard the whale ship. The tree on the object
/// "TripSelect" plays the trip's video and then calls `EnterNextScene`.
class TripSelectScene : public Component {
public:
    Ref<AlphaTween> mainPageTa, langPageTa;
    SETTINGS(Component, mainPageTa, langPageTa)

    void OldTrip() { Depart(false); }
    void NewTrip() { Depart(true); }
    void EnterNextScene();

    void ChangeToLanguagePage();
    void ChangeToMainPage();
    void SelectLanguage(Ref<LanguageType> item);
    /// Puts away a page that has faded out.
    void PageTweenAlphaFinished(Ref<AlphaTween> ta);
    METHODS(Component, OldTrip, NewTrip, EnterNextScene, ChangeToLanguagePage, ChangeToMainPage, SelectLanguage,
            PageTweenAlphaFinished)

private:
    void OnStart() override;
    void Depart(bool isNewTrip);
};
