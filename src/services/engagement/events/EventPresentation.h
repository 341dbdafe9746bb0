// What the event button and the event popup show alike: the countdown, and the event's own colours.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"

// Leaves the label alone while there is no active event.
void ShowEventCountdown(TextNode* label);

// A text that is no colour leaves the node's colour as it was.
void ApplyEventColor(TextNode* label, const QString& hex);
void ApplyEventColor(ImageNode* image, const QString& hex);
