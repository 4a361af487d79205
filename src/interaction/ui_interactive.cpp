#include "interaction/ui_interactive.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "heroes/input_controller.h"
#include "heroes/ios_move_controller.h"
#include "heroes/jump_controller.h"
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

}  // namespace

void UI_Interactive::Errand::SetButton(bool pressed) const {
    InputController& input = *InputController::Get();
    switch (m_Button) {
        case Button::E:
            input.Ebutton = pressed;
            SceneController::Get().interactiveID = pressed ? m_ID : kNoField;
            break;
        case Button::C: input.Cbutton = pressed; break;
        case Button::Up:
        case Button::Down:
            // It stays pressed until the climb is over.
            if (pressed) input.y = m_Button == Button::Up ? 1 : -1;
            break;
        case Button::Jump:
        case Button::JumpLeft:
        case Button::JumpRight:
            IOSMoveController::Get()->SetMoving(false);
            input.jump = pressed;
            if (pressed && m_Button != Button::Jump) input.x = m_Button == Button::JumpRight ? 1 : -1;
            break;
    }
}

void UI_Interactive::Errand::Finish(bool arrived, bool promptIsGone) const {
    const Ref<Character> hero = SceneController::Get().curCharacter;
    if (hero) hero->lockFlip = false;
    if (!arrived) return;

    if (m_JudgeFlip) {
        hero->ani->flipX = m_Flip;
        if (m_Jump) m_Jump->DelayJump(m_Button);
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
    m_Errand = {.m_Button = offer.button,
                .m_Target = offer.target,
                .m_InteractivePoint = offer.interactivePoint,
                .m_JudgeFlip = offer.judgeFlip,
                .m_Flip = offer.flip,
                .m_JudgePos = offer.judgePos,
                .m_Offset = offer.offset,
                .m_ID = field ? field->ID : kNoField,
                .m_EachOther = any.As<InteractiveEachOtherField>(),
                .m_Test = field,
                .m_Jump = any.As<JumpController>()};

    sprite->ShowArt(offer.spriteName);
    sprite->Owner().SetLocalRotation(offer.spriteRotate);
    if (m_Errand.m_Target) {
        m_LastPos = m_Errand.m_Target->Position();
        HoverOver(Owner(), m_LastPos);
    }
    PromptMotion(Owner()).Appear(curve_2);
}

void UI_Interactive::LateStep() {
    if (!m_Errand.m_Target) return;
    const Vec3 position = m_Errand.m_Target->Position();
    if (m_Errand.m_JudgePos && glm::distance(position, m_LastPos) > kJump) {
        Despawn();
        SetButton(false);
    }
    m_LastPos = position;
    HoverOver(Owner(), position);
}

void UI_Interactive::OnClick() {
    if (!IsOnOffer() || !IOSMoveController::Get()->WhetherMove()) return;
    PromptMotion(Owner()).Swell(curve_1);
    if (!m_Errand.m_InteractivePoint) return CallBack(true);
    if (const Ref<Character> hero = SceneController::Get().curCharacter) WalkToPoint(*hero);
}

void UI_Interactive::WalkToPoint(Character& hero) {
    const Errand& errand = m_Errand;
    Vec3 target = errand.m_InteractivePoint->Position();
    const float dx = target.x - hero.Position().x;
    const bool dontChangeFlip = std::abs(dx) < kShuffle && (!errand.m_JudgeFlip || hero.ani->flipX == errand.m_Flip);
    if (errand.m_Offset != Vec3(0)) {
        hero.ani->flipX = dx < 0;
        target += Sign(dx) * errand.m_Offset;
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
