/*
 * Declares the core's integer preferences and adds its types to the registry, grouped into
 * language, object loading, scene fades and the host bridge.
 */
#include "core/register.h"

#include "core/ids.h"
#include "core/load_asyn_object.h"
#include "core/loading.h"
#include "core/localization.h"
#include "core/platform_async.h"
#include "core/splash_action.h"
#include "platform/content/types.h"
#include "platform/storage/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_widget.h"

void RegisterCore(Types& types) {
    // The keys that the menus use with `GetInt` and `SetInt` are among these.
    for (const std::string_view key : {PrefKey::kSceneID, PrefKey::kSavePoint, PrefKey::kCompleteScene,
                                       PrefKey::kLanguage, PrefKey::kTripSelected, PrefKey::kAuthorized})
        Prefs::DeclareInt(key);
    types.Add<LanguageType, LocalizationText, LocalizeProcess>();
    types.Add<LoadAsynObject, LoadObject, LoadObjectByPath, UnLoadAsset, TriggerLoadObject>();
    types.Add<SceneSplash, SplashAction>();
    types.Add<PlatformAsync>();
}
