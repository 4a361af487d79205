#pragma once

/// The parts of a frame, in the order they run. In each, services go first and then components in creation order.
enum class Phase {
    Host,     ///< the host's messages
    Input,    ///< touches and keys, to the widgets; a new scene's components start after this
    Physics,  ///< once for each 1/60 s of game time: components' `PhysicsStep` first, then the simulation
    Trees,
    Steps,
    SwitchButton,  ///< these two clear virtual buttons, so they come after everything that reads them
    Pads,
    Skeletons,
    Clips,
    Tweens,
    Media,
    Timers,  ///< delayed calls, then routines
    LateSteps,
    BoneFollowers,
    Layout,  ///< anchors, once everything has moved
    Draw,
    EndOfFrame,
    Count
};
