#include "playtest/monkey.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "core/scene_controller.h"
#include "heroes/character.h"
#include "interaction/ui_interactive.h"
#include "interface/ui_change_character.h"
#include "interface/ui_controller.h"
#include "interface/ui_setting_controller.h"
#include "interface/ui_throw_controller.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/click_area.h"
#include "platform/ui/input.h"
#include "playtest/inspector.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace {

constexpr int kFinger = 0;
constexpr int kSecond = 60;
/// Time enough to find its own way back through the main menu.
constexpr int kLongestStray = 15 * kSecond;

bool IsInMenu(const Ref<ClickArea>& area) {
    return bool(area->Owner().GetInParents<UI_SettingController>());
}

/// The menu's "yes" to quitting, or to leaving the chapter.
bool IsWayOut(const Ref<ClickArea>& area) {
    return IsInMenu(area) && area->Owner().Name() == "Confirm";
}

bool IsMenuOpen() {
    const Ref<UI_SettingController> menu = UI_SettingController::Get();
    return menu && menu->mainUICollider->IsRunning();
}

float HeroX() {
    const Ref<Character> hero = SceneController::Get().curCharacter;
    return hero ? hero->Position().x : 0;
}

/// It knows nothing of the story, but it is curious: what it has not tried yet tempts it most, and that is what gets
/// it through doors and up ladders.
class Monkey {
public:
    Monkey(Session& session, std::string home, int lastFrame)
        : m_Session(session),
          m_LastFrame(lastFrame),
          m_Dice(session.Seed() + session.Frames()),
          m_Home(std::move(home)) {}

    void Play() {
        while (!IsOver()) {
            (this->*NextWhim())();
            Wait(Below(20));
            if (m_Session.HasQuit() || m_FramesAstray > kLongestStray) ComeBack();
        }
    }

private:
    using Whim = void (Monkey::*)();
    /// A prompt, who was offered it, and whether his hands were full.
    using Chance = std::tuple<int, UI_Interactive::Button, int, bool>;

    Whim NextWhim() {
        if (IsMenuOpen()) return Percent(75) ? &Monkey::PokeMenu : &Monkey::TapAnywhere;
        const bool free = ControlObstacle().empty();
        const std::pair<int, Whim> whims[] = {
            {TemptingPrompt() ? 150 : 0, &Monkey::TakeTemptingPrompt},
            {10, &Monkey::TakeAnyPrompt},
            {free ? 40 : 0, &Monkey::Roam},
            {free ? 0 : 30, &Monkey::PokeAnything},
            {10, &Monkey::TapAnywhere},
            {4, &Monkey::SwitchHero},
            {6, &Monkey::Throw},
            {3, &Monkey::Scribble},
            {2, &Monkey::HoldKey},
            {2, &Monkey::PokeMenu},
        };
        std::vector<Whim> hat;
        for (const auto& [weight, whim] : whims) hat.insert(hat.end(), weight, whim);
        return Pick(hat);
    }

    // Prompts

    static Chance ChanceOf(const UI_Interactive& prompt) {
        const Ref<UI_ThrowController> hands = UIController::Instance ? UIController::Instance->throwCtrl : nullptr;
        return {prompt.FieldID(), prompt.PressedButton(), SceneController::Get().CurCharacterID(),
                hands && hands->CurrentHeroCarries()};
    }

    /// One that it has not tried for a good while.
    UI_Interactive* TemptingPrompt() {
        for (UI_Interactive* prompt : PromptsOnOffer()) {
            if (m_BoredUntil[ChanceOf(*prompt)] <= m_Session.Frames()) return prompt;
        }
        return nullptr;
    }

    void TakeTemptingPrompt() { Take(*TemptingPrompt()); }

    void TakeAnyPrompt() {
        if (const auto prompts = PromptsOnOffer(); !prompts.empty()) Take(*Pick(prompts));
    }

    void Take(UI_Interactive& prompt) {
        // The jumps all look alike to it, so they must not bore it for long.
        m_BoredUntil[ChanceOf(prompt)] =
            m_Session.Frames() + Below((prompt.FieldID() == kNoField ? 10 : 120) * kSecond);
        Tap(prompt.Owner());
        if (Percent(80)) WaitWhile(IsWalking, 5 * kSecond);
        // What follows a prompt is the worst moment for all of these.
        if (Percent(25)) {
            Wait(Below(Percent(50) ? 10 : kSecond));
            (this->*Pick<Whim>({&Monkey::SwitchHero, &Monkey::Throw, &Monkey::PokeMenu, &Monkey::TapAnywhere,
                                &Monkey::TakeAnyPrompt}))();
        }
    }

    // Walks

    /// Keeps to one direction until something is in the way, and stops for whatever is new.
    void Roam() {
        if (Percent(8)) m_Rightward = !m_Rightward;
        const float from = HeroX();
        const float x = (m_Rightward ? 0.75f : 0.05f) + Below(200) / 1000.f;
        Tap(Vec2(x, 0.25f + Below(400) / 1000.f) * Vec2(Screen::Size()));
        Wait(10);
        WaitWhile([&] { return IsWalking() && !TemptingPrompt(); }, kSecond + Below(2 * kSecond));
        if (std::abs(HeroX() - from) < 0.1f) m_Rightward = !m_Rightward;
    }

