/*
 * Remembers a hero's current trigger and tells all subscribers, through one shared signal, when
 * Kyo's new one names a walking sound. Setting the same trigger again emits nothing.
 */
#include "heroes/parameter_config.h"

#include "core/ids.h"
#include "platform/scene/service.h"

ParameterConfig::AudioWalkChanged& ParameterConfig::audioWalkChanged() {
    struct Subscribers : Service {
        AudioWalkChanged signal;
    };
    return Use<Subscribers>().signal;
}

void ParameterConfig::SetTrigger(Ref<TriggerConfigParameter> trigger) {
    if (trigger == _trigger) return;
    _trigger = trigger;
    ProcessExtra();
}

void ParameterConfig::ProcessExtra() {
    if (id == kKyo && _trigger && !_trigger->audioWalk.empty()) audioWalkChanged().Emit(*this);
}
