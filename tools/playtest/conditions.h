#pragma once
/// What a route can wait for or expect.

#include "platform/content/data.h"
#include "playtest/player.h"

bool IsConditionName(std::string_view name);

Condition ReadCondition(const Data& name, const Data& value);
/// A map of conditions, all of which must hold.
Condition ReadConditions(const Data& data);
