/*
 * Runs the errand as a chain of animation callbacks and interactive fields. The newsstand records
 * the book it shows, and the white boy reads that record to check whether the book is lent already
 * and to put it in Kyo's hand. What the Asia boy receives sets one of two flags, and the end of
 * his "getobject" animation starts him using it. When that use ends, his field reopens, and either
 * the elevator reminder opens again or, with both flags set, the way to the elevator is cleared.
 */
#include "chapters/ch07_08/street/errands.h"

#include <algorithm>
#include <cmath>

#include "chapters/ch07_08/city/city_ids.h"
#include "chapters/ch07_08/city/heroes08.h"
#include "chapters/common/carrying.h"
#include "chapters/common/staging.h"
#include "interaction/scene_trigger.h"
#include "interface/dialogue_mgr.h"
#include "interface/ui_controller.h"
#include "interface/ui_setting_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/audio/audio.h"

using namespace City;

namespace {

constexpr int kAsiaRoom = 8123;
constexpr int kElevatorHint = 81;
constexpr const char* kBooksOnTheStand =
    "Scene/Puzzles/Puzzle-2/Environments/Puzzle-2-Part2/Puzzle-2-Part2-Interactions/Interactions";
constexpr const char* kWhiteBoyWalksTo = "Scene/Puzzles/Puzzle-2/Points/WhiteBoyMovePoint";
constexpr const char* kElevatorObstacle = "Scene/Puzzles/Puzzle-2/Obstacles/ElevatorObstacle";
/// He makes room for the heroes this far to the left.
constexpr Vec3 kMakeRoom{-2.3f, 0, 0};
constexpr float kWalkSpeed = 1;
constexpr float kArrived = 0.2f;

void OpenField(int id, bool open) {
    SceneController::Get().SetInteractiveFieldByID(id, open);
}

// Gives 0 when there is no trigger among the item's children, so callers can compare the result
// with a book's ID without a null check.
int TriggerIDUnder(const Object& item) {
    const Ref<SceneTrigger> trigger = item.GetInChildren<SceneTrigger>();
    return trigger ? trigger->triggerID : 0;
}

}  // namespace

NewsstandAnimationStateListener::NewsstandAnimationStateListener() {
    OnAnimationStart({
        {{"book01", "book02", "book03"},
         [this] {
             // The state's name doubles as the book's name: CheckLendBook searches for it in
             // lendBooks, and GetBook looks up a child of the stand by it. The three must be
             // spelled alike.
             selectBook = curState;
             Audio::Play("NewsStandBook", Position());
         }},
    });
    // The stand goes back to "stay" but selectBook keeps its value, so the white boy can still
    // tell which book was shown last.
    OnAnimationComplete({
        {{"book01", "book02", "book03"}, ThenLoop("stay")},
    });
}

void NewsstandAnimationStateListener::PlayNextAnimation() {
    SceneController::Get().PlayAnimation(Street::kWhiteBoy, "talk03");
    // stateIndex keeps growing and the remainder wraps it: with three states, uses 0, 1 and 2 show
    // each in turn and use 3 shows the first again. The list must not be empty, or this would
    // divide by zero.
    const int i = stateIndex % int(states.size());
    ChangeToState(At(states, i));
    // The same index picks his line, so both lists must keep the same order and length.
    DialogueMgr::Get()->AddDialogue(Street::kWhiteBoy, At(whiteBoyLines, i),
                                    {.boneName = "hair01", .locType = LocationType::RightTop});
    ++stateIndex;
}

void NewsstandAnimationStateListener::Lint() {
    ReactingListener::Lint();
    if (states.empty()) ReportFault("the newsstand shows nothing");
    if (whiteBoyLines.size() != states.size()) ReportFault("the white boy needs a line for each thing the stand shows");
}

WhiteBoyConsoleAnimationStateListener::WhiteBoyConsoleAnimationStateListener() {
    OnAnimationStart({
        {{"talk02", "talk03", "talk_yes", "passpad"}, SoundAttached("WhiteBoyTalk")},
    });
    OnAnimationComplete({
        {{"stay", "talk02", "talk03", "talk_yes", "passpad"}, ThenIdle()},
    });
}

void WhiteBoyConsoleAnimationStateListener::OnCreate() {
    CityBystander::OnCreate();
    movePoint = Find(kWhiteBoyWalksTo);
}

// True when the book now chosen has been lent before. It changes nothing; GetBook is what adds to
// the list, and does so without checking for duplicates.
bool WhiteBoyConsoleAnimationStateListener::CheckLendBook() const {
    return std::ranges::find(lendBooks, newsstand->selectBook) != lendBooks.end();
}

void WhiteBoyConsoleAnimationStateListener::GetBook() {
    lendBooks.push_back(newsstand->selectBook);
    const Ref<Object> books = Find(kBooksOnTheStand);
    const Ref<Object> book = books ? books->Child(newsstand->selectBook) : nullptr;
    // A book that the stand has no copy of still counts as lent.
    if (!book) return;

    KYO_Character08& kyo = *KYO_Character08::Get();
    book->SetActive(true);
    kyo.PickUp(*book, {.bone = "left_hand", .followBoneRotation = true, .offset = Vec3(0, 0.1f, 0), .localZ = 0.02f});
    // Kyo carries the ID of the trigger under the book, or 0 if the book has none.
    kyo.pickUpItemTriggerID = TriggerIDUnder(*book);
    // Without a throw control just the button is skipped; the book is still in hand and the sound
    // still plays.
    if (const Ref<UI_ThrowController> button = UIController::Instance->throwCtrl) {
        button->SetPickUp(kKyo, true);
        button->Visible(true);
    }
    Audio::Play("EBookPickedUp", Position());
}

