#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/content/call.h"
#include "platform/render/font.h"
#include "platform/scene/signal.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/widget.h"

class Image;

/// A text on the canvas. Change any of its members at any time: it is laid out again when next measured or drawn.
class Label : public Widget {
public:
    enum class Overflow {
        Grow,        ///< It is as large as its text, which breaks only at "\n".
        GrowHeight,  ///< The text wraps at `size.x`.
        Shrink,      ///< The text wraps, in smaller type if need be, to fit `size`.
    };
    static constexpr int kAll = -1;

    std::string text;
    float fontSize = 36;
    bool bold = false;
    Overflow overflow = Overflow::Grow;
    /// Unless set, toward the pivot.
    std::optional<Alignment> alignment;
    /// From one line to the next, in font sizes.
    float lineHeight = 1.3f;
    /// Unless set, that of the player's language.
    std::optional<Script> script;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// The offset of a shadow, if it has one.
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.5f};
    SETTINGS(Component, text, Within(fontSize, 1, 512), bold, overflow, alignment, Within(lineHeight, 0.1, 10), script,
             Within(outline, 0, 100), outlineColor, shadow, shadowColor, size, pivot, depth, tint)

    /// How many characters are drawn. The rest keep their room.
    int visibleCharacters = kAll;

    Vec2 Size() const override;
    /// The width of `character` after `previous` (0 for none) at the font size, kerning included.
    float GlyphWidth(char32_t character, char32_t previous) const;
    /// The left and then the right edge of each printed character, halfway up its line, in the object's coordinates.
    std::vector<Vec2> CharacterEdges() const;
    /// A character that its font cannot draw is a content fault.
    void Lint() override;

private:
    /// All that the layout depends on.
    struct Wording {
        std::string text;
        Typeface typeface;
        Overflow overflow;
        Alignment alignment;
        float lineHeight;
        Vec2 size;
        bool operator==(const Wording&) const = default;
    };
    /// All that the image depends on, besides the layout.
    struct Look {
        float pixelsPerUnit;
        int visibleCharacters;
        float outline;
        Color outlineColor;
        bool operator==(const Look&) const = default;
    };

    void DrawContent(DrawList& list, Color color) override;
    Wording CurrentWording() const;
    const TextLayout& Layout() const;
    Vec2 TextTopLeft() const;

    mutable Wording m_Wording{};
    mutable TextLayout m_Layout;
    mutable Typeface m_FittedTypeface;
    mutable std::shared_ptr<const Image> m_Image;
    Look m_Look{};
};

/// Reveals the text of its object's label one character at a time, in game time.
class Typewriter : public Component {
public:
    float charactersPerSecond = 30;
    Calls onFinished;
    SETTINGS(Component, Within(charactersPerSecond, 0.1, 10000), onFinished)

    Signal<> finished;

    /// It also starts by itself whenever it is enabled.
    void Restart();
    METHODS(Component, Restart)

    void Lint() override { onFinished.Lint(); }

private:
    void OnEnable() override { Restart(); }
    void Step() override;

    bool m_Typing = false;
    float m_Typed = 0;
};
