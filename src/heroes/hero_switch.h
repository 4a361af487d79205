#pragma once
/// Handing control from one hero to another, and the places where that is not allowed.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/trees/node.h"

class Character;

/// The base of each chapter's switch node. It runs until the new hero's animation of taking over has played, during
/// which nobody has control. A request at a bad moment is dropped, and counts as a success.
class HeroSwitch : public Node {
public:
    /// Whether any switch is waiting for its animation.
    static bool IsUnderWay() { return m_Latest && m_Latest->m_Execute; }

protected:
    virtual bool Refuses() const;
    /// Makes the switch. Returning false fails the node without waiting for any animation.
    virtual bool Switch() = 0;

    /// Makes the hero the current one, and turns the switch button to match.
    static void MakeCurrent(Character& hero);
    static void OfferThrowButton();
    /// Returns whether the hero has a point for the camera to follow.
    static bool PointCameraAt(const Character& hero);
    /// Takes two seconds, however far it is.
    static void EaseCameraHeight(float targetY);
    /// Withholds control until the hero's listener reports the animation complete.
    void AwaitAnimation(Character& hero, std::string_view animation);

private:
    void SetUp() override { m_Execute = false; }
    Status Tick() override;

    static inline Ref<HeroSwitch> m_Latest;
    Ref<Character> m_Cha;
    std::string m_Awaited;
    bool m_Execute = false;
};

class CantChangeCharacterSubTrigger;

/// A group of volumes that bar switching while any of them has its hero inside.
class CantChangeCharacter : public Component {
public:
    std::vector<Ref<CantChangeCharacterSubTrigger>> triggerList;

    /// Allows switching exactly when every volume is empty.
    void canChangeCharater();
    METHODS(Component, canChangeCharater)
};

class CantChangeCharacterSubTrigger : public Component {
public:
    Ref<CantChangeCharacter> mainTrigger;
    /// The hero it watches.
    int objectID = 0;
    SETTINGS(Component, mainTrigger, objectID)

    bool enter = false;

private:
    void OnStart() override { mainTrigger->triggerList.push_back(this); }
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;

    bool Watches(const Shape& other) const;
};
