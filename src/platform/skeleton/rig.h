#pragma once
/// A skeleton's authored data: bones, slots and animations. Every skeleton of one rig shares it for the whole run.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/data.h"
#include "platform/scene/maths.h"
#include "platform/skeleton/animation.h"

/// A place, a turn and a size in the plane.
struct Placement {
    Vec2 at{0};
    float angle = 0;
    Vec2 scale{1};
};

class Rig {
public:
    struct Bone {
        std::string name;
        /// Always an earlier bone, or −1.
        int parent = -1;
        Placement rest;
    };

    struct Attachment {
        std::string name;
        Data art;
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int order = 0;
        Placement placement;
        Color color{1};
        std::vector<Attachment> attachments;
        /// The attachment it shows at rest, or −1.
        int shown = -1;

        int FindAttachment(std::string_view attachment) const;
    };

    /// The rig of that name. One that is unknown or malformed is reported, and has nothing in it.
    static const Rig& Named(std::string_view name);

    std::string name;
    bool isValid = false;
    float scale = 1;
    std::vector<Bone> bones;
    /// In drawing order.
    std::vector<Slot> slots;

    /// −1 when there is none.
    int FindBone(std::string_view bone) const;
    int FindSlot(std::string_view slot) const;

    /// Read when first asked for. A malformed one is reported, and plays as the rest pose.
    const Animation* FindAnimation(std::string_view animation) const;
    const Data& AuthoredAnimations() const { return m_AuthoredAnimations; }

private:
    void Read(const Data& data);
    int AddBone(const Data& all, const Data& bone, int depth);
    void AddSlot(const Data& slot, const Data& data, Color tint);

    Data m_AuthoredAnimations;
    mutable std::map<std::string, Animation, std::less<>> m_Animations;
};
