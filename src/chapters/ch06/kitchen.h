#pragma once
/// The restaurant's kitchen: the cook bot, who will make a burger out of anything, and the panel that shows the four
/// odd ingredients Kyo brings him. Once all four are in, the panel's button has the cook start; before, it closes.

#include <map>
#include <string>
#include <vector>

#include "chapters/common/weighted_idle_listener.h"
#include "platform/scene/routine.h"

class AlphaTween;
class KYO_Character06;
class Label;

class UI_Hamburg : public Component {
public:
    Ref<Object> btn;
    /// A picture for each ingredient, in slot order.
    std::vector<Ref<SkeletonAnimation>> items;
    SETTINGS(Component, btn, items)

    /// Which ingredients the cook has, by slot.
    std::map<int, bool> itemOwned;
    /// The slot of the last thing Kyo tried to hand over, or −1.
    int itemIndex = -1;

    /// Kyo hands the cook what he carries.
    void OpenHamburg();
    int GetItemIndex() const;
    void PlaySound() const;
    static void PreThrowObject();
    bool CheckComplete() const;
    bool CheckCookNapkin() const;
    void CheckButton();
    void TweenAlphaDisappear();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnConfirm();
    void OnCloseClick();
    Routine DisableCenter();
    static void UpdateCompleted();

    Ref<AlphaTween> m_Fade;
    Ref<Label> btnLab;
    /// Whether the button has the cook start, rather than closing the panel.
    bool m_Confirms = false;
};

/// The cook bot. It idles and grumbles; asked to cook, it cooks twice, then once more, and out pops a burger.
class Chef_AnimationStateListener06 : public WeightedIdleListener {
public:
    int cookCount = 0;

    Chef_AnimationStateListener06();

private:
    void Cook();
    void ServeBurger();
};
