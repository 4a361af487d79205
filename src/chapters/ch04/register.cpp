/*
 * Adds the chapter's component classes to the type registry in a single call, in groups that
 * roughly follow the headers they come from. Nothing is created here; the function only tells the
 * registry which types there are.
 */
#include "chapters/ch04/register.h"

#include "chapters/ch04/change_character04.h"
#include "chapters/ch04/collector04.h"
#include "chapters/ch04/ending.h"
#include "chapters/ch04/first_fight.h"
#include "chapters/ch04/garbage_path.h"
#include "chapters/ch04/hero_listeners04.h"
#include "chapters/ch04/heroes04.h"
#include "chapters/ch04/laser.h"
#include "chapters/ch04/later_fight.h"
#include "chapters/ch04/lifts04.h"
#include "chapters/ch04/props04.h"
#include "chapters/ch04/scene04_condition.h"
#include "chapters/ch04/touch_screen.h"
#include "chapters/ch04/video_control.h"
#include "platform/content/types.h"

void RegisterGarbageMarsh(Types& types) {
    types.Add<KYO_Character04, KYO_AnimationStateListener04, DD_Character04, DD_AnimationStateListener04>();
    types.Add<Collector_AnimationStateListener, RealCollector_AnimationStateListener, Lift04_AnimationStateListener,
              Lift0402_AnimationStateListener>();
    // This group matches props04.h class for class, so a prop added there needs its name here as
    // well.
    types.Add<InjuredRobot_AnimationStateListener, GarbageBox_AnimationStateListener, Trash_Trigger,
              GarbageButton_AnimationStateListener, Idiotrobot_AnimationStateListener, mic_AnimationStateListener,
              heavygate_AnimationStateListener, sjz05_AnimationStateListener, Turtle04_AnimationStateListener,
              Mailbotchap_AnimationStateListener>();
    types.Add<DDMoveTrigger, InTheGarbageField, Well_Controller, UI_TouchScreenController>();
    types.Add<EndpointController, Scene04Part6InitAni, Scene04_Listener>();
    // Alarm_Controller is added once, with the first fight's classes, though the later fight uses
    // it too; the group for the later fight therefore leaves it out.
    types.Add<Collector_Controller, Alarm_Controller, Bullet_Controller, DeadTurtle_AnimationStateListener,
              LazerController>();
    types.Add<Collector_Controller2, Bullet3_Controller, Bullet2_Controller>();
    types.Add<Scene04Condition, ChangeCharacter04, VideoControl>();
}
