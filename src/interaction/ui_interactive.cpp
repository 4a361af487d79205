#include "interaction/ui_interactive.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "heroes/jump_controller.h"
#include "interaction/busy.h"
#include "interaction/hover.h"
#include "interaction/interactive_each_other_field.h"
#include "interaction/interactive_field_test.h"
#include "interaction/prompt_motion.h"
#include "interaction/prompts.h"
#include "interaction/skeleton_animation.h"
#include "platform/scene/pool.h"
#include "platform/ui/sprite_widget.h"

namespace {

/// A target that moves further than this in a frame has jumped.
constexpr float kJump = 0.5f;
/// A hero who is nearer than this to the point shuffles there without turning round.
constexpr float kShuffle = 1.5f;

Pool& PromptPool() {
    return *Pool::Named("Interactive");
}

/// Up or down stays pressed for a climb, which lets go of it at the ladder's far end. If no climb has taken it up by
/// the time the player is free again, none will, and left pressed it would carry Kyo up the next ladder end he rolls
/// past. The story may first have him put down what he holds, so only a free player's press is let go. The press
/// hid every prompt, and with nothing answering it nothing else would bring them back, so they return with it.
Routine LetGoUnlessClimbing(float pressed) {
    // The trees tick between two checks, so the second is sure to have seen any climb they would start.
    for (int freeChecks = 0; freeChecks < 2;) {
        co_await NextFrame();
        if (InputController::Get()->y != pressed) co_return;
        const Ref<Character> hero = SceneController::Get().curCharacter;
        if (hero && hero->WhetherClimbLadder()) co_return;
        freeChecks = PlayerIsFree::Now() ? freeChecks + 1 : 0;
    }
    InputController::Get()->y = 0;
    Prompts::CompleteAll();
}

}  // namespace

void UI_Interactive::Errand::SetButton(bool pressed) const {
    InputController& input = *InputController::Get();
    switch (offer.button) {
        case Button::E:
            input.Ebutton = pressed;
            SceneController::Get().interactiveID = pressed ? m_ID : kNoField;
            break;
        case Button::C: input.Cbutton = pressed; break;
        case Button::Up:
        case Button::Down:
            // It stays pressed until the climb is over.
            if (!pressed) break;
            input.y = offer.button == Button::Up ? 1 : -1;
            input.StartRoutine(LetGoUnlessClimbing(input.y));
            break;
        case Button::Jump:
        case Button::JumpLeft:
        case Button::JumpRight:
            IOSMoveController::Get()->SetMoving(false);
            input.jump = pressed;
            if (pressed && offer.button != Button::Jump) input.x = offer.button == Button::JumpRight ? 1 : -1;
            break;
    }
}

void UI_Interactive::Errand::Finish(bool arrived, bool promptIsGone) const {
    const Ref<Character> hero = SceneController::Get().curCharacter;
    if (hero) hero->lockFlip = false;
    if (!arrived) return;

    if (offer.judgeFlip) {
        hero->ani->flipX = offer.flip;
        if (m_Jump) m_Jump->DelayJump(offer.button);
    } else {
        SetButton(true);
        if (promptIsGone) {
            InputController::Get()->After(PromptMotion::kFadeSeconds, [*this] { SetButton(false); });
        }
    }

    if (m_EachOther) m_EachOther->DisableHint(true);
    if (m_Jump) m_Jump->DisableHint(true);
    if (m_Test) m_Test->DisableHint(true);
    Prompts::HideAll();
}

std::vector<Ref<UI_Interactive>> UI_Interactive::Spawned() {
    std::vector<Ref<UI_Interactive>> prompts;
    if (const Ref<Pool> pool = Pool::Named("Interactive")) {
        for (const Ref<Object> copy : pool->Spawned("UI_Interactive")) prompts.push_back(copy->Get<UI_Interactive>());
    }
    return prompts;
}

void UI_Interactive::OnEnable() {
    m_Remove = false;
    m_Click = false;
}

