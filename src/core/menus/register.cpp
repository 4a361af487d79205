/*
 * Adds the menus' classes to the type registry in three groups: the scenes and the main menu, the
 * language, and the testers' tools.
 */
#include "core/menus/register.h"

#include "core/localization.h"
#include "core/menus/debug_panel.h"
#include "core/menus/jump_to_scene.h"
#include "core/menus/language_controller.h"
#include "core/menus/main_ui_controller.h"
#include "core/menus/start_scene.h"
#include "core/menus/trip_select_scene.h"
#include "interface/common_dialog.h"
#include "platform/content/types.h"
#include "platform/ui/click_area.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "platform/video/video_player.h"

void RegisterMenus(Types& types) {
    types.Add<StartScene, TripSelectScene, JumpToScene, MainUIController, UI_Chapter>();
    // `ChooseLanguage` is a tree node rather than a component, yet goes through the same call.
    types.Add<LanguageController, ProcessLanguageButton, ChooseLanguage>();
    types.Add<Test, DebugButton, DebugPanel, AppleTVController>();
}
