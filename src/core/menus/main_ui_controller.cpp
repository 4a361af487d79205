/*
 * Runs the main menu, from the picture of the stored chapter to the scene the player leaves for.
 * Continuing, beginning anew and picking a chapter go through `Leave`, which locks the menu, fades
 * out and then calls the matching enter method; that method loads a scene or, finding none,
 * unlocks the menu through `ComeBack`. Page changes share the same lock, so a page change and a
 * departure can't begin on top of each other.
 */
#include "core/menus/main_ui_controller.h"

#include <algorithm>
#include <array>

#include "core/load_asyn_object.h"
#include "core/localization.h"
#include "core/menus/pages.h"
#include "core/platform_async.h"
#include "core/scene_controller.h"
#include "core/scene_splash.h"
#include "platform/audio/audio.h"
#include "platform/host/host.h"
#include "platform/scene/log.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/click_area.h"
#include "platform/ui/input.h"

namespace {

/// An entry of the list of chapters: where it begins, and the menu's background while the player is in it.
struct ChapterEntry {
    int sceneID;
    const char* scene;
    int savePoint;
    int backgroundID;
    const char* background;
    Vec3 camera{0};
    float cameraPitch = 0;
};

// Rows stand in the order of the chapter list, and a chapter number less 1 is the index here, so
// number 4 is `Scene_03` from checkpoint 8. Rows that share a scene must go up by checkpoint,
// since `StoredChapter` keeps the last match.
const std::array<ChapterEntry, 10> kChapterEntries{{
    {1, "Scene_00", 0, 413, "chapter1"},
    {2, "Scene_02", 0, 413, "chapter1"},
    {3, "Scene_03", 0, 414, "chapter2", {-120, 10.4f, 1.2f}},
    {3, "Scene_03", 8, 415, "chapter3", {-271.8f, 8.5f, -23.4f}, 9},
    {4, "Scene_04", 0, 416, "chapter4", {-454.7f, 1.3f, -23.4f}},
    {6, "Scene_06", 0, 423, "chapter6"},
    {7, "Scene_07", 0, 424, "chapter7"},
    {8, "Scene_08", 0, 425, "chapter8"},
    {9, "Scene_09", 0, 426, "chapter9"},
    {10, "Scene_10", 0, 427, "chapter10"},
}};

constexpr float kEntrySpacing = 160;
constexpr float kListCentre = -10;

/// The entry that the stored progress lies in, or null if it names no chapter.
const ChapterEntry* StoredChapter() {
    const int stored = Use<Prefs>().GetInt(PrefKey::kSceneID);
    // A first game started by way of `EnterContinueGame` stores 0, which counts as scene 1 here.
    const int sceneID = stored == 0 ? 1 : stored;
    const int savePoint = Use<Prefs>().GetInt(PrefKey::kSavePoint);
    const ChapterEntry* found = nullptr;
    for (const ChapterEntry& entry : kChapterEntries) {
        // The first row of the scene is taken whatever its checkpoint, and a later one replaces it
        // once its checkpoint is reached. With scene 3, checkpoint 5 stays at `chapter2`, while 8
        // or more gives `chapter3`; scene 5 has no row and gives null.
        if (entry.sceneID == sceneID && (!found || entry.savePoint <= savePoint)) found = &entry;
    }
    return found;
}

void BeginAnew(int sceneID) {
    Use<Prefs>().SetInt(PrefKey::kSceneID, sceneID);
    Use<Prefs>().SetInt(PrefKey::kSavePoint, 0);
    Scenes::Load("Scene_00");
    Use<Prefs>().Save();
}

}  // namespace

void MainUIController::OnStart() {
    ShowBackground();
    Audio::PlayMusic(kMenuMusic);
    comingSoon->SetActive(Use<Scenes>().IsReserved(Use<Scenes>().LastRequested()));
}

void MainUIController::ShowBackground() {
    if (!Use<Prefs>().Has(PrefKey::kSceneID)) return;
    const ChapterEntry* entry = StoredChapter();
    if (!entry) return CompleteLoadBg();
    cameraTrans->SetPosition(entry->camera);
    cameraTrans->SetRotation({entry->cameraPitch, 0, 0});
    LoadAsynObject::Get()->LoadObject(entry->backgroundID, Vec3(0), false, true, "Background", entry->background,
                                      [this] { CompleteLoadBg(); });
}

void MainUIController::CompleteLoadBg() {
    // Fading in would replace the fade of a player who has chosen already, and leave the menu locked.
    if (!m_Lock) SceneSplash::Get()->StartSplash(SceneSplash::FadeMode::SceneStart2);
}

void MainUIController::ContinueGame() {
    Leave(*continueGame, &MainUIController::EnterContinueGame);
}

void MainUIController::NewGame() {
    Leave(*newGame, &MainUIController::EnterNewGame);
}

void MainUIController::SelectChapter(int number, Ref<ScaleTween> ts) {
    // Checked before the number is stored, because `EnterChapter` reads `m_Chapter` only after the
    // fade, and a second tap must not change it meanwhile.
    if (m_Lock) return;
    m_Chapter = number;
    Leave(*ts, &MainUIController::EnterChapter);
}

void MainUIController::Leave(ScaleTween& ts, void (MainUIController::*enter)()) {
    if (std::exchange(m_Lock, true)) return;
    ts.Restart();
    SceneSplash::Get()->StartSplash(SceneSplash::FadeMode::SceneEnd2, false, [this, enter] {
        SceneController::Get().Clear();
        SceneController::Get().startGame = false;
        (this->*enter)();
    });
}