void UI_Interactive::SetData(Component& owner, Offer offer) {
    const Ref<Component> any = owner;
    const Ref<InteractiveFieldTest> field = any.As<InteractiveFieldTest>();
    m_Errand = {offer, field ? field->ID : kNoField, any.As<InteractiveEachOtherField>(), field,
                any.As<JumpController>()};

    sprite->ShowArt(offer.spriteName);
    sprite->Owner().SetLocalRotation(offer.spriteRotate);
    if (offer.target) {
        m_LastPos = offer.target->Position();
        HoverOver(Owner(), m_LastPos);
    }
    PromptMotion(Owner()).Appear(curve_2);
}

void UI_Interactive::LateStep() {
    if (!m_Errand.offer.target) return;
    const Vec3 position = m_Errand.offer.target->Position();
    if (m_Errand.offer.judgePos && glm::distance(position, m_LastPos) > kJump) {
        Despawn();
        SetButton(false);
    }
    m_LastPos = position;
    HoverOver(Owner(), position);
}

void UI_Interactive::OnClick() {
    if (!IsOnOffer() || !IOSMoveController::Get()->WhetherMove()) return;
    PromptMotion(Owner()).Swell(curve_1);
    if (!m_Errand.offer.interactivePoint) return CallBack(true);
    if (const Ref<Character> hero = SceneController::Get().curCharacter) WalkToPoint(*hero);
}

void UI_Interactive::WalkToPoint(Character& hero) {
    const Offer& offer = m_Errand.offer;
    Vec3 target = offer.interactivePoint->Position();
    const float dx = target.x - hero.Position().x;
    const bool dontChangeFlip = std::abs(dx) < kShuffle && (!offer.judgeFlip || hero.ani->flipX == offer.flip);
    if (offer.offset != Vec3(0)) {
        hero.ani->flipX = dx < 0;
        target += Sign(dx) * offer.offset;
    }

    const auto walkEnded = [prompt = Ref<UI_Interactive>(this), life = m_Life, errand = m_Errand](bool arrived) {
        if (prompt && prompt->m_Life == life) return prompt->CallBack(arrived);
        errand.Finish(arrived, true);
    };
    IOSMoveController::Get()->SetTarget(target, dontChangeFlip, walkEnded);
}

void UI_Interactive::CallBack(bool success) {
    m_Click |= success;
    m_Errand.Finish(success, m_Remove);
}

void UI_Interactive::Remove(bool resetEButton) {
    if (std::exchange(m_Remove, true)) return;
    PromptMotion(Owner()).Disappear(curve_3);
    StartRoutine(FadeAway(resetEButton));
}

Routine UI_Interactive::FadeAway(bool resetEButton) {
    co_await NextFrame();
    if (resetEButton) SetButton(true);
    co_await Seconds(PromptMotion::kFadeSeconds);
    Despawn();
    if (resetEButton) SetButton(false);
}

void UI_Interactive::RemoveImmediately() {
    if (std::exchange(m_Remove, true)) return;
    Despawn();
    SetButton(false);
}

void UI_Interactive::Despawn() {
    ++m_Life;
    PromptPool().Despawn(Owner());
}

void PromptHandle::Show(const Template& prefab, Component& owner, UI_Interactive::Offer offer) {
    if (!OwnPrompt()) {
        m_SpawnTrans = PromptPool().Spawn(prefab).Get<UI_Interactive>();
        m_Life = m_SpawnTrans->m_Life;
        m_VisibleHint = true;
    }
    m_SpawnTrans->SetData(owner, std::move(offer));
}

void PromptHandle::Hide(bool resetEButton) {
    if (const Ref<UI_Interactive> prompt = OwnPrompt()) prompt->Remove(resetEButton);
    m_VisibleHint = false;
}

void PromptHandle::HideImmediately() {
    // Once the scene is over, the pool and the buttons are going too.
    if (const Ref<UI_Interactive> prompt = OwnPrompt(); prompt && !SceneIsOver()) prompt->RemoveImmediately();
    m_VisibleHint = false;
}

Ref<UI_Interactive> PromptHandle::OwnPrompt() const {
    return m_VisibleHint && m_SpawnTrans && m_SpawnTrans->m_Life == m_Life ? m_SpawnTrans : nullptr;
}
