// Reading what the back end gave us in an earlier run.
#pragma once

#include "foundation/saves/SaveLoadManager.h"

// A damaged file counts as missing: the next login replaces it.
template <class T>
std::optional<T> LoadIfReadable(const QString& fileName)
try {
    return SaveLoadManager::Load<T>(fileName);
} catch (const std::exception&) {
    return std::nullopt;
}
