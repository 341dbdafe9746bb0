// Reads the asset that tools/assets/database.py writes.
#pragma once

#include "engine/Json.h"
#include "legacy/database/store/DatabaseTable.h"

namespace Database {

// Raises an Error that names the table or field at fault.
Tables ReadTables(const Json& asset);

} // namespace Database
