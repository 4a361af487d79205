/*
 * Plays one clip at a time by advancing a clock in Step, sampling the clip and then calling the
 * events that have come due. Play builds a new Clip, bound to the objects as they are then, and
 * replaces the current one only if that succeeds. Events may call back into Play or Stop, so Step
 * compares m_Playing with what it expects after each call.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/clip.h"
#include "platform/content/content.h"

// Follows one alias and no further. The result is a view into the aliases or into `name`, so it
// must not outlive them.
std::string_view ClipPlayer::ClipName(std::string_view name) const {
    const Data& alias = aliases[name];
    return alias ? alias.Text() : name;
}

Data ClipPlayer::FindClip(std::string_view name) const {
    return Content::Find("clips", ClipName(name));
}

std::shared_ptr<Clip> ClipPlayer::Load(std::string_view name) const {
    try {
        const Data data = FindClip(name);
        if (!data) ThrowFault("unknown clip \"{}\"", name);
        return std::make_shared<Clip>(data, Owner());
    } catch (const ContentFault& fault) {
        ReportFault(fault);
        return nullptr;
    }
}

void ClipPlayer::Play(std::string_view name) {
    // Compares the name as it was asked for: a clip that plays under an alias starts again when
    // asked for by its own name.
    if (IsPlaying(name)) return;
    std::shared_ptr<Clip> next = Load(name);
    if (!next) return;
    m_Playing = std::move(next);
    m_Name = name;
    m_Time = 0;
    m_NextEvent = 0;
}

void ClipPlayer::Stop() {
    m_Playing = nullptr;
}

void ClipPlayer::SetSpeed(const std::string& name, float speed) {
    m_Speeds.insert_or_assign(std::string(ClipName(name)), std::max(speed, 0.0f));
}

float ClipPlayer::Speed(std::string_view name) const {
    const auto found = m_Speeds.find(ClipName(name));
    return found == m_Speeds.end() ? 1 : found->second;
}

void ClipPlayer::Sample() {
    // The clock may have run past the end, so the time is capped at the clip's length.
    if (const auto playing = m_Playing) playing->Sample(std::min<float>(m_Time, playing->length));
}

void ClipPlayer::OnEnable() {
    if (autoPlay && !IsPlaying()) PlayDefault();
}

void ClipPlayer::Step() {
    // Held here, because an event may stop or replace it.
    const std::shared_ptr<Clip> playing = m_Playing;
    const float delta = Time::Delta() * Speed(m_Name);
    if (!playing || delta == 0) return;
    m_Time += delta;

    // Goes round once for each cycle that the frame reaches. A loop of 1 s at 0.9 with a delta of
    // 0.3 stands at 1.2: it is sampled at 1, calls its remaining events, then goes on at 0.2 and
    // calls those due by then.
    while (m_Playing == playing) {
        const bool atEnd = m_Time + kTimeSlack >= playing->length;
        playing->Sample(atEnd ? playing->length : m_Time);
        // A one-shot is over before its last events, so that they may play it again.
        const bool isOver = atEnd && !playing->loop && m_Playing == playing;
        if (isOver) Stop();

        const std::shared_ptr<Clip> expected = isOver ? nullptr : playing;
        while (m_Playing == expected && m_NextEvent < playing->events.size() &&
               playing->events[m_NextEvent].time <= m_Time + kTimeSlack) {
            // The index moves on before the call, so that a Play inside the event can set it back
            // to 0.
            playing->events[m_NextEvent++].call();
        }
        if (!atEnd || m_Playing != playing) return;
        // The slack can end a cycle slightly early, which would leave a time below 0.
        m_Time = std::max(0.0, m_Time - playing->length);
        m_NextEvent = 0;
    }
}

void ClipPlayer::Lint() {
    if (!clip.empty()) LintClip(clip);
    for (const auto& alias : aliases.Entries()) LintClip(alias.key.Text());
}

void ClipPlayer::LintClip(std::string_view name) const {
    if (const std::shared_ptr<Clip> loaded = Load(name)) {
        for (const Clip::Event& event : loaded->events) event.call.Lint();
    }
}
