/*
 * Puts the translation of the identifier on the attached node, both when the key changes and when
 * the base class asks for a refresh.
 */
#include "ui/localization/LocalizedText.h"

#include "ui/localization/Translate.h"

void LocalizedText::SetIdentifier(const QString& key)
{
    if (std::exchange(identifier, key) == key)
        return;
    // While disabled, the new key is only stored; enabling the component shows it.
    if (IsListening())
        Refresh();
    emit identifierChanged();
}

void LocalizedText::Refresh()
{
    if (identifier.isEmpty())
        return;
    const QString text = LocalisationExtensions::GetText(*this);
    // A TextNode also gets the reading direction, a PlainTextNode the text alone.
    if (auto* node = Attached<TextNode>())
        LocalizationManager::Instance()->ApplyText(node, text);
    else
        LocalizationManager::ApplyText(Attached<PlainTextNode>(), text);
}

QString LocalisationExtensions::GetText(const LocalizedText& component)
{
    return Translate(component.Identifier());
}
