/*
 * Sets the attached image's sprite at every call, but emits the signal only when the state
 * changes.
 */
#include "ui/widgets/State2Button.h"

#include "engine/nodes/ImageNode.h"

void State2Button::Enable(bool enable)
{
    if (auto* image = Attached<ImageNode>())
        image->SetSource(enable ? enabledSprite : disabledSprite);
    if (std::exchange(_isEnabled, enable) != enable)
        emit switched();
}
