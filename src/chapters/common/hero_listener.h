#pragma once

#include "chapters/common/reacting_listener.h"

class Hero;

/// The steps that the tables of both heroes' listeners are made of.
class HeroListener : public ReactingListener {
protected:
    void OnCreate() override;

    /// The hero switch is over.
    Reaction TakeControl();
    /// The hero chooses his own animations again.
    Reaction ResumeChoosing();
    Reaction KickUpDust();
    /// The landing is over, and he may jump again.
    Reaction FinishJump();

    Reaction ThenFirstIdle();
    Reaction ThenRandomIdle();
    /// Starts a random idle even if it is the one that has just played.
    Reaction NextIdle();

    /// Whether ground of that layer is close under his feet. Such layers say what a step sounds like.
    bool IsOver(std::string_view layer) const;

    Ref<Hero> m_Cha;
};
