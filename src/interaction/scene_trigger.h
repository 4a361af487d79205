#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

class Character;
class SceneTriggerStay;

/// A volume that remembers who is inside it, so the story can ask. It is open while its object is active, and
/// forgets everything when it closes.
class SceneTrigger : public Component {
public:
    int triggerID = 0;
    bool initOpen = false;
    /// It closes as soon as anything leaves.
    bool disableWhenExit = false;
    /// It becomes the `curOverlayTrigger` of a hero inside.
    bool canInteractive = false;
    /// For the story to note that what is on offer here was used, until anything leaves.
    bool hasInteractive = false;
    SETTINGS(Component, triggerID, initOpen, disableWhenExit, canInteractive, hasInteractive)

    /// Whether that skeleton's body is inside.
    bool GetConnetObjectByID(int objectID) const;
    /// Whether an object of that name, other than a body, is inside.
    bool GetConnetObjectByName(std::string_view objectName) const;
    void RemoveConnetObjectByID(int objectID);
    void RemoveConnetObjectAll();
    METHODS(Component, RemoveConnetObjectByID, RemoveConnetObjectAll)

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
    void Release(Ref<Character> hero) const;

    std::vector<int> m_ConnectObjectIDList;
    std::vector<std::string> m_ConnetObjectList;
    Ref<SceneTriggerStay> m_TriggerStay;
};

/// Hands its trigger to a hero who stands in two, once the other lets go.
class SceneTriggerStay : public Component {
public:
    Ref<SceneTrigger> trigger;

private:
    void OnTriggerStay(Shape& other) override;
};
