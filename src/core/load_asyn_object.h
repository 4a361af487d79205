#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"

/// Brings templates into the scene without stalling the frame. Loads still under way end with the scene.
class LoadAsynObject : public Component {
public:
    using OnCallbackWhenFinish = std::function<void()>;

    static Ref<LoadAsynObject> Get() { return m_Instance; }

    /// On a later frame, puts a copy of the resource at `pos`, under the object `parent` or else "Instances".
    /// An unknown resource loads nothing and does not call back.
    void LoadObject(int resourceID, Vec3 pos, bool flip = false, bool active = true, std::string parent = {},
                    std::string rename = {}, OnCallbackWhenFinish callBack = {});

private:
    void OnCreate() override { m_Instance = this; }

    inline static Ref<LoadAsynObject> m_Instance;
};
