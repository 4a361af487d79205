#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/animation/keys.h"
#include "platform/content/call.h"

class Object;

/// A keyframe clip, bound to the objects that it moves.
class Clip {
public:
    struct Event {
        float time = 0;
        Call call;
    };

    /// Paths start at `root`. Throws a content fault for whatever is malformed or leads nowhere.
    Clip(const Data& data, Object& root);

    void Sample(float time) const;

    float length = 1;
    bool loop = false;
    std::vector<Event> events;

private:
    using Write = std::function<void(Object&, float time)>;

    struct Channel {
        Ref<Object> object;
        Write write;
    };

    Write BindTransform(const Object& object, const Data& property, const Data& keys, Ease ease) const;
    Write BindSetting(Object& object, const Data& property, const Data& keys, Ease ease) const;

    bool m_Relative = false;
    std::vector<Channel> m_Channels;
};
