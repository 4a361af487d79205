#pragma once

#include <bitset>
#include <variant>
#include <vector>

#include "platform/scene/maths.h"
#include "platform/scene/service.h"
#include "platform/scene/signal.h"

enum class Key { Escape, Left, Right, Up, Down };
enum class Axis { Horizontal, Vertical };

struct Touch {
    static constexpr float kLight = 1;
    static constexpr float kFirm = 6.5f;

    int finger = 0;
    Vec2 position{0};  ///< In pixels from the screen's bottom left corner.
    float pressure = kLight;
};

/// The player's fingers and keys. The window and `playtest` feed it at any time; what they fed takes effect, in order,
/// early in the next frame.
class Input : public Service {
public:
    /// Puts the finger down, or moves it if it is down already.
    void FeedTouch(const Touch& touch) { m_Fed.push_back(touch); }
    void FeedLift(int finger) { m_Fed.push_back(Lift{finger}); }
    void FeedKey(Key key, bool down) { m_Fed.push_back(KeyChange{key, down}); }

    /// Whether a touch's pressure means anything. On a desktop it does: the right mouse button is a firm press.
    bool reportsPressure = true;

    /// The fingers that are down, the earliest first.
    const std::vector<Touch>& Touches() const { return m_Touches; }
    /// The touch whose click, press or drag is being delivered.
    const Touch& CurrentTouch() const { return m_Current; }

    bool IsHeld(Key key) const { return m_Held[Index(key)]; }
    /// Whether the key went down, or came up, in this frame.
    bool WasPressed(Key key) const { return m_Pressed[Index(key)]; }
    bool WasReleased(Key key) const { return m_Released[Index(key)]; }
    /// −1, 0 or +1, by the arrow keys.
    float GetAxis(Axis axis) const;

    Signal<const Touch&> touched, moved, lifted;

    void Run(Phase phase) override;

private:
    struct Lift {
        int finger;
    };
    struct KeyChange {
        Key key;
        bool down;
    };
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Down) + 1;
    static constexpr std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void Apply(const Touch& touch);
    void Apply(Lift lift);
    void Apply(KeyChange change);

    std::vector<std::variant<Touch, Lift, KeyChange>> m_Fed;
    std::vector<Touch> m_Touches;
    Touch m_Current;
    std::bitset<kKeyCount> m_Held, m_Pressed, m_Released;
};
