/*
 * Hands the interface's component types to a `Types` registry in a single call, one line for each
 * group of related parts. Each type goes in as a template argument, so a header above must declare
 * it.
 */
#include "interface/register.h"

#include "core/menus/language_controller.h"
#include "interface/click_sound.h"
#include "interface/common_dialog.h"
#include "interface/dialogue_controller.h"
#include "interface/dialogue_nodes.h"
#include "interface/end_scene_controller.h"
#include "interface/hint_mgr.h"
#include "interface/hud_nodes.h"
#include "interface/introduction_trigger.h"
#include "interface/letter_panel.h"
#include "interface/menu_buttons.h"
#include "interface/subtitle_controller.h"
#include "interface/third_touch_mgr.h"
#include "interface/ui_change_character.h"
#include "interface/ui_circle.h"
#include "interface/ui_controller.h"
#include "interface/ui_intro_controller.h"
#include "interface/ui_setting_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/content/types.h"
#include "platform/ui/click_area.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_widget.h"
#include "platform/ui/tween.h"

void RegisterInterface(Types& types) {
    types.Add<DialogueMgr, DialogueController, DialogueAngleFollow, SubtitleController>();
    types.Add<PlayDialogue, WaitDialogue, ClickDialogue, Optimize>();
    types.Add<HintMgr, HintController, PlayHint, IntroductionController, IntroductionTrigger>();
    // `SetMask` is a type here, not the method `UIController::SetMask` of the same name.
    types.Add<UIController, UI_ChangeCharacter, UI_IntroController, UI_Circle, ClickSound, SetMask, WaitRetry>();
    types.Add<UI_ThrowController, IOSPickUp, IOSThrowAway, CharacterThrowAway>();
    // These five are one menu: the setting controller drives the two buttons and the panel through
    // references, so they belong together.
    types.Add<UI_SettingController, UI_OpenMenuController, UI_DetailController, UI_HintController, UI_CloseHint>();
    types.Add<StartHint, CompleteHint>();
    types.Add<CommonDialog, EndSceneController>();
    // Two unrelated pairs share this line: the robot card with its manager, and the two parts of
    // the letter panel.
    types.Add<ThirdTouchMgr, UI_ThirdTouchController, UI_CloseLetter, ResetScrollViewPosition>();
}
