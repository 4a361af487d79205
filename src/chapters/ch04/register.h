#pragma once

class Types;

/// Chapter 04: the sky ride down to the garbage marsh, its yards and the collector.
void RegisterGarbageMarsh(Types& types);
