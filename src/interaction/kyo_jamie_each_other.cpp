/*
 * Shows a button over the anchor while Kyo is in the area, and fades it when he leaves or it is
 * tapped. Trigger events only record his presence; `JudgeVisible` turns that into showing or
 * hiding, and `m_VisibleHint` keeps a repeated call from restarting a fade.
 */
#include "interaction/kyo_jamie_each_other.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/body.h"
#include "interaction/hover.h"
#include "interaction/prompt_motion.h"
#include "platform/ui/click_area.h"

void KYOJamieEachOther::OnCreate() {
    m_Instance = this;
    m_Anchor = Owner().Child("Anchor");
    interactiveTf = Find("UI Root/")->Child("KYOJamieInteract");
}

void KYOJamieEachOther::OnStart() {
    interactiveTf->Get<ClickArea>()->clicked.Subscribe(*this, &KYOJamieEachOther::OnConfirm);
}

void KYOJamieEachOther::OnTriggerEnter(Shape& other) {
    if (!BodyOf(other).IsHero(kKyo)) return;
    m_TriggerEnter = true;
    JudgeVisible();
}

void KYOJamieEachOther::OnTriggerExit(Shape& other) {
    if (!BodyOf(other).IsHero(kKyo)) return;
    m_TriggerEnter = false;
    JudgeVisible();
}

void KYOJamieEachOther::LateStep() {
    // The button hangs under the UI root, not under the anchor, so it must be placed anew each
    // frame.
    if (m_VisibleHint) HoverOver(*interactiveTf, m_Anchor->Position());
}

void KYOJamieEachOther::JudgeVisible() {
    // Only in the finale is Jamie a hero.
    const Ref<Character> jamie = SceneController::Get().GetCharacterByID(kJamie);
    // Leaves the button as it is, shown or hidden, rather than hiding it.
    if (!jamie || lockTrigger || !jamie->canControl) return;
    if (m_TriggerEnter) {
        EnableHint();
    } else {
        DisableHint();
    }
}

void KYOJamieEachOther::EnableHint() {
    if (std::exchange(m_VisibleHint, true)) return;
    interactiveTf->SetActive(true);
    PromptMotion(*interactiveTf).Appear(appearCurve);
}

void KYOJamieEachOther::DisableHint() {
    if (!std::exchange(m_VisibleHint, false)) return;
    PromptMotion(*interactiveTf).Disappear(disappearCurve);
    After(PromptMotion::kFadeSeconds, [this] {
        // If the button was called back during the 0.1 seconds of the fade, the flag is true again
        // and the object must stay active.
        if (!m_VisibleHint) AnimationEnd();
    });
}

void KYOJamieEachOther::AnimationEnd() {
    interactiveTf->SetActive(false);
}

void KYOJamieEachOther::OnConfirm() {
    // Ignores a tap on a button that is already fading.
    if (!m_VisibleHint) return;
    interactive = true;
    DisableHint();
}

void KYOJamieEachOther::CompleteHint() {
    // Unlocking comes first, since `JudgeVisible` does nothing while locked.
    lockTrigger = false;
    JudgeVisible();
}

void KYOJamieEachOther::CloseHint() {
    DisableHint();
    m_TriggerEnter = false;
}
