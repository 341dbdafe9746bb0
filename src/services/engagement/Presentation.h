// How the picture URL of a record gets on screen.
#pragma once

#include "engine/nodes/ImageNode.h"
#include "engine/time/Task.h"

// The image keeps what it shows when the download fails. Start it on the image's owner, so that it ends with it.
Task<> ShowDownloadedPicture(ImageNode* image, QString url);
