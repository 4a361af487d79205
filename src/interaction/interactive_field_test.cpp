/*
 * Keeps a set of the allowed heroes inside an area and offers a prompt to the one under control.
 * Enter and exit events maintain the set, and the step watches for a change of hero. Offers made
 * from here go through `OfferToCurrentHero`, which claims priority over lesser prompts once its
 * own is up; leaving or closing the field gives that priority back. Fields reach each other
 * through the scene's dictionary and silence one another with `lockTrigger`.
 */
#include "interaction/interactive_field_test.h"

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/body.h"
#include "interaction/prompts.h"
#include "platform/render/art.h"

void InteractiveFieldTest::OnCreate() {
    const auto lists = [&](Who hero) { return std::ranges::count(who, hero) > 0; };
    // The list can only add permission: a flag that is already set stays true when `who` leaves
    // that hero out.
    KYOCanInteractive |= lists(Who::kyo);
    DDCanInteractive |= lists(Who::dd);
    JamieCanInteractive |= lists(Who::jamie);
    HumanCanInteractive |= lists(Who::human);

    m_CurCharacter = SceneController::Get().curCharacter;
    m_Anchor = Owner().Child("Anchor");
    SceneController::Get().AddInteractiveFieldByID(ID, *this);
}

void InteractiveFieldTest::OnStart() {
    if (!InitOpen) Owner().SetActive(false);
    // Set last, so that an `OnDisable` raised by the line above still finds it false and does
    // nothing.
    m_Init = true;
}

void InteractiveFieldTest::OnDisable() {
    if (!m_Init || SceneIsOver()) return;
    m_ChaDic.erase(kKyo);
    m_ChaDic.erase(kDD);
    // A locked field forgets Kyo and DD but leaves its prompt and the other fields as they are.
    if (lockTrigger) return;
    DisableHintImmediately();
    ReleasePriority();
}

void InteractiveFieldTest::OnDestroy() {
    DisableHintImmediately();
    SceneController::Get().RemoveInteractiveFieldByID(ID);
}

void InteractiveFieldTest::OnTriggerEnter(Shape& other) {
    const Body body = BodyOf(other);
    if (!body.hero) return;
    // Noted even while locked, so that `CompleteHint` can later make the offer to a hero who came
    // in meanwhile.
    if (Allows(body.id)) m_ChaDic.insert(body.id);
    if (!lockTrigger && body.hero == SceneController::Get().curCharacter) OfferToCurrentHero();
}

void InteractiveFieldTest::OnTriggerExit(Shape& other) {
    const Body body = BodyOf(other);
    if (!body.hero) return;
    m_ChaDic.erase(body.id);
    if (lockTrigger || body.hero != SceneController::Get().curCharacter) return;
    DisableHint();
    ReleasePriority();
}

void InteractiveFieldTest::Step() {
    const Ref<Character> hero = SceneController::Get().curCharacter;
    if (hero == m_CurCharacter) return;
    m_CurCharacter = hero;
    if (lockTrigger || !Holds(hero)) return DisableHint();
    // The new hero may have another point to walk to.
    if (m_Prompt.IsShown()) ShowPrompt();
    // A prompt that is already up counts as a success in `EnableHint`, so priority is claimed
    // afresh for the new hero.
    OfferToCurrentHero();
}

// Checks neither the lock nor who is inside; that is left to the caller.
bool InteractiveFieldTest::EnableHint() {
    if (m_Prompt.IsShown()) return true;
    if ((whetherItem && hasTaken) || !SceneController::Get().curCharacter) return false;
    ShowPrompt();
    return true;
}

void InteractiveFieldTest::CompleteHint() {
    lockTrigger = false;
    if (Owner().IsActiveInScene()) OfferToCurrentHero();
}

void InteractiveFieldTest::SetCharacterCanInteractive(bool isKYO, bool enable) {
    (isKYO ? KYOCanInteractive : DDCanInteractive) = enable;
    // `Holds` now fails for this hero, so no later offer reaches them until they are allowed and
    // enter again.
    if (!enable) m_ChaDic.erase(isKYO ? kKyo : kDD);
}

void InteractiveFieldTest::Lint() {
    if (!Owner().Child("Anchor")) ReportFault("field {} has no child \"Anchor\"", ID);
    if (!interactivePrefab) ReportFault("field {} has no interactivePrefab", ID);
    Art::Find(spriteName);
}

bool InteractiveFieldTest::Allows(int heroID) const {
    switch (heroID) {
        case kKyo: return KYOCanInteractive;
        case kDD: return DDCanInteractive;
        case kJamie: return JamieCanInteractive;
        case kHumanJamie: return HumanCanInteractive;
        default: return false;
    }
}

// False for an empty reference, so callers need not check that there is a hero.
bool InteractiveFieldTest::Holds(Ref<Character> hero) const {
    return hero && m_ChaDic.contains(hero->ID());
}

void InteractiveFieldTest::ShowPrompt() {
    // The point and offset are picked when the prompt is shown, which is why `Step` shows it again
    // after a switch of hero.
    const bool forKyo = SceneController::Get().CurCharacterID() == kKyo;
    m_Prompt.Show(interactivePrefab, *this,
                  {.button = button,
                   .spriteName = spriteName,
                   .target = m_Anchor,
                   .interactivePoint = forKyo ? KYOInteractivePoint : DDInteractivePoint,
                   .judgeFlip = judgeFlip,
                   .flip = flip,
                   .judgePos = judgePos,
                   .spriteRotate = spriteRotate,
                   .offset = forKyo ? KYOPointOffset : DDPointOffset});
}

void InteractiveFieldTest::OfferToCurrentHero() {
    // Priority is claimed only once the prompt is up, so an item that has been taken silences
    // nobody.
    if (Holds(SceneController::Get().curCharacter) && EnableHint()) ClaimPriority();
}

void InteractiveFieldTest::ClaimPriority() {
    if (priority <= 0) return;
    Prompts::LockHeroes(true);
    Prompts::HideHeroes();

    const auto silence = [](InteractiveFieldTest& field) {
        field.lockTrigger = true;
        field.DisableHintImmediately();
    };
    // With priority 2, an item of 1 is silenced and one of 2 is left alone. If this field is
    // itself an item and a field of 3 holds the hero, this one gives way instead.
    for (const auto& [id, other] : SceneController::Get().GetInteractiveFieldDic()) {
        if (other->priority < priority && other->whetherItem) silence(*other);
        if (priority < other->priority && whetherItem && other->Holds(m_CurCharacter)) silence(*this);
    }
}

void InteractiveFieldTest::ReleasePriority() {
    if (priority <= 0) return;
    // The heroes come before the items: an item that offers again below, with a priority above 0,
    // locks the heroes' prompts anew, and completing them afterwards would undo that.
    Prompts::CompleteHeroes();
    for (const auto& [id, other] : SceneController::Get().GetInteractiveFieldDic()) {
        // The same test as in `ClaimPriority`, so the items silenced there are unlocked here.
        if (other->priority < priority && other->whetherItem) other->CompleteHint();
    }
}
