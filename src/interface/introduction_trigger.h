#pragma once

#include <vector>

#include "interface/introduction_controller.h"

class Character;

/// A volume in which a tutorial picture shows. Most retire once the player has done what they teach.
class IntroductionTrigger : public Component {
public:
    /// An `IntroductionController::Tutorial`.
    int triggerID = 0;
    /// The hero it is for.
    int objectID = IntroductionController::kCurrentHero;
    /// Where the picture shows, how the door's is turned, and how far off it is in the world.
    Ref<Object> followTrans;
    Vec3 direction{0}, offset{0};
    SETTINGS(Component, triggerID, objectID, followTrans, direction, offset)

private:
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
    void Step() override;

    /// Whether the hero is the current one or, in a trigger for one hero, is `chosenID`.
    bool Concerns(int heroID, int chosenID) const;
    void Show(Ref<Object> over, Vec3 angles = Vec3(0)) const;
    void Retire();
    Routine TeachMoving();
    Routine TeachOverKyo();
    void WatchLadder();
    void WatchDoor();

    bool m_TriggerEnter = false;
    std::vector<Ref<Character>> m_CharacterList;
    Ref<Character> m_CurCharacter;
};
