#pragma once
/// Areas that move things in front of or behind the scenery as they pass. In the first pair the thing knows its
/// depths; in the second, the area does.

#include <vector>

#include "platform/scene/component.h"

class ChangePosZTrigger : public Component {
public:
    enum class ExcludeStayCondition { NONE, PICKUPED };

    /// The `ChangePosZField`s that act on it.
    std::vector<int> ids;
    bool ifRestoreOnExit = false;
    float fromZ = 0;
    float toZ = 0;
    /// With `PICKUPED` it keeps `fromZ` while it is being carried.
    ExcludeStayCondition excludeStayCondition = ExcludeStayCondition::NONE;
    SETTINGS(Component, ids, ifRestoreOnExit, fromZ, toZ, excludeStayCondition)

    bool CheckId(int id) const;
    /// Whether a field may move it now.
    bool CheckExcludeStayCondition() const;
    void ChangeToZ() { Owner().SetLocalZ(toZ); }
    void ChangeFromZ() { Owner().SetLocalZ(fromZ); }
};

class ChangePosZField : public Component {
public:
    int id = 0;
    SETTINGS(Component, id)

private:
    void OnTriggerStay(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
};

class ChangeZIndexItem : public Component {
public:
    int id = 0;
    /// A note for the author.
    float originalZ = 0;
    SETTINGS(Component, id, originalZ)

    void ChangeToZ(float zIndex) { Owner().SetLocalZ(zIndex); }
};

class ChangeZIndexTrigger : public Component {
public:
    struct TriggerItem {
        int id = 0;
        float fromZ = 0;
        float toZ = 0;
        bool ifRestoreOnExit = false;
        RECORD(id, fromZ, toZ, ifRestoreOnExit)
    };

    std::vector<TriggerItem> triggerList;
    SETTINGS(Component, triggerList)

    /// The row for the item with that id, or null.
    const TriggerItem* GetTriggerById(int id) const;

private:
    void OnTriggerStay(Shape& other) override;
    void OnTriggerExit(Shape& other) override;
};
