/*
 * Fades a material's "_Light" towards a target that depends on who is near and who is under
 * control. Contacts and SetActive only choose the target, and Step does the fading.
 */
#include "interaction/high_light_trigger.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/body.h"
#include "platform/render/drawable.h"

void HighLightTrigger::SetActive(bool enable) {
    startUp = enable;
    if (enable) return;
    m_CharacterList.clear();
    m_TargetLight = normalLight;
}

void HighLightTrigger::Notice(const Shape& other, bool near) {
    const Body body = BodyOf(other);
    if (!startUp || !body.hero || (body.id == kKyo && !KYO_Interact) || (body.id == kDD && !DD_Interact)) return;
    // Erasing on entry too keeps each hero in the list at most once.
    std::erase(m_CharacterList, body.hero);
    if (near) m_CharacterList.push_back(body.hero);
    if (body.hero == SceneController::Get().curCharacter) m_TargetLight = near ? highLigh : normalLight;
}

void HighLightTrigger::Step() {
    if (relateCollider && !relateCollider->IsActive()) {
        // Set in one go, since the object switches itself off next and a fade would need further
        // steps.
        Shine(kUnlit);
        return Owner().SetActive(false);
    }
    const Ref<Character> hero = SceneController::Get().curCharacter;
    // A switch of heroes brings no new contact, so the list tells whether the new one is already
    // near.
    if (startUp && hero != m_CurCharacter) {
        m_CurCharacter = hero;
        m_TargetLight = std::ranges::count(m_CharacterList, hero) > 0 ? highLigh : normalLight;
    }
    if (m_CurLight != m_TargetLight) Shine(MoveTowards(m_CurLight, m_TargetLight, Time::Delta()));
}

void HighLightTrigger::Shine(float light) {
    m_CurLight = light;
    hightlightRenderer->material.SetFloat("_Light", light);
}
