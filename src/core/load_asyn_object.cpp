/*
 * Turns a resource id into a template path and hands the work to `LoadAndPlace`, as a routine of
 * this component. An empty path ends the call early.
 */
#include "core/load_asyn_object.h"

#include "core/game_controller.h"
#include "core/loading.h"

void LoadAsynObject::LoadObject(int resourceID, Vec3 pos, bool flip, bool active, std::string parent,
                                std::string rename, OnCallbackWhenFinish callBack) {
    const std::string& path = GameController::Get().GetObjectFromResourceDic(resourceID);
    if (path.empty()) return;
    StartRoutine(LoadAndPlace(path, {pos, flip, active, std::move(parent), std::move(rename)}, std::move(callBack)));
}