// The shift is relative, so it adds up over calls: a point at x = 10 goes to 7.7, and a second
// call would take it to 5.4. Both points must exist in the scene, as the result of Find is used
// unchecked.
void WhiteBoyConsoleAnimationStateListener::PreMove() {
    for (const char* point :
         {"Scene/Puzzles/Puzzle-2/Points/KYOInteractWhiteBoy", "Scene/Puzzles/Puzzle-2/Points/DDInteractWhiteBoy"}) {
        Find(point)->Translate(kMakeRoom);
    }
    MoveToOtherPoint();
}

// Starts the walk that Step carries out. His field stays closed on the way, and Step opens it
// again on arrival.
void WhiteBoyConsoleAnimationStateListener::MoveToOtherPoint() {
    ChangeToState("walk", 0, true);
    OpenField(Street::kWhiteBoy, false);
}

void WhiteBoyConsoleAnimationStateListener::Step() {
    if (curState != "walk" || !movePoint) return;
    const float goal = movePoint->Position().x;
    // Direction is worked out afresh each frame, so if a long frame carries him past the goal he
    // turns and walks back.
    const bool left = Position().x > goal;
    m_Animation->flipX = left;
    Owner().Translate({(left ? -1 : 1) * kWalkSpeed * Time::Delta(), 0, 0});
    // Tested after the move. With the goal at 5 and him at 5.3, a frame of 0.15 s takes him to
    // 5.15, which is within 0.2, and he stops there instead of exactly on the point.
    if (std::abs(Position().x - goal) >= kArrived) return;
    ChangeToState(RandomIdleState(), 0, true);
    // Undoes the flip left over from walking left.
    m_Animation->flipX = false;
    OpenField(Street::kWhiteBoy, true);
    OpenField(Street::kNewsstand, true);
}

AsiaBoyAnimationStateListener::AsiaBoyAnimationStateListener() {
    OnAnimationStart({
        {"talk", SoundHere("BallBoyTalk1")},
        {"talk02", SoundHere("BallBoyTalk2")},
        {{"talk_yes", "talk_no"}, SoundHere("BallBoyTalk3")},
        {"eaticecream", [this] { m_CurItem->SetActive(false); }, SoundHere("AsiaBoyEatIcecream")},
    });
    OnAnimationComplete({
        {{"stay", "stay_eyeblink", "stay_random", "talk", "talk02", "talk_yes", "talk_no", "elevator"},
         [this] { ChangeToState(RandomIdleState(), Track()); }},
        {"getobject", [this] { TakeInHand(); }},
        {{"watchpad", "eaticecream"},
         [this] {
             // TakeInHand closed his field while he was busy with the item. The idle comes before
             // the choice below, because Finish replaces it with "elevator"; in the other order
             // the idle would override that animation.
             OpenField(Street::kAsiaBoy, true);
             ChangeToState(RandomIdleState(), Track());
             HasBoth() ? Finish() : OpenField(Street::kElevatorReminder, true);
         }},
    });
    OnEvent({
        {"A_hidepad", [this] { m_CurItem->SetActive(false); }},
    });
}

// Gives 0 both when he holds nothing and when the item has no trigger.
int AsiaBoyAnimationStateListener::CurrentItemID() const {
    return m_CurItem ? TriggerIDUnder(*m_CurItem) : 0;
}

// Must run before "getobject" ends, since TakeInHand picks the next animation from m_CurItem. The
// flag is set here, on receipt, not when he has finished with the item.
void AsiaBoyAnimationStateListener::GetObject(Object& item) {
    m_CurItem = item;
    // Parented first, because the positions and rotation below are relative to the hand.
    item.SetParent(hand);
    // Of the books, just the one at index 1 sets hasBook.
    if (CurrentItemID() == Street::kBooks[1]) {
        hasBook = true;
        item.SetLocalPosition({0.2f, -0.1f, 0.2f});
    } else {
        // Anything else he is given is an ice cream to him.
        hasIcecream = true;
        item.SetLocalPosition({0.2f, 0.02f, -0.01f});
        item.SetLocalRotation({0, 0, -45});
    }
}

void AsiaBoyAnimationStateListener::TakeInHand() {
    OpenField(Street::kAsiaBoy, false);
    ChangeToState(CurrentItemID() == Street::kBooks[1] ? "watchpad" : "eaticecream");
    OpenField(Street::kElevatorReminder, false);
    // The item in hand is already counted. After the first gift this returns and leaves the white
    // boy and the other books open for the second; after the second gift they are closed.
    if (!HasBoth()) return;
    for (const int field : {Street::kBooks[0], Street::kBooks[2], Street::kWhiteBoy, Street::kElevatorReminder}) {
        OpenField(field, false);
    }
}

// Reached when the second item has been used up, not when it is handed over. The reminder's field,
// closed in TakeInHand, is not reopened on this path.
void AsiaBoyAnimationStateListener::Finish() {
    ChangeToState("elevator", Track());
    SceneController::Get().PlayAnimation(kAsiaRoom, "elevator");
    SceneController::Get().PlayAnimation(Street::kElevatorReminder, "unlock");
    Find(kElevatorObstacle)->SetActive(false);
    UIController::Instance->settingControl->CompleteHint(kElevatorHint);
}

// No reaction to the end of "down" is set here, while the other four states lead back to an idle.
AsiaRoomAnimationStateListener::AsiaRoomAnimationStateListener() {
    OnAnimationStart({
        {"down", SoundAttached("BallRoomDown")},
    });
    OnAnimationComplete({
        {{"stay", "stay2", "stay3", "elevator"}, ThenIdle()},
    });
}
