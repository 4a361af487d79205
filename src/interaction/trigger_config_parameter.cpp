/*
 * Offers itself to each `ParameterConfig` on the entering shape's owner whose id is in
 * `triggerList`; an empty list matches none, and leaving undoes nothing here.
 */
#include "interaction/trigger_config_parameter.h"

#include <algorithm>

#include "heroes/parameter_config.h"
#include "platform/audio/audio.h"
#include "platform/physics/shape.h"

void TriggerConfigParameter::OnTriggerEnter(Shape& other) {
    for (const Ref<ParameterConfig> config : other.Owner().GetAll<ParameterConfig>()) {
        if (std::ranges::count(triggerList, config->id) > 0) config->SetTrigger(*this);
    }
}

void TriggerConfigParameter::Lint() {
    Audio::Lint(audioFallToGround);
    Audio::Lint(audioWalk);
}
