#pragma once
/// The loose things of the lab and of the yard outside it, which either hero may carry: where each is offered, how it
/// sounds, and where it lies once it is put down. Each hero's listener says only how he holds it.

#include <functional>

#include "chapters/common/carried_items.h"

namespace Lab {

/// A row of a hero's table for one of the loose things, named by its trigger. In his hand it is upright and passes
/// through everything.
CarriedItem LooseItem(int trigger, Grip grip, std::function<void(Hero&, Object&)> afterPickUp = {});

}  // namespace Lab
