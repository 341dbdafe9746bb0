// How the text keys and picture URLs of a record get on screen.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"
#include "engine/time/Task.h"

void ShowTranslation(TextNode* label, const QString& key);

// The image keeps what it shows when the download fails. Start it on the image's owner, so that it ends with it.
Task<> ShowDownloadedPicture(ImageNode* image, QString url);
