#pragma once
/// The story's and the scene's ways of bringing templates in while the game runs. Code uses `LoadAsynObject`.

#include <functional>
#include <string>
#include <vector>

#include "interaction/hero_triggers.h"
#include "platform/trees/node.h"

/// Where a loaded object goes, and how it stands.
struct LoadPlacement {
    /// In the world.
    Vec3 pos{0};
    /// For a skeleton.
    bool flip = false;
    bool active = false;
    /// Empty means "Instances".
    std::string parent;
    std::string rename;
};

/// Loads the template at `path`, places a copy of it on a later frame, and then calls `done`, if there is one.
Routine LoadAndPlace(std::string path, LoadPlacement placement, std::function<void()> done);

/// Loads one object, once, and runs until it is there.
class LoadNode : public Node {
protected:
    /// With an empty path it runs for ever.
    Status Load(const std::string& path, const LoadPlacement& placement);

private:
    void SetUp() override { m_Execute = m_Complete = false; }

    bool m_Execute = false;
    bool m_Complete = false;
};

class LoadObject : public LoadNode {
public:
    struct Data : LoadPlacement {
        int resourceID = 0;
        RECORD(resourceID, pos, flip, active, parent, rename)
    };

    Data data;
    SETTINGS(Node, data)
    void Lint() override;

private:
    Status Tick() override;
};

class LoadObjectByPath : public LoadNode {
public:
    struct Data : LoadPlacement {
        std::string resourcePath;
        RECORD(resourcePath, pos, flip, active, parent, rename)
    };

    Data data;
    SETTINGS(Node, data)
    void Lint() override;

private:
    Status Tick() override { return Load(data.resourcePath, data); }
};

/// Marks a moment at which much of the scenery has gone for good.
class UnLoadAsset : public Node {
    Status Tick() override;
};

/// Loads a list of objects the first time Kyo or DD walks in.
class TriggerLoadObject : public KyoOrDDTrigger {
public:
    struct LoadItem {
        /// If this is empty, `resourceID` gives it.
        std::string resourcePath;
        int resourceID = 0;
        Vec3 pos{0};
        /// It goes under the first of these that is given, or else under the trigger.
        Ref<Object> parentTf;
        std::string parentPath;
        std::string rename;
        RECORD(resourcePath, resourceID, pos, parentTf, parentPath, rename)
    };

    std::vector<LoadItem> itemList;
    SETTINGS(KyoOrDDTrigger, itemList)
    void Lint() override;

private:
    void GoOff() override;
    Routine Load(LoadItem item);
};
