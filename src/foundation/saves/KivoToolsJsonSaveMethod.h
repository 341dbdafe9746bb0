// The form of the app's save files: compact JSON in UTF-8. Reading is the same as for any JSON.
#pragma once

#include "engine/storage/SaveService.h"

class KivoToolsJsonSaveMethod : public SaveMethod {
public:
    void Save(const Json& object, QIODevice& file) const override { file.write(ToText(object).toUtf8()); }
};
