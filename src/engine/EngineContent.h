#pragma once

/// Tells the current world of the engine's components and of the kinds of file that it reads.
void RegisterEngineContent();
