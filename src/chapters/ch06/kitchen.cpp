/*
 * Runs the handing over of ingredients and the cooking that follows. OpenHamburg works out which
 * slot the thing in Kyo's hand belongs to, marks it as owned and, after a pause, shows a button
 * whose meaning depends on whether every slot is filled. Confirming only starts the cook's
 * animation; from there the chef's listener goes on by itself, each finished animation choosing
 * the next until the burger appears. The two classes meet in CheckComplete, which the chef asks
 * when cooking starts.
 */
#include "chapters/ch06/kitchen.h"

#include "chapters/ch06/kyo06.h"
#include "chapters/ch06/ship_ids.h"
#include "core/game_controller.h"
#include "core/scene_controller.h"
#include "interaction/prompts.h"
#include "interaction/skeleton_animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/trees/behaviour_tree.h"
#include "platform/ui/click_area.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"

using namespace Ship;

namespace {

// One slot may accept several items: any of the three napkins fills slot 3, and one is enough. The
// slot is also the index into the panel's pictures.
struct Ingredient {
    int slot;
    std::vector<int> items;
    const char* sound;
};
const Ingredient kIngredients[] = {
    {0, {Item::kSponge}, "KYOTakeSponge"},
    {1, {Item::kSaucer}, "KYOPickUpSaucer"},
    {2, {Item::kCactus}, "KYOPickUpCactus"},
    {3, {Item::kNapkin1, Item::kNapkin2, Item::kNapkin3}, "KYOTakeTissue"},
};
// Has to match the slot of the napkin row above.
constexpr int kNapkinSlot = 3;
constexpr int kCookLabel = 64040, kCloseLabel = 90011;
constexpr float kButtonAfterSeconds = 1;
constexpr float kHideAfterSeconds = 0.1f;
constexpr int kCookPasses = 2;
constexpr int kKitchenSection = 6;
constexpr Vec3 kBurgerPops{50, 50, 0};

}  // namespace

void UI_Hamburg::OnCreate() {
    m_Fade = Owner().Get<AlphaTween>();
    // Every slot is entered as false at the start. CheckComplete looks only at entries that exist,
    // so a slot left out here would not be waited for.
    for (const Ingredient& ingredient : kIngredients) itemOwned[ingredient.slot] = false;
    btnLab = btn->GetInChildren<Label>();
    // One subscription serves both meanings of the button, as m_Confirms is read at the moment of
    // the click.
    btn->Get<ClickArea>()->clicked.Subscribe(*this, [this] { m_Confirms ? OnConfirm() : OnCloseClick(); });
}

void UI_Hamburg::OnEnable() {
    // Hidden until CheckButton has settled its label and meaning for this opening.
    btn->SetActive(false);
    if (m_Fade) {
        m_Fade->Rewind();
        m_Fade->PlayForward();
    }
}

void UI_Hamburg::OnDisable() {
    UpdateCompleted();
}

// Gives −1 for empty hands and for things the cook has no use for. With kNapkin2 in hand it gives
// 3.
int UI_Hamburg::GetItemIndex() const {
    const Ref<KYO_Character06> kyo = KYO_Character06::Get();
    if (!kyo || !kyo->holdTinyObject) return -1;
    for (const Ingredient& ingredient : kIngredients) {
        if (std::ranges::find(ingredient.items, kyo->pickUpItemTriggerID) != ingredient.items.end()) {
            return ingredient.slot;
        }
    }
    return -1;
}

void UI_Hamburg::OpenHamburg() {
    itemIndex = GetItemIndex();
    // A second napkin, or anything else already handed in, changes nothing and stays in his hand.
    // The button below comes up all the same, so the panel can be closed.
    if (itemIndex >= 0 && !itemOwned[itemIndex]) {
        itemOwned[itemIndex] = true;
        items.at(itemIndex)->State().SetAnimation(0, "1", false);
        PlaySound();
        PreThrowObject();
    }
    After(kButtonAfterSeconds, [this] { CheckButton(); });
}

void UI_Hamburg::PlaySound() const {
    for (const Ingredient& ingredient : kIngredients) {
        if (ingredient.slot == itemIndex) Audio::Play(ingredient.sound, Position());
    }
}

void UI_Hamburg::PreThrowObject() {
    SceneController::Get().PlayAnimation(kKyo, "KYO_throwingredient", false, true);
}

bool UI_Hamburg::CheckComplete() const {
    // all_of is true for an empty map, so without the first test a panel that has not been created
    // yet would count as complete.
    return !itemOwned.empty() && std::ranges::all_of(itemOwned, [](const auto& slot) { return slot.second; });
}

