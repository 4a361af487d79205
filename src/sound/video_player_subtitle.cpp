/*
 * Shows each subtitle once the video's frame reaches it, fades it after its duration, and can hide
 * the object after the end.
 */
#include "sound/video_player_subtitle.h"

#include "core/game_controller.h"
#include "interaction/lint.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "platform/video/video_player.h"

void VideoPlayerSubtitle::OnStart() {
    player = Sibling<VideoPlayer>();
    player->ended.Subscribe(*this, &VideoPlayerSubtitle::EndReached);
    tween = content->Sibling<AlphaTween>();
}

void VideoPlayerSubtitle::Step() {
    // The index only moves forward, so a replay shows no line again. If the frame jumps from 10 to
    // 40, lines at 12 and 30 are both set in this step and the later text stays.
    if (!player->IsPlaying()) return;
    while (index < subtitles.size() && subtitles[index].frame <= player->Frame()) SetContent(subtitles[index++]);
}

void VideoPlayerSubtitle::SetContent(const SubtitleItem& item) {
    content->text = GameController::Get().GetContentByID(item.dialogID);
    tween->Restart();
    StartRoutine(Complete(item));
}

// Takes the item by value, because the routine outlives the call that starts it.
Routine VideoPlayerSubtitle::Complete(SubtitleItem item) {
    co_await Seconds(item.duration);
    tween->PlayReverse();
}

void VideoPlayerSubtitle::EndReached() {
    if (finishedToDisable) StartRoutine(removeAfterDelay());
}

Routine VideoPlayerSubtitle::removeAfterDelay() {
    // Puts the disabling off until the player has finished emitting its signal.
    co_await NextFrame();
    Owner().SetActive(false);
}

void VideoPlayerSubtitle::Lint() {
    for (const SubtitleItem& item : subtitles) LintText(item.dialogID);
    if (!Sibling<VideoPlayer>()) ReportFault("there is no VideoPlayer to subtitle");
    if (!content || !content->Sibling<AlphaTween>()) ReportFault("`content` must be a label with an AlphaTween");
}
