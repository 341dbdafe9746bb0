/*
 * Chooses on start between a sprite and a text for the parent node: an attached image that has a
 * sprite goes first, and text is the fallback.
 */
#include "legacy/screens/language/LocalizedObject.h"

#include "engine/Log.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/ImageNode.h"
#include "engine/nodes/TextNode.h"
#include "engine/storage/Resources.h"
#include "legacy/screens/language/XmlStringTable.h"

namespace {

// The text of a button is its label.
PlainTextNode* TextOf(QQuickItem* item)
{
    // A button whose label is no PlainTextNode gives null, so Start treats it as having no text.
    if (qobject_cast<Button*>(item))
        return qobject_cast<PlainTextNode*>(item->property("label").value<QObject*>());
    return qobject_cast<PlainTextNode*>(item);
}

} // namespace

void LocalizedObject::Start()
{
    const auto* table = Localization::LocalizationManager::Instance();
    auto* image = Attached<ImageNode>();
    auto* text = TextOf(parentItem());

    // A sprite named "flag" is replaced by the one at "EN/flag" or "RU/flag". `identifier` matters
    // only for text.
    if (!table)
        Log::Error("LocalizedObject: the main scene holds no XmlStringTable.");
    else if (image && image->HasSprite())
        image->SetSprite(Resources::Instance()->LoadSprite(table->GetFile(image->GetSprite()->name)));
    else if (text)
        text->SetText(table->GetText(identifier));
    else
        Log::Error("LocalizedObject: place it in a text node, a button with a label, or an image that has a sprite.");
}
