// The built-in pictures of packs and locations.
#pragma once

#include "engine/storage/Resources.h"

namespace ImageUtils {

inline std::optional<Sprite> LoadImage(const std::optional<QString>& name)
{
    return name ? Resources::Instance()->LoadSprite("images/" + *name) : std::nullopt;
}

} // namespace ImageUtils
