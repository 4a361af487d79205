#pragma once
/// Places that set something going the first time a hero comes to them: a remark on the way, a step of the story.

#include <string>

#include "chapters/common/conditions.h"
#include "interface/dialogue_mgr.h"
#include "platform/scene/component.h"

class BoxShape;

/// A condition node's zone: when `who` is in the trigger, the trigger closes and this is true, once. It stays closed,
/// and so false, until a tree opens it again.
bool FiresOnce(int trigger, Who who = Who::Either);

/// A volume in which a speaker says a line as something comes in: every time, or only the first.
class DialogueTrigger : public Component {
public:
    /// Only the first time: the volume then switches itself off.
    bool once = true;
    /// Who speaks, and the line.
    int id = 0;
    int contentId = 0;
    std::string boneName;
    LocationType locType = LocationType::None;
    bool checkFlip = false;
    SETTINGS(Component, once, id, contentId, boneName, locType, checkFlip)

protected:
    /// Whether that one sets it off. Anything does, unless a volume says otherwise.
    virtual bool Hears(const Shape&) const { return true; }
    virtual void Say();

private:
    void OnCreate() override;
    void OnTriggerEnter(Shape& other) override;
    void Lint() override;

    Ref<BoxShape> m_Collider;
    /// A hero comes in with several shapes in one step, and is greeted once for them all.
    bool m_Said = false;
};
