// Reading a list of records from the content store.
#pragma once

#include "foundation/content/ToolsDataManager.h"

// Empty for a resource that nobody has declared, and before there is any content.
template <class Record>
std::vector<Record> ContentList(const QString& resourceName)
{
    ResourceData* content = ToolsDataManager::Instance()->Resources();
    const auto* records = content ? content->GetData<std::vector<Record>>(resourceName) : nullptr;
    return records ? *records : std::vector<Record>();
}
