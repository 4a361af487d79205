/*
 * Ties the turtle's and the code screen's animations to sounds, effects and story flags. Each
 * constructor fills tables keyed by animation or event name, and the base listener is left to act
 * on them. The flags are the link to the story: `Scene03Condition` reads them through the two
 * `Get` methods. The screen also opens and folds with a scale tween, and is switched off only once
 * the fold has had time to play.
 */
#include "chapters/ch03/turtle.h"

#include "camera/effect_mgr.h"
#include "chapters/ch03/lab_ids.h"
#include "chapters/common/staging.h"
#include "core/scene_controller.h"
#include "interface/dialogue_mgr.h"
#include "platform/scene/layer.h"
#include "platform/ui/tween.h"

using namespace Lab;

namespace {

/// The light on the turtle's control, which comes on with its screen.
constexpr int kControlLight = 26;
/// Where the screen's sounds come from: the control.
constexpr Vec3 kControl{482.4f, 252.2f, 0};

}  // namespace

Turtle_AnimationStateListener& Turtle_AnimationStateListener::Get() {
    return Actor<Turtle_AnimationStateListener>(Cast::kTurtle);
}

Turtle_AnimationStateListener::Turtle_AnimationStateListener() {
    OnAnimationStart({
        {"fly", SoundAttached("travellingtent_runloop")},
        {"aboard0_1", SoundHere("turtle_scan")},
        {"sleep_stay2", SoundHere("travellingtent_power")},
        {"aboard_1", SoundHere("turtle_opendoor")},
    });
    // `hasScan` goes up only when "aboard0_4" has run to its end, so starting the scan is not
    // enough.
    OnAnimationComplete({
        {"sleep_stay2", ThenLoop("sleep_stay")},
        {{"awaken", "awaken_stay2"}, ThenLoop("awaken_stay")},
        {"aboard0_4", [this] { hasScan = true; }, ThenLoop("awaken_stay")},
        {"aboard_2", Then("aboard2")},
    });
    OnEvent({
        {"S_turtle_aboard", SoundHere("travellingtent_door_open")},
        {"S_turtle_aboard2", SoundHere("travellingtent_garret_open")},
        {"S_turtle_aboard3", SoundHere("travellingtent_door_close")},
        {"S_turtle_aboard5", SoundHere("travellingtent_speedup")},
        {"D_turtle_00001", Bubble(Cast::kTurtle, 30068), SoundHere("turtle_talk")},
        {"E_turtlestart",
         [] {
             EffectMgr& effects = *EffectMgr::Get();
             effects.AddEffect(30007, Vec3(0), Cast::kTurtle, "root");
             // One effect at the root and one on each of these four bones make five for each
             // "E_turtlestart".
             for (const char* jet : {"bone29", "bone8", "bone6", "bone11"}) {
                 effects.AddEffect(30008, Vec3(0), Cast::kTurtle, jet);
             }
         },
         SoundHere("travellingtent_fireup")},
    });
}

TurtleUI_AnimationStateListener& TurtleUI_AnimationStateListener::Get() {
    return Actor<TurtleUI_AnimationStateListener>(Cast::kCodeScreen);
}

TurtleUI_AnimationStateListener::TurtleUI_AnimationStateListener() {
    OnAnimationStart({
        {"on", Plays(kControlLight, "on"), [this] { Show(); }, SoundAt("screen_open", kControl)},
        {"pass word", [this] { Show(); }, SoundAt("inputcode", kControl)},
        {"stay2", [this] { Show(); }, SoundAt("screen_loop", kControl)},
        {"start", SoundAt("turtle_start", kControl)},
    });
    // "start" leads to "stay2", whose own start entry calls `Show` again. "pass word" names no
    // animation to follow it.
    OnAnimationComplete({
        {"on", ThenLoop("stay")},
        {"start", ThenLoop("stay2")},
        {"pass word", [this] { hasInputCode = true; }, Plays(kControlLight, "stay2")},
    });
}

// The tween is fetched before the object is switched off, so `Show` and `CloseUI` have it later.
// `Show` does not switch the object on again; that must be done by whoever brings the screen up.
void TurtleUI_AnimationStateListener::OnStart() {
    ReactingListener::OnStart();
    m_Ts = Sibling<ScaleTween>();
    Owner().layer = Layer("UI");
    Owner().SetActive(false);
}

void TurtleUI_AnimationStateListener::Show() {
    m_Ts->SetEnabled(true);
    m_Ts->PlayForward();
}

void TurtleUI_AnimationStateListener::CloseUI() {
    if (!Owner().IsActive()) return;
    m_Ts->PlayReverse();
    // The object must stay active while the tween runs back, so switching it off is left to the
    // routine; the exit button goes at once.
    StartRoutine(DelayClose());
    Find("UI Root/UI/TurtleScreenExit")->SetActive(false);
}

Routine TurtleUI_AnimationStateListener::DelayClose() {
    // Needs to last as long as the reverse tween: a longer tween would be cut off after 0.2
    // seconds.
    co_await Seconds(0.2f);
    Owner().SetActive(false);
}