    void TapAnywhere() {
        Tap(Anywhere());
        Wait(Below(kSecond));
    }

    // Buttons

    void SwitchHero() { TapButton(&UIController::changeCha); }
    void Throw() { TapButton(&UIController::throwCtrl); }

    template <class Button>
    void TapButton(Ref<Button> UIController::*which) {
        const Ref<Button> button = UIController::Instance ? (*UIController::Instance).*which : nullptr;
        if (button && AimAt(button->Owner()).obstacle.empty()) Tap(button->Owner());
    }

    /// It seldom leaves, or it would see little but each scene's beginning.
    void PokeMenu() {
        const bool restless = Percent(10);
        Poke([&](const Ref<ClickArea>& area) { return IsInMenu(area) && (restless || !IsWayOut(area)); });
    }

    void PokeAnything() { Poke(std::not_fn(IsInMenu)); }

    void Poke(const auto& wanted) {
        std::vector<Ref<ClickArea>> areas = ReachableAreas();
        std::erase_if(areas, std::not_fn(wanted));
        if (!areas.empty()) Tap(Pick(areas)->Owner());
    }

    // Fingers and keys

    /// A drag, a long hold or a firm press.
    void Scribble() {
        const Vec2 from = Anywhere();
        const Vec2 to = Percent(50) ? Anywhere() : from;
        const float pressure = Percent(25) ? Touch::kFirm : Touch::kLight;
        Stroke(from, to, 1 + Below(90), pressure);
    }

    void HoldKey() {
        const Key key = Pick<Key>({Key::Escape, Key::Left, Key::Right, Key::Up, Key::Down});
        Use<Input>().FeedKey(key, true);
        Wait(1 + Below(kSecond));
        Use<Input>().FeedKey(key, false);
    }

    void Tap(Object& object) { Tap(AimAt(object).position); }
    void Tap(Vec2 position) { Stroke(position, position, 1 + Below(6), Touch::kLight); }

    void Stroke(Vec2 from, Vec2 to, int frames, float pressure) {
        for (int frame = 0; frame < frames; ++frame) {
            Use<Input>().FeedTouch({kFinger, Lerp(from, to, float(frame) / frames), pressure});
            Wait(1);
        }
        Use<Input>().FeedLift(kFinger);
        Wait(1);
    }

    // Time

    bool IsOver() const { return m_Session.Frames() >= m_LastFrame; }

    void Wait(int frames) {
        WaitWhile([] { return true; }, frames);
    }

    void WaitWhile(const auto& condition, int frames) {
        for (int frame = 0; frame < frames && !IsOver() && !m_Session.HasQuit() && condition(); ++frame) {
            m_Session.RunFrame();
            m_Inspector.Watch();
            m_FramesAstray = Use<Scenes>().Current() == m_Home ? 0 : m_FramesAstray + 1;
            if (m_FramesAstray == 0) m_SavePoint = std::max(m_SavePoint, StoredSavePoint());
        }
    }

    static int StoredSavePoint() { return Use<Prefs>().GetInt(PrefKey::kSavePoint); }

    /// Resumes at the furthest checkpoint it has reached.
    void ComeBack() {
        if (IsOver()) return;
        m_Session.Relaunch();
        Use<Prefs>().SetInt(PrefKey::kSavePoint, m_SavePoint);
        m_FramesAstray = 0;
        m_Session.Open(m_Home);
    }

    // Chance

    int Below(std::size_t limit) { return static_cast<int>(m_Dice() % limit); }
    bool Percent(int chance) { return Below(100) < chance; }
    Vec2 Anywhere() { return {Below(Screen::Width()), Below(Screen::Height())}; }
    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices[Below(choices.size())];
    }

    Session& m_Session;
    int m_LastFrame;
    /// Its own, so that it leaves the game's dice alone.
    std::mt19937_64 m_Dice;
    Inspector m_Inspector;

    std::string m_Home;
    int m_SavePoint = StoredSavePoint();
    int m_FramesAstray = 0;

    std::map<Chance, int> m_BoredUntil;
    bool m_Rightward = true;
};

}  // namespace

void LetMonkeyLoose(Session& session, int frames) {
    Monkey(session, Use<Scenes>().Current(), session.Frames() + frames).Play();
}

bool PlayMonkey(const MonkeyOptions& options, const GameOptions& game, std::ostream& out) {
    Session session(game);
    const Scenes::Entry* scene = Use<Scenes>().Find(options.scene);
    if (!scene || scene->file.empty()) ThrowFault("there is no scene \"{}\" to play", options.scene);
    if (options.savePoint) Use<Prefs>().SetInt(PrefKey::kSavePoint, *options.savePoint);

    return session.Play(options.scene, out, [&] { Monkey(session, options.scene, options.frames).Play(); });
}
