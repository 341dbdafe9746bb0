// Short ways to the texts of the current locale.
#pragma once

#include "ui/localization/LocalizationManager.h"

inline QString Translate(const QString& key)
{
    return LocalizationManager::Instance()->GetTranslatedText(key);
}

inline void ApplyTranslation(TextNode* node, const QString& key)
{
    LocalizationManager::Instance()->ApplyText(node, Translate(key));
}
