/*
 * Loads templates over several frames and puts copies of them into the scene. `LoadAndPlace`
 * serves the tree nodes and `LoadAsynObject`; the trigger has a routine of its own, since its
 * items choose their parents differently. The routines wait on a `TemplateRequest` frame by frame
 * and look up a parent named by path only once the template is there. The lints load the same
 * templates ahead of time to bring out faults.
 */
#include "core/loading.h"

#include "core/game_controller.h"
#include "platform/content/template.h"
#include "platform/scene/log.h"
#include "platform/skeleton/skeleton.h"
#include "platform/trees/behaviour_tree.h"

namespace {

Object& FindParent(std::string_view path) {
    const Ref<Object> parent = Find(path);
    if (!parent) ThrowFault("there is no \"{}\" to load an object into", path);
    return *parent;
}

Object& PlaceCopy(const Template& source, Object& parent, const std::string& rename, Vec3 pos) {
    Object& copy = source.Instantiate();
    copy.SetParent(parent);
    if (!rename.empty()) copy.SetName(rename);
    copy.SetPosition(pos);
    return copy;
}

const std::string& PathOf(const TriggerLoadObject::LoadItem& item) {
    return item.resourcePath.empty() ? GameController::Get().GetObjectFromResourceDic(item.resourceID)
                                     : item.resourcePath;
}

}  // namespace

// The arguments are taken by value because the routine outlives the call that starts it.
Routine LoadAndPlace(std::string path, LoadPlacement placement, std::function<void()> done) {
    const TemplateRequest request(path);
    while (!request.IsDone()) co_await NextFrame();

    // The parent must exist when the load ends, not when it begins; otherwise this throws and
    // `done` is not called.
    Object& parent = FindParent(placement.parent.empty() ? "Instances" : placement.parent);
    Object& copy = PlaceCopy(request.Result(), parent, placement.rename, placement.pos);
    if (const Ref<Skeleton> skeleton = copy.Get<Skeleton>()) skeleton->flipX = placement.flip;
    copy.SetActive(placement.active);
    // Called last, so that whoever waits finds the object placed, flipped and in its final active
    // state.
    if (done) done();
}

Status LoadNode::Load(const std::string& path, const LoadPlacement& placement) {
    // `m_Execute` is set on the first tick, so later ticks only look at `m_Complete`. `SetUp`
    // clears both, which lets the node load again on a new run.
    if (!std::exchange(m_Execute, true) && !path.empty()) {
        // The routine belongs to the tree and may finish after this node is gone, hence the
        // checked `Ref`.
        Tree().StartRoutine(LoadAndPlace(path, placement, [self = Ref<LoadNode>(this)] {
            if (self) self->m_Complete = true;
        }));
    }
    return WaitFor(m_Complete);
}

Status LoadObject::Tick() {
    return Load(GameController::Get().GetObjectFromResourceDic(data.resourceID), data);
}

void LoadObject::Lint() {
    // The lookup itself reports an unknown id, so its result is not needed.
    GameController::Get().GetObjectFromResourceDic(data.resourceID);
}

void LoadObjectByPath::Lint() {
    Template::Load(data.resourcePath);
}

Status UnLoadAsset::Tick() {
    // There is nothing to ask for: the renderer keeps its textures within a budget by itself.
    return Status::Success;
}

void TriggerLoadObject::GoOff() {
    for (LoadItem& item : itemList) {
        // The path is settled before the routine starts, since `Load` reads only `resourcePath`.
        item.resourcePath = PathOf(item);
        if (item.resourcePath.empty()) {
            Log::Error("not found resourcePath");
        } else {
            StartRoutine(Load(item));
        }
    }
}

Routine TriggerLoadObject::Load(LoadItem item) {
    const TemplateRequest request(item.resourcePath);
    while (!request.IsDone()) co_await NextFrame();

    // Flip and active state stay as the template has them, unlike in `LoadAndPlace`.
    Object& parent = item.parentTf ? *item.parentTf : item.parentPath.empty() ? Owner() : FindParent(item.parentPath);
    PlaceCopy(request.Result(), parent, item.rename, item.pos);
}

void TriggerLoadObject::Lint() {
    OnceTrigger::Lint();
    for (const LoadItem& item : itemList) {
        if (const std::string& path = PathOf(item); !path.empty()) Template::Load(path);
    }
}
