#include "core/localization.h"

#include <cmath>

#include "core/game_controller.h"
#include "core/scene_controller.h"
#include "interaction/lint.h"
#include "platform/ui/label.h"
#include "platform/ui/text_layout.h"

namespace {

/// The marks that must not begin a line.
constexpr std::u32string_view cullList = U"…？；、。】）！》：”「」〇×!.,?])";

/// The nearest character at or before `index` that may begin a line; −1 if there is none.
int FindPreCha(std::u32string_view text, int index) {
    return static_cast<int>(text.find_last_not_of(cullList, index));
}

}  // namespace

void LocalizationText::OnEnable() {
    Sibling<Label>()->text = GameController::Get().GetContentByID(textID);
}

void LocalizationText::Lint() {
    LintText(textID);
}

void LocalizeProcess::Process(float width) {
    regionWidth = width;
    if (!IsEastAsian(SceneController::Get().language())) return;
    std::u32string text = DecodeUtf8(label->text);
    ProcessText(text);
    label->text = EncodeUtf8(text);
}

void LocalizeProcess::ProcessText(std::u32string& sb) const {
    for (int mark; (mark = GetPunctuationIndexTopOfLine(sb)) > 0;) {
        const int carried = FindPreCha(sb, mark - 1);
        // A character that begins its line already, with its marks, is too wide for any break to help.
        if (carried <= 0 || sb[carried] == U'\n' || sb[carried - 1] == U'\n') return;
        sb.insert(carried, 1, U'\n');
    }
}

int LocalizeProcess::GetPunctuationIndexTopOfLine(std::u32string_view text) const {
    char32_t prev = 0;
    float remaining = regionWidth;
    for (int i = 0; i < std::ssize(text); ++i) {
        if (text[i] == U'\n') {
            remaining = regionWidth;
            prev = 0;
        } else if (const float width = label->GlyphWidth(text[i], prev); width != 0) {
            remaining -= width;
            prev = text[i];
            if (std::round(remaining) >= 0) continue;
            if (cullList.find(text[i]) != cullList.npos) return i;
            remaining = regionWidth - width;
        }
    }
    return -1;
}
