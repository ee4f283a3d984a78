#pragma once
// The authored tables of the world rules: buildings, items and jobs, one
// record per member of their enumeration, in data/buildings.json, items.json
// and jobs.json. Each file is an object with one array ("buildings", "items",
// "jobs") of records in member order; a record may name its member ("name")
// so that a misplaced entry is reported. Enumerations are written as member
// names. Everything read is checked: a wrong value keeps the default with a
// diagnostic, and a table or per-member array of the wrong length is put back
// to the member count with the warning "Don't resize the array size!".

#include <nlohmann/json.hpp>
#include <string>

#include "game/Core/Buildings.h"
#include "game/Core/Items.h"
#include "game/Core/JobData.h"

namespace game {

class DataTables {
public:
    static PerMember<Building, Buildings> ReadBuildings(const nlohmann::json& document, const std::string& place);
    static PerMember<Item, Items> ReadItems(const nlohmann::json& document, const std::string& place);
    static PerMember<Job, JobData> ReadJobs(const nlohmann::json& document, const std::string& place);

    // From the game's assets; a missing or malformed file leaves every record at its default.
    static PerMember<Building, Buildings> LoadBuildings();
    static PerMember<Item, Items> LoadItems();
    static PerMember<Job, JobData> LoadJobs();
};

}  // namespace game
