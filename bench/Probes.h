// The measurements that need the app. Each runs in a process of its own and prints its numbers on one line.
#pragma once

#include "engine/Engine.h"

// When the first frame with the home screen in it was drawn.
void ProbeStart(const EngineOptions& options);
// Over a 10-player round with every pack opened: peak memory, the number of frames, the share of them within
// 16.7 ms, and the 99th percentile.
void ProbeRound(const EngineOptions& options);
// The memory in use after 10 rounds and after 200.
void ProbeManyRounds(const EngineOptions& options);
// The time from the active configuration to the finished content graph.
void ProbeContent(const EngineOptions& options);
// The share of a core used on the settings screen.
void ProbeIdle(const EngineOptions& options);
// A phone in a room of ten; without a PIN the host, which prints the PIN first. Then the countdown's first texts as one
// line of Showings: when the host changed to each, its start included, or when a guest drew it.
void ProbeRoom(const EngineOptions& options, const QString& pin);
