#include "engine/storage/BuiltInAssets.h"

#include <QResource>

// The assembler embeds megabytes at once, where the compiler would take a minute over the same bytes as an array.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".global assetBundle\n"
    ".hidden assetBundle\n"
    "assetBundle:\n"
    ".incbin \"" ASSET_BUNDLE "\"\n"
    ".popsection\n");
extern "C" const uchar assetBundle[];

QString BuiltInAssetFolder()
{
    [[maybe_unused]] static const bool registered = QResource::registerResource(assetBundle);
    return ":/assets";
}