void MainUIController::EnterNewGame() {
    BeginAnew(1);
}

void MainUIController::EnterContinueGame() {
    if (!Use<Prefs>().Has(PrefKey::kSceneID)) return BeginAnew(0);
    if (const ChapterEntry* entry = StoredChapter()) return Scenes::Load(entry->scene);
    Log::Warning("The stored SceneID, {}, names no chapter", Use<Prefs>().GetInt(PrefKey::kSceneID));
    ComeBack();
}

void MainUIController::EnterChapter() {
    if (m_Chapter < 1 || m_Chapter > std::ssize(kChapterEntries)) {
        Log::Warning("There is no chapter {}", m_Chapter);
        return ComeBack();
    }
    const ChapterEntry& entry = kChapterEntries[m_Chapter - 1];
    // A chapter that is not there leads back here, and must not cost the player the checkpoint of the one they are in.
    if (!Use<Scenes>().IsReserved(entry.scene)) Use<Prefs>().SetInt(PrefKey::kSavePoint, entry.savePoint);
    Scenes::Load(entry.scene);
    Use<Prefs>().Save();
}

void MainUIController::ComeBack() {
    // Unlocked first, since `CompleteLoadBg` fades in only while the menu is unlocked.
    m_Lock = false;
    CompleteLoadBg();
}

void MainUIController::Chapter() {
    chapterTs->Restart();
    RefreshChapterPage();
    ChangeToPage(kChapters);
}

void MainUIController::Language() {
    languageTs->Restart();
    ChangeToPage(kLanguages);
}

void MainUIController::ShowCADPA() {
    cadpaTs->Restart();
    ChangeToPage(kAgeRating);
}

void MainUIController::ReturnMain(Ref<ScaleTween> ts) {
    ts->Restart();
    ChangeToPage(kMain);
}

void MainUIController::SelectLanguage(Ref<ScaleTween> ts, Ref<LanguageType> type) {
    SceneController::Get().SetLanguage(type->type);
    ReturnMain(ts);
}

void MainUIController::ChangeToPage(int page) {
    if (page != m_CurPage && !m_Lock) StartRoutine(ChangeToAnotherPage(m_CurPage, page));
}

Routine MainUIController::ChangeToAnotherPage(int fromPage, int toPage) {
    SwitchPage(*Page(fromPage).Get<AlphaTween>(), *Page(toPage).Get<AlphaTween>());
    // Held for the second that the fade is given, so that no other page change or departure starts
    // while `m_CurPage` still names the old page. The old page is deactivated only after that,
    // since `SwitchPage` leaves it active.
    m_Lock = true;
    co_await Seconds(1);
    m_Lock = false;
    m_CurPage = toPage;
    Page(fromPage).SetActive(false);
}

Object& MainUIController::Page(int page) const {
    // The array must follow the order of `PageNumber`, which starts at 1: `kLanguages` is 3 and
    // picks index 2.
    return *At(std::array{mainPage, chapterPage, languagePage, cadpaPage}, page - kMain);
}

void MainUIController::RefreshChapterPage() {
    // Kept within the list, so a stored count above its size can't index past the end.
    const int unlocked = std::clamp<int>(Use<Prefs>().GetInt(PrefKey::kCompleteScene), 0, std::ssize(chapterList));
    for (int i = 0; i < unlocked; ++i) {
        chapterList[i]->SetActive(true);
        // Centres the unlocked entries around `kListCentre`: with three of them the heights are
        // 150, -10 and -170.
        chapterList[i]->SetLocalPosition({0, ((unlocked - 1) * 0.5f - i) * kEntrySpacing + kListCentre, 0});
    }
}

void MainUIController::ShowDetail() {
    basic->SetActive(false);
    for (const Ref<Tween>& tween : detail->GetAll<Tween>()) tween->PlayForward();
    // Drops a pending call of `CloseDetail`, which would bring `basic` back while the detail is
    // open.
    CancelCalls();
    After(1, [this] {
        chapter->SetEnabled(true);
        language->SetEnabled(true);
    });
}

void MainUIController::CloseDetail() {
    // Switched off at once, while opening enables them only after a second; the `CancelCalls`
    // below stops an enabling still on its way.
    chapter->SetEnabled(false);
    language->SetEnabled(false);
    for (const Ref<Tween>& tween : detail->GetAll<Tween>()) tween->PlayReverse();
    CancelCalls();
    After(1, [this] { basic->SetActive(true); });
}

void MainUIController::CheckCADPA() {
    cadpaTs->Owner().SetActive(PlatformAsync::CheckChinaChannel());
}

void MainUIController::Step() {
    // The flag is touched only when Escape was released, as `||` stops at the first true operand.
    // It then stays set until the question is cancelled, and further presses do nothing.
    if (!Use<Input>().WasReleased(Key::Escape) || std::exchange(m_ReturnDesktop, true)) return;
    // Activated afresh, so that its texts follow a change of language.
    returnDesktop->Owner().SetActive(false);
    returnDesktop->Owner().SetActive(true);
    returnDesktop->Restart();
}

void MainUIController::ReturnDesktop() {
    Use<Host>().Quit();
}

void MainUIController::CancelReturnDesktop(Ref<ScaleTween> ts) {
    ts->Restart();
    returnDesktop->PlayReverse();
    m_ReturnDesktop = false;
}

void UI_Chapter::OnStart() {
    m_UIController = Find("UI Root")->Get<MainUIController>();
}

void UI_Chapter::OnClick() {
    m_UIController->SelectChapter(chapter, Sibling<ScaleTween>());
}
