/*
 * Lays out, measures and draws text, and reveals it over time. Nothing is told when a member
 * changes: `Layout` compares the current wording with the one it last used and redoes the work
 * only if they differ. Measuring and drawing both go through it. The rasterized image is a second
 * cache, which depends on the layout and on `Look`. `Typewriter` only moves `visibleCharacters`,
 * so it costs a new image but no new layout.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <climits>

#include "platform/render/draw_list.h"
#include "platform/ui/text_image.h"

namespace {

constexpr float kSmallestFont = 8;
constexpr float kLargestFont = 1000;
constexpr float kLargestImage = 4096;
/// In font sizes. A thicker outline would only be a blot, and takes very long to draw.
constexpr float kThickestOutline = 0.25f;

}  // namespace

Vec2 Label::Size() const {
    if (overflow == Overflow::Shrink) return size;
    return {overflow == Overflow::Grow ? Layout().size.x : size.x, Layout().size.y};
}

float Label::GlyphWidth(char32_t character, char32_t previous) const {
    return Use<Fonts>().Advance(character, previous, CurrentWording().typeface);
}

std::vector<Vec2> Label::CharacterEdges() const {
    std::vector<Vec2> edges;
    const Vec2 corner = TextTopLeft();
    for (const PlacedCharacter& placed : Layout().characters) {
        // `TextTopLeft` has called `Layout`, so the cached wording and fitted size are current. At
        // size 36 and line height 1.3, the first line's middle is 23.4 below the top.
        const float y = -(placed.line + 0.5f) * m_Wording.lineHeight * m_FittedTypeface.size;
        edges.push_back(corner + Vec2(placed.left, y));
        edges.push_back(corner + Vec2(placed.right, y));
    }
    return edges;
}

void Label::Lint() {
    const Typeface typeface = CurrentWording().typeface;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character != '\n' && !Use<Fonts>().HasGlyph(character, typeface)) {
            ReportFault("no font draws U+{:04X} of \"{}\"", static_cast<std::uint32_t>(character), text);
        }
    }
}

Label::Wording Label::CurrentWording() const {
    // Doubling turns a fraction of 0.5 into alignment 1; `TextTopLeft` halves it again to get a
    // share.
    const auto towardPivot = static_cast<Alignment>(Fractions(pivot.value_or(Pivot::Center)).x * 2);
    // Code can set the members past the ranges in `SETTINGS`, so they are limited here.
    const Typeface typeface{std::clamp(fontSize, 0.f, kLargestFont), bold, script.value_or(Use<Fonts>().script)};
    return {text, typeface, overflow, alignment.value_or(towardPivot), std::max(lineHeight, 0.f), size};
}

const TextLayout& Label::Layout() const {
    Wording wording = CurrentWording();
    if (wording == m_Wording) return m_Layout;
    m_Wording = std::move(wording);
    // `Look` does not cover the layout, so an image of the old one has to be dropped here.
    m_Image = nullptr;

    const std::u32string characters = DecodeUtf8(text);
    Typeface& typeface = m_FittedTypeface;
    // Only `Shrink` goes round again, one unit smaller each time: 36, 35, 34 and so on. It stops
    // once the text fits with no word split, or at 8 or just below, where the text may still
    // overflow.
    for (typeface = m_Wording.typeface;; --typeface.size) {
        m_Layout = LayOutText(
            characters,
            {[&](char32_t next, char32_t previous) { return Use<Fonts>().Advance(next, previous, typeface); },
             m_Wording.lineHeight * typeface.size, overflow == Overflow::Grow ? 0 : size.x, m_Wording.alignment});
        const bool fits = m_Layout.size.y <= size.y && !m_Layout.splitsWord;
        if (overflow != Overflow::Shrink || fits || typeface.size <= kSmallestFont) return m_Layout;
    }
}

Vec2 Label::TextTopLeft() const {
    const Vec2 spare = Size() - Layout().size;
    // A text 100 wide in a box of 200 has 100 to spare; centred, it starts 50 from the left.
    const Vec2 share(static_cast<int>(m_Wording.alignment) / 2.f, Fractions(pivot.value_or(Pivot::Center)).y);
    return Bounds().min + spare * share + Vec2(0, Layout().size.y);
}

void Label::DrawContent(DrawList& list, Color color) {
    const TextLayout& layout = Layout();
    if (layout.characters.empty() || !list.InSight(Bounds())) return;
    // Keeps the longer side within 4096 pixels: a text 2048 units wide gets at most 2 pixels per
    // unit.
    const float density = glm::min(list.PixelsPerUnit(), kLargestImage / glm::max(layout.size.x, layout.size.y));
    // Type smaller than a pixel is skipped. The negated form also catches a NaN.
    if (!(density * m_FittedTypeface.size >= 1)) return;

    const Look look{density, visibleCharacters, outline, outlineColor};
    const TextInk ink{m_FittedTypeface, density, visibleCharacters == kAll ? INT_MAX : visibleCharacters,
                      std::clamp(outline, 0.f, m_FittedTypeface.size * kThickestOutline), outlineColor};
    if (!m_Image || look != m_Look) m_Image = std::make_shared<Image>(RasterizeText(layout, ink));
    m_Look = look;

    const Vec2 extent = Vec2(m_Image->Width(), m_Image->Height()) / density;
    // The image has a margin on each side, in pixels, so its corner lies further left and up than
    // the text's, then goes down by the full height to the bottom left.
    const Vec2 corner = TextTopLeft() + Vec2(-ink.Margin(), ink.Margin()) / density - Vec2(0, extent.y);
    const Rect area{corner, corner + extent};
    if (shadow != Vec2(0)) list.AddImage(m_Image, area.Moved(shadow), color * shadowColor);
    list.AddImage(m_Image, area, color);
}

void Typewriter::Restart() {
    m_Typing = true;
    m_Typed = 0;
    Sibling<Label>()->visibleCharacters = 0;
}

void Typewriter::Step() {
    if (!m_Typing) return;
    Label& label = *Sibling<Label>();
    m_Typed += charactersPerSecond * Time::Delta();
    // Counts decoded characters, not bytes. A rate of zero or less ends the typing at once, with
    // the whole text shown.
    m_Typing = charactersPerSecond > 0 && m_Typed < DecodeUtf8(label.text).size();
    label.visibleCharacters = m_Typing ? static_cast<int>(m_Typed) : Label::kAll;
    if (m_Typing) return;
    // `m_Typing` is already false, so a handler may call `Restart` and have it last.
    finished.Emit();
    onFinished();
}
