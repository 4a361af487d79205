/*
 * Looks up a caption's text by `textID` and fits the background to it.
 */
#include "interface/ui_intro_controller.h"

#include "core/game_controller.h"
#include "interaction/lint.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite_widget.h"

namespace {

constexpr float kPadding = 80;

}  // namespace

void UI_IntroController::Init() {
    text->text = GameController::Get().GetContentByID(textID);
    // The text must be set first: a width of 200.7 gives 280. The height stays.
    if (background) background->size = {glm::trunc(text->Size().x) + kPadding, background->Size().y};
}

void UI_IntroController::Lint() {
    LintText(textID);
}
