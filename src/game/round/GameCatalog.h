// The run's packs, with whatever the players have checked in them, and its questions. Both are built when they are
// first read, which must be after the content is ready.
#pragma once

#include "game/content/Pack.h"

class GameCatalog {
public:
    // In the packs' order. The first one starts checked.
    const std::vector<Pack*>& packs();
    // None when the content has no such pack.
    Pack* AllLocationsPack();
    // The next read builds new packs.
    void InvalidatePacks() { _packs.reset(); }
    // Every location of every pack, in pack order.
    std::vector<PackLocation*> Locations();

    // Shuffled anew on every read.
    const std::vector<Question>& RandomQuestions();

private:
    // Invalidated packs stay alive here, since a round or a tile may still show them.
    std::vector<std::unique_ptr<Pack>> _everyPack;
    std::optional<std::vector<Pack*>> _packs;
    std::optional<std::vector<Question>> _questions;
};
