/// The scene's dust, sparks and splashes: templates that the story spawns by effect id and may take away again.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/trees/node.h"

class EffectMgr : public Component {
public:
    static constexpr int kNoEffect = -1;

    /// The last instance id that was issued.
    int curID = 0;

    static Ref<EffectMgr> Get() { return m_Instance; }
    int GenID() { return ++curID; }

    /// Each gives the instance's id at once, or `kNoEffect` for an id that is not in the table. The instance itself
    /// appears on a later frame, and cannot be deleted before. `pos` is local to its parent.
    int AddEffect(int effectID, Vec3 pos);
    int AddEffect(int effectID, Vec3 pos, Ref<Object> parent);
    /// On a bone of the skeleton with that object id.
    int AddEffect(int effectID, Vec3 pos, int objectID, std::string boneName);

    Ref<Object> GetEffectByID(int id) const;
    void DeleteEffectByID(int id);
    void DeleteEffectAll();

private:
    using Place = std::function<void(Object& instance)>;

    void OnCreate() override { m_Instance = this; }
    int Request(int effectID, Place place);
    Routine Load(std::string path, int id, Place place);

    static inline Ref<EffectMgr> m_Instance;
    std::map<int, Ref<Object>> m_EffectDic;
};

/// Takes its effect away after a while.
class EffectDestroy : public Component {
public:
    float duration = 0;
    SETTINGS(Component, Within(duration, 0, 3600))

private:
    void Step() override;

    float m_CurTime = 0;
};

class PlayEffect : public Node {
public:
    struct EffectData {
        int effectID = 0;
        Vec3 position{0};
        RECORD(effectID, position)
    };

    std::vector<EffectData> effectList;
    SETTINGS(Node, effectList)

    Status Tick() override;
    void Lint() override;
};
