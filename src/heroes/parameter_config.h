#pragma once

#include "interaction/trigger_config_parameter.h"
#include "platform/scene/signal.h"

/// On a hero's body volume: remembers the last stretch of ground he entered that has sounds of its own.
class ParameterConfig : public Component {
public:
    using AudioWalkChanged = Signal<ParameterConfig&>;

    /// Whose it is: `kKyo` or `kDD`.
    int id = 0;
    SETTINGS(Component, id)

    /// Kyo has rolled onto ground with another walking sound.
    static AudioWalkChanged& audioWalkChanged();

    Ref<TriggerConfigParameter> Trigger() const { return _trigger; }
    void SetTrigger(Ref<TriggerConfigParameter> trigger);
    void ProcessExtra();

private:
    Ref<TriggerConfigParameter> _trigger;
};