bool UI_Hamburg::CheckCookNapkin() const {
    const auto napkin = itemOwned.find(kNapkinSlot);
    return napkin != itemOwned.end() && napkin->second;
}

void UI_Hamburg::CheckButton() {
    // Label and click both follow this one value, so the button does what it says.
    m_Confirms = CheckComplete();
    if (btnLab) btnLab->text = GameController::Get().GetContentByID(m_Confirms ? kCookLabel : kCloseLabel);
    btn->SetActive(true);
}

void UI_Hamburg::OnConfirm() {
    SceneController::Get().PlayAnimation(Place::kCook, "cookbot_cook", false, true);
    TweenAlphaDisappear();
}

void UI_Hamburg::OnCloseClick() {
    TweenAlphaDisappear();
}

void UI_Hamburg::TweenAlphaDisappear() {
    if (m_Fade) m_Fade->PlayReverse();
    StartRoutine(DisableCenter());
}

// Switches the panel off after a tenth of a second, which gives the fade time to show. Switching
// it off runs OnDisable, and that releases the prompts.
Routine UI_Hamburg::DisableCenter() {
    co_await Seconds(kHideAfterSeconds);
    Owner().SetActive(false);
}

// The prompts held back while the panel was up come back.
void UI_Hamburg::UpdateCompleted() {
    Prompts::CompleteAll();
}

Chef_AnimationStateListener06::Chef_AnimationStateListener06() {
    const auto inKitchen = [this](const char* sound) {
        return [this, sound] {
            if (SceneController::Get().soundSection == kKitchenSection) Audio::Play(sound, Position());
        };
    };
    OnAnimationStart({
        {"cookbot_awake", SoundHere("CookBotAwake")},
        {"cookbot_talk", SoundHere("CookBotTalk1")},
        {"cookbot_talk2", SoundHere("CookBotAngry")},
        {"cookbot_cook", SoundHere("CookBotCook1"),
         [] {
             // The cook can no longer be addressed once he starts with all the ingredients in. If
             // the panel is missing or incomplete, his field stays as it was.
             const Ref<Object> ui = Find("UI Root/UI");
             const Ref<Object> panel = ui ? ui->Child("Hamburg") : nullptr;
             if (panel && panel->Get<UI_Hamburg>()->CheckComplete()) {
                 SceneController::Get().SetInteractiveFieldByID(Place::kCook, false);
             }
         }},
        {"cookbot_cook2", SoundHere("CookBotCook2")},
        {"cookbot_float_stay3", inKitchen("CookBotStay3")},
        {"cookbot_float_stay4", inKitchen("CookBotStay4")},
        {"cookbot_finishcooking", SoundHere("CookBotFinishCook")},
    });
    OnAnimationComplete({
        {{"cookbot_awake", "cookbot_talk", "cookbot_talk2", "cookbot_watchmenu", "cookbot_float_stay",
          "cookbot_float_stay2", "cookbot_float_stay3", "cookbot_float_stay4"},
         [this] { ForceChangeToState(RandomIdleState(), Track(), true); }},
        {"cookbot_cook", [this] { Cook(); }},
        {"cookbot_cook2", [this] { ServeBurger(); }},
    });
}

void Chef_AnimationStateListener06::Cook() {
    // The count goes up before the test: the first finished pass makes it 1 and cookbot_cook plays
    // again, the second makes it 2 and cookbot_cook2 follows, which ends in ServeBurger.
    ++cookCount;
    ForceChangeToState(cookCount < kCookPasses ? "cookbot_cook" : "cookbot_cook2", Track());
}

void Chef_AnimationStateListener06::ServeBurger() {
    ForceChangeToState(RandomIdleState(), Track());
    if (const Ref<Object> kitchen = Find("Puzzles/Puzzle-4/Interactions")) {
        const Ref<Object> burger = kitchen->Child("Hamburg");
        // The burger is in the scene from the start but inactive. It is shown first and then
        // pushed equally to the side and upwards.
        burger->SetActive(true);
        burger->GetInParents<RigidBody>()->AddForce(kBurgerPops);
    }
    const Ref<Object> story = Find("Scene/Puzzles/Puzzle-4/Behaviours/MakeHamburg");
    // The story's tree is started only if its object is active; otherwise it is left alone.
    if (story && story->IsActive()) story->Get<BehaviourTree>()->SetEnabled(true);
}
